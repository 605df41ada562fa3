#pragma once

#include "app/overfrm.h"
#include "board/kubord.h"
#include "match/boutcard.h"
#include "match/categories.h"
#include "match/draw.h"
#include "match/matchaction.h"
#include "match/matchstate.h"
#include "match/side.h"
#include "timing/pacer.h"

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class BoutWindow;
class DesignCheckBox;
class DesignFrame;
class DesignLabel;
class DesignLine;
class DesignTextEntry;
class Dialogs;
class Journal;
class JournalControls;
class MyButton;
class Preferences;
class QAction;
class QLabel;
class QActionGroup;
class QKeyEvent;
class QMenu;
class QTimer;
class Shape;
class ShortcutEditor;
class ShortcutSheet;
class Shortcuts;
class SoundPlayer;
enum class SignalKind;
struct ClockDigits;
struct ClockTexts;

// What the control window needs from outside: where its signals sound, how
// it asks and tells the operator, and the folder of its settings file.
struct VurodoServices {
    SoundPlayer *sound = nullptr;
    Dialogs *dialogs = nullptr;
    QString settingsDir;
    // The program's own settings beyond kumite.tvr; absent in tests that do
    // not need them.
    Preferences *preferences = nullptr;
    // Read from while settingsDir holds no settings file yet (the program's
    // own folder); empty for none.
    QString settingsFallbackDir = {};
    // The match journal, with undo, the match log and the results; absent in
    // tests that do not need it (the window then has no menu "Match" of its
    // own).
    Journal *journal = nullptr;
};

// The operator's control window. It holds every control of a match and, in
// its fields, the whole match state; the scoreboard window only shows copies.
// Controls are public members named as on the window, and the shared actions
// are argument-less procedures; their bodies live with the part of the
// program they belong to (match/, timing/, board/, app/).
class Vurodo : public QMainWindow {
    Q_OBJECT
public:
    explicit Vurodo(const VurodoServices &services, QWidget *parent = nullptr);
    ~Vurodo() override;

    static QString title();
    // Enables an interval timer the way an enabled flag does: a timer that
    // already runs keeps its phase.
    static void enable(QTimer *timer);

    // Outer size and position of the window in twips, title bar and border
    // included.
    double outerWidth() const { return outerWidth_; }
    double outerHeight() const { return outerHeight_; }
    void setOuterWidth(double twips);
    void setOuterHeight(double twips);
    void setOuterPosition(double left, double top);

    // The scoreboard window. Writing to one of its fields while none exists
    // creates it, hidden, with its design layout.
    kubord &kb();
    kubord *scoreboardIfAny() const { return scoreboard_; }
    void discardScoreboard();

    Overfrm *aboutIfAny() const { return about_; }

    // The menu "Match" beside the design's "Menu", for what the program does
    // beyond the design (undo, the journal, the live view). Created on first
    // use, so that a window without those features shows the design's menu
    // bar alone.
    QMenu *matchMenu();
    // The menu "Language": the languages of the interface, each named in
    // itself. Present when the window has a settings store to keep the
    // choice in; a choice counts from the next start.
    QMenu *languageMenu();
    // A notice of a feature beyond the design in the menu bar's corner, after
    // the window's own; an empty text takes it away.
    void setCornerNotice(const QString &key, const QString &shown, const QString &told);

    // The fields that belong to one side.
    DesignLabel *scoreField(Side s) const;
    DesignCheckBox *senshuBox(Side s) const;
    QTimer *blinkTimer(Side s) const;

