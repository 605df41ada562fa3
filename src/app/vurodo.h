// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/featurehost.h"
#include "app/overfrm.h"
#include "board/kubord.h"
#include "match/boutcard.h"
#include "match/categories.h"
#include "match/draw.h"
#include "match/matchaction.h"
#include "match/matchsession.h"
#include "match/matchstate.h"
#include "match/side.h"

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
class HallBoard;
class DesignCheckBox;
class DesignFrame;
class DesignLabel;
class DesignLine;
class DesignTextEntry;
class Dialogs;
class MyButton;
class Preferences;
class QAction;
class QLabel;
class QActionGroup;
class QKeyEvent;
class QScreen;
class QMenu;
class QTimer;
class Shape;
class ShortcutEditor;
class ShortcutSheet;
class Shortcuts;
class SoundPlayer;
enum class SignalKind;
struct ClockTexts;

// What the control window needs from outside: the match it shows and drives,
// where its signals sound, how it asks and tells the operator, and the
// folder of its settings file.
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
    // The match; without one the window makes its own.
    MatchSession *session = nullptr;
};

// The operator's control window: every control of a match, as public members
// named as on the window. It shows the match session's state and hands each
// operator action to the session; the scoreboard window is a second view of
// the same state, which this window opens, closes and fills.
class Vurodo : public QMainWindow, public FeatureHost {
    Q_OBJECT
public:
    explicit Vurodo(const VurodoServices &services, QWidget *parent = nullptr);
    ~Vurodo() override;

    static QString title();

    // The match this window shows and drives.
    MatchSession &session() override { return *session_; }
    // The match as both windows show it.
    const MatchState &matchState() const { return session_->state(); }

    // Outer size and position of the window in twips, title bar and border
    // included.
    double outerWidth() const { return outerWidth_; }
    double outerHeight() const { return outerHeight_; }
    void setOuterWidth(double twips);
    void setOuterHeight(double twips);
    void setOuterPosition(double left, double top);

    // The scoreboard window. Asking for it while none exists creates it,
    // hidden, with its design layout and the match as it stands.
    kubord &kb();
    kubord *scoreboardIfAny() const { return scoreboard_; }
    void discardScoreboard();
    // The board laid out for the hall, open in place of the design's while
    // the match runs under the WKF rules or is a team match.
    HallBoard *hallBoardIfAny() const;

    Overfrm *aboutIfAny() const { return about_; }

    // What a feature beyond the design gets (see FeatureHost).
    QMenu *matchMenu() override;
    void setCornerNotice(const QString &key, const QString &shown, const QString &told) override;
    Shortcuts &shortcuts() override { return *shortcuts_; }
    Dialogs *dialogs() override { return services_.dialogs; }
    QWidget *hostWindow() override { return this; }
    void shareMatchKeys(QWidget *window) override;

    // The menu "Language": the languages of the interface, each named in
    // itself. Present when the window has a settings store to keep the
    // choice in; a choice counts from the next start.
    QMenu *languageMenu();

    // The fields that belong to one side.
    DesignLabel *scoreField(Side s) const;
    DesignCheckBox *senshuBox(Side s) const;

    // Keyboard preview: the window sees each character key before the
    // control that has the focus.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on);

    void showShortcutSheet();
    ShortcutSheet *shortcutSheetIfAny() const;
    void editShortcuts();
    ShortcutEditor *shortcutEditorIfAny() const;

    // The control window's size in percent of its design size (the
    // scoreboard keeps its own); kept in the preferences.
    int viewSize() const { return viewSize_; }
    void setViewSize(int percent);
    QAction *viewSizeAction(int percent) const;

    // ---- the procedures of the windows (the match's own are the session's)
    // startscoreb: open the scoreboard on its screen, scaled, with the match
    // as it stands.
    void startscoreb();
    // haaldata: the match as it stands onto the scoreboard.
    void haaldata();
    // spiegelbord / onspiegelbord: the control window's halves swapped / back.
    void spiegelbord();
    void onspiegelbord();
    // kubordspiegel: the scoreboard's halves swapped.
    void kubordspiegel();
    // closepr: end the program.
    void closepr();

