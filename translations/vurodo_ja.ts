<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BackgroundSaves</name>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 は保存されませんでした</translation>
    </message>
</context>
<context>
    <name>BoutWindow</name>
    <message>
        <source>Bout</source>
        <translation>対戦</translation>
    </message>
    <message>
        <source>On the mat</source>
        <translation>試合場</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>クラブまたは国コード (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Aka name</source>
        <translation>Aka 氏名</translation>
    </message>
    <message>
        <source>Aka club/country</source>
        <translation>Aka クラブ/国</translation>
    </message>
    <message>
        <source>Ao name</source>
        <translation>Ao 氏名</translation>
    </message>
    <message>
        <source>Ao club/country</source>
        <translation>Ao クラブ/国</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Show the names on both windows and load the category&apos;s time into the match time entries</source>
        <translation>両方のウィンドウに氏名を表示し、カテゴリーの時間を試合時間に入れる</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>組み合わせ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Import draw...</source>
        <translation>組み合わせを読み込む...</translation>
    </message>
    <message>
        <source>Load selected bout</source>
        <translation>選択した対戦を読み込む</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>次の対戦</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>カテゴリー一覧</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>試合時間</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The category whose time the program loads when it starts</source>
        <translation>起動時に時間を読み込むカテゴリー</translation>
    </message>
    <message>
        <source>At start-up:</source>
        <translation>起動時:</translation>
    </message>
    <message>
        <source>Import draw</source>
        <translation>組み合わせを読み込む</translation>
    </message>
    <message>
        <source>Draw (*.csv *.txt)</source>
        <translation>組み合わせ (*.csv *.txt)</translation>
    </message>
    <message>
        <source>none (1:30)</source>
        <translation>なし (1:30)</translation>
    </message>
    <message>
        <source>The draw was not loaded:
</source>
        <translation>組み合わせは読み込まれませんでした:
</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>カテゴリー %1</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>%1 行目: 閉じ引用符の後に文字があります</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>%1 行目: 引用符で囲んだ欄が閉じていません</translation>
    </message>
    <message>
        <source>line %1: not UTF-8 text (save the file as UTF-8)</source>
        <translation>%1 行目: UTF-8 の文字ではありません (ファイルを UTF-8 で保存してください)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>line 1: the header row needs six columns: bout, category, aka name, aka club, ao name, ao club</source>
        <translation>1 行目: 見出し行には 6 列が必要です: 対戦、カテゴリー、aka 氏名、aka 所属、ao 氏名、ao 所属</translation>
    </message>
    <message>
        <source>%1 columns, six are needed</source>
        <translation>%1 列です。6 列が必要です</translation>
    </message>
    <message>
        <source>%1 columns, six are needed (a name with a comma needs double quotes)</source>
        <translation>%1 列です。6 列が必要です (カンマを含む名前は二重引用符で囲んでください)</translation>
    </message>
    <message>
        <source>no Aka name</source>
        <translation>Aka の氏名がありません</translation>
    </message>
    <message>
        <source>no Ao name</source>
        <translation>Ao の氏名がありません</translation>
    </message>
    <message>
        <source>and %1 more rows with errors</source>
        <translation>ほかに %1 行にエラーがあります</translation>
    </message>
    <message>
        <source>the file holds no bouts below its header row</source>
        <translation>見出し行の下に対戦がありません</translation>
    </message>
    <message>
        <source>line %1: a draw holds at most %2 bouts</source>
        <translation>%1 行目: 組み合わせは最大 %2 試合までです</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB; a draw is far smaller</source>
        <translation>ファイルが %1 MB を超えています。組み合わせはずっと小さいはずです</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>%1 文字を超える項目</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 columns, %2 at most (a name with a comma needs double quotes)</source>
        <translation>%1 列、最大 %2 列です（コンマを含む名前は二重引用符で囲んでください）</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>Not saved at last close</source>
        <translation>前回の終了時に未保存</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>設定は保存されていません</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>設定は保存されていません: %1</translation>
    </message>
</context>
<context>
    <name>HallBoard</name>
    <message>
        <source>Tavor Vurodo Scoreboard</source>
        <translation>Tavor Vurodo スコアボード</translation>
    </message>
    <message>
        <source>8-point lead</source>
        <translation>8 点差</translation>
    </message>
    <message>
        <source>On points</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>More Ippon</source>
        <translation>Ippon 数</translation>
    </message>
    <message>
        <source>More Waza-ari</source>
        <translation>Waza-ari 数</translation>
    </message>
    <message>
        <source>Video review %1</source>
        <translation>ビデオ判定 %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>休憩 %1</translation>
    </message>
    <message>
        <source>Next: %1 – %2</source>
        <translation>次: %1 – %2</translation>
    </message>
    <message>
        <source>Medical %1</source>
        <translation>医療 %1</translation>
    </message>
    <message>
        <source>Count %1</source>
        <translation>カウント %1</translation>
    </message>
    <message>
        <source>Bout %1/%2</source>
        <translation>第 %1/%2 試合</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>代表戦</translation>
    </message>
    <message>
        <source>Match decided</source>
        <translation>勝敗決定</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 点</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>代表</translation>
    </message>
</context>
<context>
    <name>HallMat</name>
    <message>
        <source>Hall (MQTT)...</source>
        <translation>会場 (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: offline</source>
        <translation>会場: オフライン</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 is not reached; the match goes on, and everything is sent once it is.</source>
        <translation>会場のブローカー %1:%2 に接続できません。試合は続き、接続後にすべて送信されます。</translation>
    </message>
    <message>
        <source>Hall: queue not saved</source>
        <translation>会場: キュー未保存</translation>
    </message>
    <message>
        <source>The hall&apos;s records cannot be written to disk (%1); each is kept until it is written or the hall has it.</source>
        <translation>会場向けの記録をディスクに書き込めません (%1)。各記録は書き込まれるか会場に届くまで保持されます。</translation>
    </message>
    <message>
        <source>Hall: refused (password)</source>
        <translation>会場: 拒否 (パスワード)</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the user name or password; set them under Match &gt; Hall (MQTT)...</source>
        <translation>会場のブローカー %1:%2 がユーザー名またはパスワードを拒否しました。試合 &gt; 会場 (MQTT)... で設定してください</translation>
    </message>
    <message>
        <source>Hall: refused (mat %1)</source>
        <translation>会場: 拒否 (コート %1)</translation>
    </message>
    <message>
        <source>The hall broker does not let user &quot;%1&quot; publish as mat %2: check the field number, or the user under Match &gt; Hall (MQTT)...</source>
        <translation>会場のブローカーはユーザー &quot;%1&quot; にコート %2 としての送信を許可していません。コート番号、または 試合 &gt; 会場 (MQTT)... のユーザーを確認してください</translation>
    </message>
    <message>
        <source>Hall: refused</source>
        <translation>会場: 拒否</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the connection: %3</source>
        <translation>会場のブローカー %1:%2 が接続を拒否しました: %3</translation>
    </message>
    <message>
        <source>Hall: no field number</source>
        <translation>会場: コート番号なし</translation>
    </message>
    <message>
        <source>The mat appears in the hall once its field number is Set (or the scoreboard opens).</source>
        <translation>コート番号を設定する (またはスコアボードを開く) と、コートが会場に表示されます。</translation>
    </message>
</context>
<context>
    <name>HallQueue</name>
    <message numerus="yes">
        <source>Hall: records not written to %1 (%n)</source>
        <translation>
            <numerusform>会場: %n 件が %1 に書き込まれませんでした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HallSettingsDialog</name>
    <message>
        <source>Hall (MQTT)</source>
        <translation>会場 (MQTT)</translation>
    </message>
    <message>
        <source>empty: not published</source>
        <translation>空欄: 公開しない</translation>
    </message>
    <message>
        <source>empty: the system&apos;s authorities</source>
        <translation>空欄: システムの認証局</translation>
    </message>
    <message>
        <source>Every mat of an event publishes its state to one MQTT broker; the hall page shows them all.</source>
        <translation>大会の各試合場は状態を一つの MQTT ブローカーに公開し、会場ページがすべてを表示します。</translation>
    </message>
    <message>
        <source>Broker host</source>
        <translation>ブローカーのホスト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA ファイル</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>大会</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Journal: the results export was not finished</source>
        <translation>記録: 結果の書き出しは完了しませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Journal: records not written to %1 (%n)</source>
        <translation>
            <numerusform>記録: %n 件が %1 に書き込まれませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Results written to %1 and %2 (matches: %3)</source>
        <translation>結果を %1 と %2 に書き出しました (試合数: %3)</translation>
    </message>
    <message>
        <source>a second of the clock of a match not under way</source>
        <translation>進行中でない試合の時計の1秒</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>記録 %1: %2</translation>
    </message>
</context>
<context>
    <name>JournalControls</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Match log...</source>
        <translation>試合記録...</translation>
    </message>
    <message>
        <source>Export results...</source>
        <translation>結果を書き出す...</translation>
    </message>
    <message>
        <source>Restore interrupted match</source>
        <translation>中断した試合を復元</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 を元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 をやり直す</translation>
    </message>
    <message>
        <source>Journal off: %1</source>
        <translation>記録停止: %1</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>Match (journal off)</source>
        <translation>試合 (記録停止)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>結果を書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>The match was restored without the journal records that are damaged: %1 left out (the first: %2).</source>
        <translation>破損した記録を除いて試合を復元しました: %1 件を除外 (最初: %2)。</translation>
    </message>
    <message>
        <source>Restore last match</source>
        <translation>最後の試合を復元</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live view in a browser</source>
        <translation>ブラウザでライブ表示</translation>
    </message>
</context>
<context>
    <name>MatchAction</name>
    <message>
        <source>%1 penalty cleared</source>
        <translation>%1 反則を取り消し</translation>
    </message>
    <message>
        <source>%1 penalty</source>
        <translation>%1 反則</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3 cleared</source>
        <translation>%1 反則 %2、カテゴリー %3 を取り消し</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 反則 %2、カテゴリー %3</translation>
    </message>
    <message>
        <source>%1 Senshu cleared</source>
        <translation>%1 Senshu を取り消し</translation>
    </message>
    <message>
        <source>Clock started</source>
        <translation>時計を開始</translation>
    </message>
    <message>
        <source>Clock stopped</source>
        <translation>時計を停止</translation>
    </message>
    <message>
        <source>Clock +1 s</source>
        <translation>時計 +1 秒</translation>
    </message>
    <message>
        <source>Clock -1 s</source>
        <translation>時計 -1 秒</translation>
    </message>
    <message>
        <source>Clock at 0:15</source>
        <translation>時計 0:15</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>時間切れ</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>時間リセット</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>試合リセット</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>延長</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 秒</translation>
    </message>
    <message>
        <source>KO timer started</source>
        <translation>KO タイマーを開始</translation>
    </message>
    <message>
        <source>KO timer stopped</source>
        <translation>KO タイマーを停止</translation>
    </message>
    <message>
        <source>KO time out</source>
        <translation>KO 時間切れ</translation>
    </message>
    <message>
        <source>Scoreboard opened</source>
        <translation>スコアボードを表示</translation>
    </message>
    <message>
        <source>Scoreboard closed</source>
        <translation>スコアボードを閉じる</translation>
    </message>
    <message>
        <source>Field number set</source>
        <translation>コート番号を設定</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>End signal</source>
        <translation>終了合図</translation>
    </message>
    <message>
        <source>Warning signal</source>
        <translation>警告合図</translation>
    </message>
    <message>
        <source>Names set</source>
        <translation>氏名を設定</translation>
    </message>
    <message>
        <source>Bout %1 of the draw</source>
        <translation>組み合わせの対戦 %1</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>次の対戦</translation>
    </message>
    <message>
        <source>Team match started</source>
        <translation>団体戦開始</translation>
    </message>
    <message>
        <source>%1 substitute in bout %2</source>
        <translation>%1 第 %2 試合に交代選手</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>代表戦</translation>
    </message>
    <message>
        <source>Team match closed</source>
        <translation>団体戦終了</translation>
    </message>
    <message>
        <source>WKF rules</source>
        <translation>WKFルール</translation>
    </message>
    <message>
        <source>Design rules</source>
        <translation>従来ルール</translation>
    </message>
    <message>
        <source>%1 penalty back to %2</source>
        <translation>%1 反則を %2 に戻す</translation>
    </message>
    <message>
        <source>%1 Shikkaku cleared</source>
        <translation>%1 Shikkaku 取消</translation>
    </message>
    <message>
        <source>%1 Kiken cleared</source>
        <translation>%1 Kiken 取消</translation>
    </message>
    <message>
        <source>%1 Senshu withdrawn (Torimasen)</source>
        <translation>%1 Senshu 取消 (Torimasen)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 ビデオレビュー</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 ビデオレビュー: カード維持</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 ビデオレビュー: カード喪失</translation>
    </message>
    <message>
        <source>%1 medical time started</source>
        <translation>%1 メディカルタイム開始</translation>
    </message>
    <message>
        <source>%1 medical time stopped</source>
        <translation>%1 メディカルタイム停止</translation>
    </message>
    <message>
        <source>%1 medical time extended</source>
        <translation>%1 メディカルタイム延長</translation>
    </message>
    <message>
        <source>%1 medical time ended</source>
        <translation>%1 メディカルタイム終了</translation>
    </message>
    <message>
        <source>%1 medical time up</source>
        <translation>%1 メディカルタイム満了</translation>
    </message>
    <message>
        <source>%1 ten-second count</source>
        <translation>%1 10秒カウント</translation>
    </message>
    <message>
        <source>%1 ten-second count stopped</source>
        <translation>%1 10秒カウント停止</translation>
    </message>
    <message>
        <source>%1 ten-second count ran out</source>
        <translation>%1 10秒カウント満了</translation>
    </message>
    <message>
        <source>Rest %1 started</source>
        <translation>休憩 %1 開始</translation>
    </message>
    <message>
        <source>Rest stopped</source>
        <translation>休憩停止</translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation>休憩終了</translation>
    </message>
</context>
<context>
    <name>MatchLogWindow</name>
    <message>
        <source>Interrupted match restored</source>
        <translation>中断した試合を復元しました</translation>
    </message>
    <message>
        <source>Match log</source>
        <translation>試合記録</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>試合時間</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>側</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
</context>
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
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>GNU GPL バージョン 3 以降のフリーソフトウェア</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>the settings cannot be written in %1</source>
        <translation>設定を %1 に書き込めません</translation>
    </message>
    <message>
        <source>the settings would be larger than %1 and could not be read back</source>
        <translation>設定が %1 を超え、読み戻せなくなります</translation>
    </message>
    <message>
        <source>%1 does not answer: the settings in it are not used, and changes are not saved</source>
        <translation>%1 が応答しません: その設定は使われず、変更も保存されません</translation>
    </message>
    <message>
        <source>%1: the settings in it are not used, and changes are not saved over it</source>
        <translation>%1: その設定は使われず、変更で上書きもされません</translation>
    </message>
    <message>
        <source>Settings: the last changes were not saved to %1</source>
        <translation>設定: 最後の変更は %1 に保存されませんでした</translation>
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
    <name>ShortcutEditor</name>
    <message>
        <source>Change keyboard shortcuts</source>
        <translation>キーボードショートカットの変更</translation>
    </message>
    <message>
        <source>Actions and their keys</source>
        <translation>操作とキー</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Click a key field and press the new key. S always starts and stops the clock. A key taken from another action leaves it without one.</source>
        <translation>キー欄をクリックして新しいキーを押してください。S は常に時計を開始・停止します。他の操作から取ったキーはその操作から外れます。</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Key for %1</source>
        <translation>%1 のキー</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; still has no key.</source>
        <translation>%1 は常に時計の開始と停止に使われ、他の操作には割り当てられません。「%2」にはまだキーがありません。</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; keeps its key %3.</source>
        <translation>%1 は常に時計の開始と停止に使われ、他の操作には割り当てられません。「%2」はキー %3 のままです。</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>%1: keyboard shortcuts</source>
        <translation>%1: キーボードショートカット</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Keys and their actions</source>
        <translation>キーと操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>PDF で保存...</translation>
    </message>
    <message>
        <source>Change keys...</source>
        <translation>キーを変更...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save keyboard shortcuts</source>
        <translation>キーボードショートカットを保存</translation>
    </message>
    <message>
        <source>the sheet cannot be drawn</source>
        <translation>一覧を描画できません</translation>
    </message>
    <message>
        <source>The keyboard shortcuts were not saved.</source>
        <translation>キーボードショートカットは保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>StateLimits</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 が %2 文字を超えています</translation>
    </message>
    <message>
        <source>%1 %2 holds a control character</source>
        <translation>%1 %2 に制御文字が含まれています</translation>
    </message>
    <message>
        <source>the clock %1 is not one the clock can show</source>
        <translation>時計 %1 は表示できない値です</translation>
    </message>
    <message>
        <source>%1&apos;s score %2 is not within %3-%4</source>
        <translation>%1 の得点 %2 が %3〜%4 の範囲外です</translation>
    </message>
    <message>
        <source>Aka&apos;s name</source>
        <translation>Aka の名前</translation>
    </message>
    <message>
        <source>Ao&apos;s name</source>
        <translation>Ao の名前</translation>
    </message>
    <message>
        <source>Aka&apos;s club</source>
        <translation>Aka の所属</translation>
    </message>
    <message>
        <source>Ao&apos;s club</source>
        <translation>Ao の所属</translation>
    </message>
    <message>
        <source>the KO count %1 is not within 00-%2</source>
        <translation>KO カウント %1 が 00〜%2 の範囲外です</translation>
    </message>
    <message>
        <source>the field number %1 is not up to %2 digits</source>
        <translation>コート番号 %1 が %2 桁を超えています</translation>
    </message>
    <message>
        <source>the match time %1 is not one the entries hold</source>
        <translation>試合時間 %1 は入力欄に収まりません</translation>
    </message>
    <message>
        <source>the bout number</source>
        <translation>試合番号</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>the decision %1 is unknown</source>
        <translation>判定 %1 は不明です</translation>
    </message>
    <message>
        <source>the team match</source>
        <translation>団体戦</translation>
    </message>
    <message>
        <source>%1 has bouts or members beyond its limits</source>
        <translation>%1 の試合数またはメンバー数が上限を超えています</translation>
    </message>
    <message>
        <source>%1 has an unknown stage or winner</source>
        <translation>%1 の段階または勝者が不明です</translation>
    </message>
    <message>
        <source>%1 has a bout result beyond its limits</source>
        <translation>%1 の試合結果が範囲外です</translation>
    </message>
    <message>
        <source>a name in the team match</source>
        <translation>団体戦の名前</translation>
    </message>
    <message>
        <source>%1 %2 is not within %3-%4</source>
        <translation>%1 %2 は %3～%4 の範囲外です</translation>
    </message>
    <message>
        <source>%1&apos;s video review cards</source>
        <translation>%1 のビデオレビューカード</translation>
    </message>
    <message>
        <source>%1&apos;s medical time</source>
        <translation>%1 のメディカルタイム</translation>
    </message>
    <message>
        <source>%1&apos;s ten-second count</source>
        <translation>%1 の10秒カウント</translation>
    </message>
    <message>
        <source>%1&apos;s video review outcome %2 is unknown</source>
        <translation>%1 のビデオレビュー結果 %2 は不明です</translation>
    </message>
    <message>
        <source>the video review&apos;s seconds</source>
        <translation>ビデオレビューの秒数</translation>
    </message>
    <message>
        <source>the rest&apos;s seconds</source>
        <translation>休憩の秒数</translation>
    </message>
    <message>
        <source>the round</source>
        <translation>ラウンド</translation>
    </message>
    <message>
        <source>Aka on deck</source>
        <translation>次の Aka</translation>
    </message>
    <message>
        <source>Ao on deck</source>
        <translation>次の Ao</translation>
    </message>
</context>
<context>
    <name>TeamControls</name>
    <message>
        <source>Team match...</source>
        <translation>団体戦...</translation>
    </message>
    <message>
        <source>Two teams bout after bout: the fighting orders and the team score</source>
        <translation>2 チームの対戦を順に: 選手の順番と団体の成績</translation>
    </message>
</context>
<context>
    <name>TeamMatch</name>
    <message>
        <source>A team match has 1 to %1 bouts.</source>
        <translation>団体戦の試合数は 1～%1 です。</translation>
    </message>
    <message>
        <source>The category or the match number is too long.</source>
        <translation>カテゴリーまたは試合番号が長すぎます。</translation>
    </message>
    <message>
        <source>The %1 team has no name.</source>
        <translation>%1 チームに名前がありません。</translation>
    </message>
    <message>
        <source>The %1 team&apos;s name or club is too long.</source>
        <translation>%1 チームの名前またはクラブが長すぎます。</translation>
    </message>
    <message>
        <source>The %1 team&apos;s order has %2 fighters for %3 bouts.</source>
        <translation>%1 チームの順番は %3 試合に対して %2 人です。</translation>
    </message>
    <message>
        <source>The %1 team has more than %2 reserves.</source>
        <translation>%1 チームの控えが %2 人を超えています。</translation>
    </message>
    <message>
        <source>The %1 team has no fighter for bout %2.</source>
        <translation>%1 チームの第 %2 試合の選手がいません。</translation>
    </message>
    <message>
        <source>The %1 team has a name that is too long.</source>
        <translation>%1 チームに長すぎる名前があります。</translation>
    </message>
    <message>
        <source>The %1 team names %2 twice.</source>
        <translation>%1 チームに %2 が 2 回あります。</translation>
    </message>
</context>
<context>
    <name>TeamWindow</name>
    <message>
        <source>Team match</source>
        <translation>団体戦</translation>
    </message>
    <message>
        <source>Team match from the draw</source>
        <translation>組み合わせからの団体戦</translation>
    </message>
    <message>
        <source>Take from the draw</source>
        <translation>組み合わせから取り込む</translation>
    </message>
    <message>
        <source>A draw with a team column, imported in the Bout window, offers its team matches here.</source>
        <translation>対戦ウィンドウで読み込んだチーム列付きの組み合わせの団体戦がここに表示されます。</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>Kind of team</source>
        <translation>チームの種類</translation>
    </message>
    <message>
        <source>Men: 5 bouts</source>
        <translation>男子: 5 試合</translation>
    </message>
    <message>
        <source>Women: 3 bouts</source>
        <translation>女子: 3 試合</translation>
    </message>
    <message>
        <source>Mixed: 4 bouts</source>
        <translation>混合: 4 試合</translation>
    </message>
    <message>
        <source>Mixed: 6 bouts</source>
        <translation>混合: 6 試合</translation>
    </message>
    <message>
        <source>Number of bouts</source>
        <translation>試合数</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Round robin: every bout is fought</source>
        <translation>リーグ戦: 全試合を行う</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Bouts</source>
        <translation>試合数</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Aka team name</source>
        <translation>Aka チーム名</translation>
    </message>
    <message>
        <source>Aka team club or country</source>
        <translation>Aka チームのクラブまたは国</translation>
    </message>
    <message>
        <source>Ao team name</source>
        <translation>Ao チーム名</translation>
    </message>
    <message>
        <source>Ao team club or country</source>
        <translation>Ao チームのクラブまたは国</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>クラブ、または国コード (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Fighting order</source>
        <translation>選手の順番</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>交代選手</translation>
    </message>
    <message>
        <source>Substitute in the selected bout</source>
        <translation>選択した試合で交代</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>控え</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>代表戦</translation>
    </message>
    <message>
        <source>Aka fighter of the extra bout</source>
        <translation>代表戦の Aka 選手</translation>
    </message>
    <message>
        <source>Ao fighter of the extra bout</source>
        <translation>代表戦の Ao 選手</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>代表戦を開始</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>団体戦を開始</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>次の対戦</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>団体戦を閉じる</translation>
    </message>
    <message>
        <source>Back to single bouts; the team match stays in the journal</source>
        <translation>個人の対戦に戻ります。団体戦は記録に残ります</translation>
    </message>
    <message>
        <source>(the match time as set)</source>
        <translation>(設定済みの試合時間)</translation>
    </message>
    <message>
        <source>Bout %1</source>
        <translation>第 %1 試合</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>控え %1</translation>
    </message>
    <message>
        <source>on the mat</source>
        <translation>試合中</translation>
    </message>
    <message>
        <source>victories %1:%2, points %3:%4</source>
        <translation>勝数 %1:%2、得点 %3:%4</translation>
    </message>
    <message>
        <source>Extra bout; %1</source>
        <translation>代表戦; %1</translation>
    </message>
    <message>
        <source>Bout %1/%2; %3</source>
        <translation>第 %1/%2 試合; %3</translation>
    </message>
    <message>
        <source>Match decided: %1 wins; the bouts left are not fought.</source>
        <translation>勝敗決定: %1 の勝ち。残りの試合は行いません。</translation>
    </message>
    <message>
        <source>Match over: %1 wins.</source>
        <translation>試合終了: %1 の勝ち。</translation>
    </message>
    <message>
        <source>Match over: level.</source>
        <translation>試合終了: 引き分け。</translation>
    </message>
    <message>
        <source>Level on victories and points: each team chooses a fighter for the extra bout.</source>
        <translation>勝数・得点とも同じ: 各チームが代表戦の選手を選びます。</translation>
    </message>
    <message>
        <source>%1: %2 - %3, %4 bouts</source>
        <translation>%1: %2 - %3、%4 試合</translation>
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
    <message>
        <source>Bout...</source>
        <translation>対戦...</translation>
    </message>
    <message>
        <source>Names, categories and the draw</source>
        <translation>氏名、カテゴリー、組み合わせ</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>次の対戦</translation>
    </message>
    <message>
        <source>Load the next bout of the draw and reset the match</source>
        <translation>組み合わせの次の対戦を読み込み、試合をリセット</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Hantei: Aka wins</source>
        <translation>Hantei: Aka の勝ち</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Aka</source>
        <translation>時間切れで同点: 審判が Aka の勝ちとする</translation>
    </message>
    <message>
        <source>Hantei: Ao wins</source>
        <translation>Hantei: Ao の勝ち</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Ao</source>
        <translation>時間切れで同点: 審判が Ao の勝ちとする</translation>
    </message>
    <message>
        <source>Hikiwake (draw)</source>
        <translation>Hikiwake (引き分け)</translation>
    </message>
    <message>
        <source>Level at time-up: the bout is a draw</source>
        <translation>時間切れで同点: 引き分け</translation>
    </message>
    <message>
        <source>Ippon, 3 points</source>
        <translation>Ippon 3 点</translation>
    </message>
    <message>
        <source>Waza-ari, 2 points</source>
        <translation>Waza-ari 2 点</translation>
    </message>
    <message>
        <source>Yuko, 1 point</source>
        <translation>Yuko 1 点</translation>
    </message>
    <message>
        <source>minus 1 point</source>
        <translation>1 点減点</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 反則 %2、カテゴリー %3</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Start or stop the clock</source>
        <translation>時計の開始/停止</translation>
    </message>
    <message>
        <source>Start the clock</source>
        <translation>時計を開始</translation>
    </message>
    <message>
        <source>Stop the clock</source>
        <translation>時計を停止</translation>
    </message>
    <message>
        <source>Clock one second up</source>
        <translation>時計を 1 秒増やす</translation>
    </message>
    <message>
        <source>Clock one second down</source>
        <translation>時計を 1 秒減らす</translation>
    </message>
    <message>
        <source>Start the KO timer</source>
        <translation>KO タイマーを開始</translation>
    </message>
    <message>
        <source>Stop the KO timer</source>
        <translation>KO タイマーを停止</translation>
    </message>
    <message>
        <source>Start scoreboard</source>
        <translation>スコアボードを開始</translation>
    </message>
    <message>
        <source>Close scoreboard</source>
        <translation>スコアボードを閉じる</translation>
    </message>
    <message>
        <source>Set the field number</source>
        <translation>コート番号を設定</translation>
    </message>
    <message>
        <source>Open or close setup</source>
        <translation>設定を開く/閉じる</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Redo (second key)</source>
        <translation>やり直す (第 2 キー)</translation>
    </message>
    <message>
        <source>Bout window</source>
        <translation>対戦ウィンドウ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Larger view</source>
        <translation>拡大表示</translation>
    </message>
    <message>
        <source>Smaller view</source>
        <translation>縮小表示</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>Play the end of match sound</source>
        <translation>終了音を再生</translation>
    </message>
    <message>
        <source>Play the warning sound</source>
        <translation>警告音を再生</translation>
    </message>
    <message>
        <source>Choose the end of match sound file</source>
        <translation>終了音のファイルを選択</translation>
    </message>
    <message>
        <source>Choose the warning sound file</source>
        <translation>警告音のファイルを選択</translation>
    </message>
    <message>
        <source>Save the setup</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Mirror the control window</source>
        <translation>操作ウィンドウを左右反転</translation>
    </message>
    <message>
        <source>Mirror the scoreboard</source>
        <translation>スコアボードを左右反転</translation>
    </message>
    <message>
        <source>Match time, minutes</source>
        <translation>試合時間 (分)</translation>
    </message>
    <message>
        <source>Match time, seconds</source>
        <translation>試合時間 (秒)</translation>
    </message>
    <message>
        <source>End of match sound file</source>
        <translation>終了音のファイル</translation>
    </message>
    <message>
        <source>Warning sound file</source>
        <translation>警告音のファイル</translation>
    </message>
    <message>
        <source>Winning point gap</source>
        <translation>勝利点差</translation>
    </message>
    <message>
        <source>Scoreboard horizontal scale</source>
        <translation>スコアボードの横倍率</translation>
    </message>
    <message>
        <source>Scoreboard vertical scale</source>
        <translation>スコアボードの縦倍率</translation>
    </message>
    <message>
        <source>Scoreboard font scale</source>
        <translation>スコアボードの文字倍率</translation>
    </message>
    <message>
        <source>Opened scoreboard width</source>
        <translation>開いたスコアボードの幅</translation>
    </message>
    <message>
        <source>Opened scoreboard height</source>
        <translation>開いたスコアボードの高さ</translation>
    </message>
    <message>
        <source>Ao score</source>
        <translation>Ao 得点</translation>
    </message>
    <message>
        <source>Aka score</source>
        <translation>Aka 得点</translation>
    </message>
    <message>
        <source>Clock minutes</source>
        <translation>時計 (分)</translation>
    </message>
    <message>
        <source>Clock tens of seconds</source>
        <translation>時計 (10 秒単位)</translation>
    </message>
    <message>
        <source>Clock seconds</source>
        <translation>時計 (秒)</translation>
    </message>
    <message>
        <source>KO timer count</source>
        <translation>KO タイマーのカウント</translation>
    </message>
    <message>
        <source>Change keyboard shortcuts...</source>
        <translation>キーボードショートカットの変更...</translation>
    </message>
    <message>
        <source>View size</source>
        <translation>表示サイズ</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>%1 or S</source>
        <translation>%1 または S</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1、キー %2</translation>
    </message>
    <message>
        <source>Decision: Aka / Ao / Hikiwake</source>
        <translation>判定: Aka / Ao / Hikiwake</translation>
    </message>
    <message>
        <source>Time is up with level scores and no Senshu: Match menu, Decision (%1, %2, %3).</source>
        <translation>同点で Senshu なしのまま時間切れ: 試合メニューの判定 (%1, %2, %3)。</translation>
    </message>
    <message>
        <source>Team match window</source>
        <translation>団体戦ウィンドウ</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>団体戦を開始</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>代表戦を開始</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>団体戦を閉じる</translation>
    </message>
    <message>
        <source>The referees&apos; decision: %1.</source>
        <translation>審判の判定: %1。</translation>
    </message>
</context>
<context>
    <name>WkfControls</name>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Design rules (two penalty categories)</source>
        <translation>従来ルール（反則2カテゴリー）</translation>
    </message>
    <message>
        <source>WKF 2026</source>
        <translation>WKF 2026</translation>
    </message>
    <message>
        <source>%1 penalty, one step (WKF)</source>
        <translation>%1 反則を1段階 (WKF)</translation>
    </message>
    <message>
        <source>%1 penalty, one step back (WKF)</source>
        <translation>%1 反則を1段階戻す (WKF)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 ビデオレビュー</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 ビデオレビュー: カード維持</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 ビデオレビュー: カード喪失</translation>
    </message>
    <message>
        <source>%1 medical time: start or stop</source>
        <translation>%1 メディカルタイム: 開始/停止</translation>
    </message>
    <message>
        <source>%1 medical time: one minute more</source>
        <translation>%1 メディカルタイム: 1分延長</translation>
    </message>
    <message>
        <source>%1 medical time: end</source>
        <translation>%1 メディカルタイム: 終了</translation>
    </message>
    <message>
        <source>%1 ten-second count: start or stop</source>
        <translation>%1 10秒カウント: 開始/停止</translation>
    </message>
    <message>
        <source>Senshu withdrawn (Torimasen)</source>
        <translation>Senshu 取消 (Torimasen)</translation>
    </message>
    <message>
        <source>Rest as long as the bout</source>
        <translation>試合時間と同じ休憩</translation>
    </message>
    <message>
        <source>Rest 5:00</source>
        <translation>休憩 5:00</translation>
    </message>
    <message>
        <source>End the rest</source>
        <translation>休憩終了</translation>
    </message>
    <message>
        <source>Senshu: none after Torimasen</source>
        <translation>Senshu: Torimasen 後はなし</translation>
    </message>
    <message>
        <source>Senshu was withdrawn with less than 15 s left: nobody can be given it until the bout ends.</source>
        <translation>残り15秒未満で Senshu が取り消されました: 試合終了まで誰にも与えられません。</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>休憩 %1</translation>
    </message>
    <message>
        <source>End the rest (%1)</source>
        <translation>休憩終了 (%1)</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>維持</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>喪失</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>メディカル</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>10 s</source>
        <translation>10秒</translation>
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
<context>
    <name>plainfile</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 はファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 はファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 はファイルではなくパイプです</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 はファイルではなくソケットです</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 はフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 は %2 を超えています</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
</context>
</TS>