    // The one place that writes a value to both windows; each names the
    // order of its writes.
    // A score: control window, then `between` (if any), then the scoreboard.
    void showScore(Side s, const QString &text, const std::function<void()> &between = {});
    // Both scores' digit colour: control window Aka, Ao, then scoreboard Aka, Ao.
    void showScoreColours(const QColor &c);
    // One score's digit colour: scoreboard, then control window.
    void showScoreColour(Side s, const QColor &c);
    // The scoreboard lamp of penalty box N.
    void showLamp(int box, bool lit);
    // Every penalty lamp off, in lamp order.
    void hideAllLamps();
    // Both scores: control window Ao, Aka, then scoreboard Ao, Aka.
    void showScores(const QString &text);
    enum class IndicatorOrder { BoxFirst, CaptionFirst };
    void showSenshu(Side s, bool shown, IndicatorOrder order = IndicatorOrder::BoxFirst);
    // Step: the order of the clock's one-second step; Load: the order of
    // loading the match time; ControlFirst: the control window's digits,
    // then the scoreboard's, minutes first.
    enum class ClockOrder { Step, Load, ControlFirst };
    void showClock(const ClockTexts &t, ClockOrder order);
    void showBoardClockColour(const QColor &c);
    // The KO count: scoreboard, then control window.
    void showKoCount(const QString &text);

    // The match as both windows show it, read from the fields.
    MatchState matchState() const;
    // Puts scores, penalty boxes and lamps, Senshu, the blinking and the field
    // number of `state` on both windows without sounding a signal. The clock
    // is left alone unless `includingClock`: then it stops and shows the
    // state's value.
    void applyState(const MatchState &state, bool includingClock);
    JournalControls *journalControls() const { return journalControls_; }
    // Emits stateChanged at once if the match differs from the last state
    // emitted. Changes are otherwise published once the current event is
    // handled, so that one operator action gives one notice.
    void publishState();

    // Keyboard preview: the window sees each character key before the
    // control that has the focus.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on);

    // The operator's keys. A feature that adds a menu item with a key of
    // the table (undo, redo) binds it with shortcuts().registerAction(id, item).
    Shortcuts &shortcuts() { return *shortcuts_; }
    void showShortcutSheet();
    ShortcutSheet *shortcutSheetIfAny() const;
    void editShortcuts();
    ShortcutEditor *shortcutEditorIfAny() const;

    // The control window's size in percent of its design size (the
    // scoreboard keeps its own); kept in the preferences.
    int viewSize() const { return viewSize_; }
    void setViewSize(int percent);
    QAction *viewSizeAction(int percent) const;

    // ---- procedures
    void starten();
    void stoppen();
    void knipperuit();
    void eindewedstrijd();
    void scoreknipper();
    void eindstrafbl();
    void eindstrafro();
    void eindstraf();
    void reset();
    void resettime();
    void extime();
    void zessec();
    void ko();
    void waargeluid();
    void eindgeluid();
    void startscoreb();
    void haaldata();
    void spiegelbord();
    void onspiegelbord();
    void kubordspiegel();
    void closepr();

    // ---- bouts: names, categories, the draw and the decision (app/bout*.cpp)
    const BoutCard &boutCard() const { return bout_; }
    // Shows the names on both windows (the title here, the board there).
    void setBoutCard(const BoutCard &card);
    // The same as the operator's action (recorded, can be taken back).
    void enterBoutCard(const BoutCard &card);
    Decision decision() const { return decision_; }
    std::optional<Side> decisionWinner() const { return decisionWinner_; }
    // Time is up, the scores are level, nobody holds Senshu and nothing is
    // decided yet: the official decides by Hantei or calls Hikiwake.
    bool decisionOpen() const;
    // Hantei for a side (the side blinks as a winner) or Hikiwake (no side).
    void decide(Decision d, std::optional<Side> winner = std::nullopt);
    void clearDecision();
    // Names, bout and decision of a recorded state (undo and redo).
    void applyBoutState(const MatchState &state);
    // The draw and the bout of it on the mat (-1 for none).
    void setDraw(const QList<DrawRow> &rows);
    const QList<DrawRow> &draw() const { return draw_; }
    int drawRow() const { return drawRow_; }
    // What each bout of the draw ended with ("Aka 8:2", "Hantei Ao"), or "".
    const QStringList &drawResults() const { return drawResults_; }
    // Loads a bout of the draw: its names, its category's time, then the
    // match reset. The bout left keeps its result in the list.
    void loadBout(int row);
    void nextBout();
    QString boutResult() const;
    // The categories and the one whose time is loaded at start-up ("" for
    // none: the design's 1:30 stands).
    QList<Category> categoryList() const { return categories_; }
    void setCategoryList(const QList<Category> &list);
    QString startCategory() const { return startCategory_; }
    void setStartCategory(const QString &name);
    // The category's time into the match time entries.
    bool applyCategoryTime(const QString &category);
    BoutWindow *boutWindow();
    QAction *boutAction = nullptr, *nextBoutAction = nullptr, *hanteiAkaAction = nullptr,
            *hanteiAoAction = nullptr, *hikiwakeAction = nullptr;