    // ---- bouts: names, categories, the draw and the decision
    BoutWindow *boutWindow();
    QAction *boutAction = nullptr, *nextBoutAction = nullptr, *hanteiAkaAction = nullptr,
            *hanteiAoAction = nullptr, *hikiwakeAction = nullptr;
    // The categories and the one whose time is loaded at start-up ("" for
    // none: the design's 1:30 stands); both kept in the preferences.
    QList<Category> categoryList() const { return session_->categoryList(); }
    void setCategoryList(const QList<Category> &list);
    QString startCategory() const { return startCategory_; }
    void setStartCategory(const QString &name);

    // ---- settings file and setup panel
    void loadSettings();
    void saveSettings();
    void toggleSetup();
    void openSetup();
    void chooseSoundFile(DesignTextEntry *entry);
    void showAbout();

    // ---- event handlers: each hands the operator's action to the match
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
    void Command11_Click();
    void Command12_Click();
    void Command15_Click();
    void penaltyBox_Click(DesignCheckBox *box);
    void Check17_Click();
    void Check18_Click();
    void Check19_Click();
    void Check20_Click();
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
    // The match's four timers, the session's: the clock, the KO count and
    // the blinking of Aka's and of Ao's score.
    QTimer *Timer1, *Timer2, *Timer3, *Timer4;
    QMenu *Menu;
    // In the menu bar's corner: why signals cannot sound or the S key is off.
    // Empty and hidden while everything works.
    QLabel *statusCorner = nullptr;
    QAction *startsc, *closesc, *lijn1, *setup, *lijn2, *resmatch, *restime, *etime, *zes, *lijn3, *about,
        *lijn4, *closeprAction;

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void connectControls();
    void applyOuterGeometry();
    // The frame reserved around the client area, the one around the window
    // now, the client area at the design size, and the room on the screen
    // the window is on.
    QMargins reservedFrame() const;
    QMargins outerFrame() const;
    QSize clientAtDesignSize() const;
    QRect screenRoom() const;
    bool viewSizeFits(int percent) const;
    void keepOnScreen();
    bool screenWatched_ = false;
    void updateStatusCorner();
    void guardNumberEntries();
    // Keys, names and the menu items beyond the design.
    void buildShortcuts();
    void buildExtraMenu();
    void describeControls();
    bool shortcutKeyPress(const QWidget *receiver, const QKeyEvent &key);
    // Whether a key press there is typing: a text entry receives it or has
    // the focus.
    static bool typesText(const QWidget *receiver);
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

    // The match on both windows (bothwindows.cpp): each window shows what
    // changed since it last showed the match, in the order the procedures
    // have always written it.
    void render(const MatchState &state, bool signalFollows);
    void renderControl(const MatchState &state);
    void renderBoard(kubord &board, const MatchState &state);
    void repaintChanged();
    void placeKoPanel(kubord &board, bool shown);
    kubord *newScoreboard();
    // The hall board in place of the design's while the state asks for it,
    // and the design's back when it no longer does.
    void followBoardKind(const MatchState &state);
    void openHallBoard(QScreen *screen);
    void discardHallBoard();
    std::optional<MatchState> controlShown_;
    std::optional<MatchState> boardShown_;
    QList<QWidget *> writtenSinceRepaint_;

    VurodoServices services_;
    MatchSession *session_ = nullptr;
    QWidget *client_ = nullptr;
    QPointer<kubord> scoreboard_;
    QPointer<HallBoard> hallBoard_;
    QPointer<Overfrm> about_;
    QMenu *matchMenu_ = nullptr;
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
    // The key press last shown to the preview and its first receiver, to
    // tell it apart from the same press travelling on to the receiver's
    // parents. Cleared when the next press is announced: Qt builds every
    // press in the same place, so its address alone tells nothing.
    const QEvent *previewedEvent_ = nullptr;
    QPointer<QWidget> previewedReceiver_;
    // The windows beside this one where the match keys act too.
    QList<QPointer<QWidget>> keyWindows_;
    bool takesMatchKeys(const QWidget *window) const;

    // Bouts.
    void buildBoutActions();
    void loadBoutPreferences();
    void showBoutCard();
    void showBoutResult(kubord &board, const MatchState &state);
    void refreshBoutControls();
    bool decisionOffered_ = false;
    // The referees' decision once given ("Hantei Aka", "Hikiwake"), told in
    // the corner until the next bout.
    QString decisionGiven_;
    // Notices that do not all fit the corner take turns there.
    QTimer *cornerCycle_ = nullptr;
    int cornerTurn_ = 0;
    QString startCategory_;
    QPointer<BoutWindow> boutWindow_;
};
