<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Overfrm</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Programmed by :</source>
        <translation>開発:</translation>
    </message>
    <message>
        <source>The Tavor Vurodo developers</source>
        <translation>Tavor Vurodo 開発者一同</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tavor Vurodo is provided as is, without warranty of any kind, express or implied. The makers accept no liability for any loss or damage arising from its use. The table official remains responsible for the score and the time of every match.</source>
        <translation>Tavor Vurodo は現状のまま提供され、明示・黙示を問わず一切の保証はありません。作者は本ソフトの使用により生じたいかなる損失・損害にも責任を負いません。各試合の得点と時間の責任は記録係にあります。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Vurodo</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Counts from the next start</source>
        <translation>次回の起動から有効</translation>
    </message>
    <message>
        <source>Ini-file saved</source>
        <translation>Ini ファイルを保存しました</translation>
    </message>
    <message>
        <source>Error saving</source>
        <translation>保存エラー</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Close setup</source>
        <translation>設定を閉じる</translation>
    </message>
    <message>
        <source>Find soundfile</source>
        <translation>サウンドファイルを探す</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>サウンドファイル (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>カテゴリ 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>カテゴリ 2</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>開始 </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>KO Timer</source>
        <translation>KO タイマー</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>時間リセット</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>試合時間</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>延長</translation>
    </message>
    <message>
        <source>60 Seconds</source>
        <translation>60 秒</translation>
    </message>
    <message>
        <source>Field number</source>
        <translation>コート番号</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>試合リセット</translation>
    </message>
    <message>
        <source>External scorebord</source>
        <translation>外部スコアボード</translation>
    </message>
    <message>
        <source>Start Scoreboard</source>
        <translation>ボードを表示</translation>
    </message>
    <message>
        <source>Close Scoreboard</source>
        <translation>ボードを閉じる</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>End of match</source>
        <translation>試合終了</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Winner kumite by </source>
        <translation>勝利の点差 </translation>
    </message>
    <message>
        <source>points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Mirror board</source>
        <translation>反転表示</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>external</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Scoreboard correction</source>
        <translation>スコアボード補正</translation>
    </message>
    <message>
        <source>Horiz. scale</source>
        <translation>横倍率</translation>
    </message>
    <message>
        <source>Vert.scale</source>
        <translation>縦倍率</translation>
    </message>
    <message>
        <source>Font scale</source>
        <translation>文字倍率</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Start external scoreboard</source>
        <translation>外部スコアボードを表示</translation>
    </message>
    <message>
        <source>Close external scoreboard</source>
        <translation>外部スコアボードを閉じる</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 秒</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>音なし</translation>
    </message>
    <message>
        <source>No sound device or server: the signals are silent.</source>
        <translation>サウンドデバイスもサーバーもありません。合図は鳴りません。</translation>
    </message>
    <message>
        <source>End signal: tone</source>
        <translation>終了合図: 内蔵音</translation>
    </message>
    <message>
        <source>The end-of-match sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>試合終了のサウンドファイルを使用できません。代わりに内蔵の音が鳴ります。</translation>
    </message>
    <message>
        <source>Warning signal: tone</source>
        <translation>警告合図: 内蔵音</translation>
    </message>
    <message>
        <source>The warning sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>警告のサウンドファイルを使用できません。代わりに内蔵の音が鳴ります。</translation>
    </message>
    <message>
        <source>S key off</source>
        <translation>S キー無効</translation>
    </message>
    <message>
        <source>The S key does not start or stop the clock while the setup row is open.</source>
        <translation>設定欄が開いている間、S キーでは時計の開始・停止ができません。</translation>
    </message>
    <message>
        <source> only full numbers allowed !</source>
        <translation> 整数のみ入力できます！</translation>
    </message>
</context>
<context>
    <name>kubord</name>
    <message>
        <source>CATEGORY 1</source>
        <translation>カテゴリ 1</translation>
    </message>
    <message>
        <source>CATEGORY 2</source>
        <translation>カテゴリ 2</translation>
    </message>
</context>
</TS>