    // ---- settings file and setup panel
    void loadSettings();
    void saveSettings();
    void toggleSetup();
    void openSetup();
    void chooseSoundFile(DesignTextEntry *entry);
    void showAbout();

    // ---- event handlers
    void SanbonB_Click();
    void NihonB_Click();
    void IpponB_Click();
    void Command6_Click();
    void Command8_Click();
    void Command7_Click();
    void Command9_Click();
    void Command10_Click();
    void Command3_Click();
    void Command4_Click();
    void Command12_Click();
    void Command15_Click();
    void tijdu_Click();
    void tijdd_Click();
    void penaltyBox_Click(DesignCheckBox *box);
    void Check17_Click();
    void Check18_Click();
    void Check19_Click();
    void Check20_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    // The window's own key handler (keyboard preview).
    void Form_KeyPress(QChar key);
    // The key filter of the number entries: true lets the character in.
    bool numberKeyFilter(QChar key);

    // ---- controls, by container
    DesignFrame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9, *Frame10,
        *Frame11, *Frame12, *Frame13, *Frame14, *Frame15, *Frame16, *Frame17;
    Shape *Shape1, *Shape2, *Shape3;
    DesignLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
        *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20,
        *Label21, *Label22, *Label23, *Label24, *Label26;
    DesignLabel *scb, *scr;
    MyButton *SanbonB, *NihonB, *IpponB;
    MyButton *command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16,
        *Command17;
    MyButton *MyButton1, *MyButton2, *MyButton3, *MyButton4, *MyButton5, *MyButton7;
    MyButton *tijdu, *tijdd;
    // Check1..Check20; index 0 is unused so that Check[n] is CheckN.
    std::array<DesignCheckBox *, 21> Check{};
    DesignTextEntry *Text1, *Text5, *Text6, *eindwav, *waarwav, *kumscore, *hsch, *vsch, *fsch, *sbtxt,
        *shtxt;
    DesignLine *Line1, *Line2;
    QTimer *Timer1, *Timer2, *Timer3, *Timer4;
    QMenu *Menu;
    // In the menu bar's corner: why signals cannot sound or the S key is off.
    // Empty and hidden while everything works.
    QLabel *statusCorner = nullptr;
    QAction *startsc, *closesc, *lijn1, *setup, *lijn2, *resmatch, *restime, *etime, *zes, *lijn3, *about,
        *lijn4, *closeprAction;

signals:
    // The match changed (one notice per event at most).
    void stateChanged(const MatchState &state);
    // An operator action, or the match's own (time up, KO time out, a
    // signal), with the state before and after it. Signals that sound during
    // an action are reported right after it.
    void actionTaken(const MatchAction &action, const MatchState &before, const MatchState &after);
    // The bout, its names, the draw or its results changed.
    void boutChanged();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class JournalControls;
    void buildControls();
    void buildMenu();
    void connectControls();
    void applyOuterGeometry();
    void updateStatusCorner();
    // Keys, names and the menu items beyond the design.
    void buildShortcuts();
    void buildExtraMenu();
    void describeControls();
    bool shortcutKeyPress(const QWidget *receiver, const QKeyEvent &key);
    bool reachable(QWidget *control) const;
    struct ControlName {
        QPointer<QWidget> control;
        QString shortcutId; // empty: the control has no key
        QString name;
    };
    QList<ControlName> controlNames_;
    Shortcuts *shortcuts_ = nullptr;
    QPointer<ShortcutSheet> sheet_;
    QPointer<ShortcutEditor> editor_;
    int viewSize_ = 100;
    // What the layout does not place: the menu bar and the pictures.
    void scaleUnplacedParts();
    // The menu bar's font and height at the design size.
    std::optional<QFont> menuBarFont_;
    int menuBarHeight_ = 0;
    QActionGroup *viewSizes_ = nullptr;
    void playSignal(SignalKind kind, DesignTextEntry *fileEntry);
    // Point award and correction of one side (scoring).
    void awardPoints(Side side, int points, SignalKind capSignal);
    void correctScore(Side side);

    // Operator actions and the match's own events, for stateChanged and
    // actionTaken. A scope opened inside another belongs to the outer one.
    class ActionScope {
    public:
        ActionScope(Vurodo &w, MatchAction action);
        ~ActionScope();
        ActionScope(const ActionScope &) = delete;
        ActionScope &operator=(const ActionScope &) = delete;

    private:
        Vurodo &w_;
        bool outermost_;
    };
    // Runs a handler as one operator action.
    void act(MatchAction action, const std::function<void()> &handler);
    void touchState();
    void noteSignal(SignalKind kind);
    bool statePending_ = false;
    MatchState publishedState_;
    bool anyPublished_ = false;
    int actionDepth_ = 0;
    MatchAction currentAction_;
    MatchState stateBefore_;
    QList<MatchAction> signalsInAction_;

    VurodoServices services_;
    QWidget *client_ = nullptr;
    QPointer<kubord> scoreboard_;
    QPointer<Overfrm> about_;
    QMenu *matchMenu_ = nullptr;
    JournalControls *journalControls_ = nullptr;
    QMenu *languageMenu_ = nullptr;
    // Tells, in the language menu, that the choice waits for the next start.
    QAction *languageNotice_ = nullptr;
    // The language this run shows, chosen before the window was created.
    QString runningLanguage_;
    QMap<QString, std::pair<QString, QString>> cornerNotices_;
    double outerWidth_ = 0;
    double outerHeight_ = 0;
    bool keyPreview_ = true;
    // Who listened to the sound player's health before this window did.
    std::function<void()> earlierHealthListener_;
    // The key press last shown to the preview, to tell it apart from the
    // same press travelling on to the parents of its receiver.
    const QEvent *previewedEvent_ = nullptr;
    QPointer<QWidget> previewedReceiver_;

    // Bouts.
    void buildBoutActions();
    void loadBoutPreferences();
    void showBoutCard();
    void showBoutResult();
    void refreshBoutControls();
    BoutCard bout_;
    Decision decision_ = Decision::None;
    std::optional<Side> decisionWinner_;
    bool decisionOffered_ = false;
    QList<DrawRow> draw_;
    QStringList drawResults_;
    int drawRow_ = -1;
    QList<Category> categories_;
    QString startCategory_;
    QPointer<BoutWindow> boutWindow_;

    // Match clock and clock setting.
    ClockDigits readClock() const;
    void writeClock(const ClockDigits &d);
    void loadClock(const ClockTexts &t);
    void loadPresetClock(const ClockTexts &t);
    QString clockShown() const;
    ClockTexts clockTexts() const;
    void clockStep();
    void guardNumberEntries();
    Pacer clockPacer_{std::chrono::seconds(1)};
    // What the clock showed when it last stopped running; a start from the
    // same display resumes the interrupted second.
    QString clockAtStop_;

    // KO timer: its seconds keep true time like the match clock's.
    void koStep();
    void stopKoTimer();
    Pacer koPacer_{std::chrono::seconds(1)};
};
