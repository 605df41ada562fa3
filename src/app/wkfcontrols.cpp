// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wkfcontrols.h"

#include "app/featurehost.h"
#include "app/preferences.h"
#include "app/shortcuts.h"
#include "match/matchsession.h"
#include "match/wkfrules.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace {

// Gives the word used in object names, shortcut ids (lowercased as "ao" or "aka") and key titles;
// any side other than Aka yields "Ao".
QString sideWord(Side s)
{
    return s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

// Formats a second count as minutes and two-digit seconds: 65 gives "1:05" and 300 gives "5:00".
QString minutesSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Turns a side into its position in the two-element arrays sides_, senshuBoxes_ and penaltyRows_.
size_t index(Side s)
{
    return static_cast<size_t>(sideIndex(s));
}

// Faces: the side's colour at rest, yellow while a step is in force (S, KK,
// a review or medical time running), orange for a review card in hand.
const QColor aoFace = design::rgb(0x80FFFF);
const QColor akaFace = design::rgb(0xFF8080);
const QColor onFace = design::rgb(0xFFFF80);
const QColor cardFace = design::rgb(0xFFA040);

// Sizes are in the units design::place takes. Three rows fill a panel exactly: 2 × 490 + 420 =
// 1400, leaving 70 between rows. The top row's three buttons also fill the width: 1240 + 60 + 440
// + 60 + 500 = 2300.
constexpr double panelWidth = 2300;
constexpr double panelHeight = 1400;
constexpr double rowHeight = 420;
constexpr double rowStep = 490;
constexpr double buttonPoints = 9.75;

// Every control is one row high and in the same font size; only the face colour differs. The font
// size is also stored as a "fontSize" property beside the font itself.
MyButton *button(QWidget *parent, const QString &name, double l, double t, double w, const QColor &face)
{
    auto *b = new MyButton(parent);
    b->setObjectName(name);
    b->setColors(MyButton::coloured(face));
    b->setFont(design::arial(buttonPoints));
    b->setProperty("fontSize", static_cast<float>(buttonPoints));
    design::place(b, l, t, w, rowHeight);
    return b;
}

// Sets new colours only when the face differs, so that show, which runs on every session update,
// does not reapply an unchanged colour set.
void setFace(MyButton *b, const QColor &face)
{
    if (b->colors().back != face)
        b->setColors(MyButton::coloured(face));
}

// Sets text only when it differs, for the same reason as setFace.
void setText(MyButton *b, const QString &text)
{
    if (b->text() != text)
        b->setText(text);
}

// Clicks a control where the operator's click could reach it: shown,
// enabled and not covered by another.
bool clickIfReachable(QWidget *window, MyButton *b)
{
    // A disabled control, or one hidden anywhere up to the window, is never clicked; false tells
    // the key's handler that nothing happened.
    if (!b->isEnabled() || !b->isVisibleTo(window))
        return false;
    // The control's centre is mapped to window coordinates and hit-tested. If the topmost widget
    // there is neither the control nor one of its children, another widget covers it and the key
    // does nothing.
    const QPoint centre = b->mapTo(window, b->rect().center());
    QWidget *hit = window->childAt(centre);
    if (!window->rect().contains(centre) || !hit || (hit != b && !b->isAncestorOf(hit)))
        return false;
    b->click();
    return true;
}

} // namespace

// Construction order matters: addKeys takes the button pointers that buildPanels creates, and the
// final show needs both. The host window is the QObject parent, so it owns this object.
WkfControls::WkfControls(FeatureHost &host, Preferences *preferences)
    : QObject(host.hostWindow()), host_(host), preferences_(preferences)
{
    QMenu *rules = host_.matchMenu()->addMenu(tr("Rules"));
    rules->setObjectName(QStringLiteral("rulesMenu"));
    // The group makes the two checkable items exclusive; show keeps their checks in line with the
    // session's rules.
    auto *group = new QActionGroup(rules);
    designItem_ = rules->addAction(tr("Design rules (two penalty categories)"));
    designItem_->setObjectName(QStringLiteral("rulesDesign"));
    wkfItem_ = rules->addAction(tr("WKF 2026"));
    wkfItem_->setObjectName(QStringLiteral("rulesWkf"));
    for (QAction *a : {designItem_, wkfItem_}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    connect(designItem_, &QAction::triggered, this, [this] { chooseRules(Rules::Design); });
    connect(wkfItem_, &QAction::triggered, this, [this] { chooseRules(Rules::Wkf); });

    // Panels first: the key table stores the buttons, so they must already exist.
    buildPanels();
    addKeys();

    MatchSession &session = host_.session();
    // Every session update redraws the menu checks, the panels and the Senshu boxes from the new
    // state.
    connect(&session, &MatchSession::updated, this, [this](const MatchState &s) { show(s); });
    // The rest offer is raised after "Next bout" (from the second bout on, under WKF rules) and
    // withdrawn when rest starts, the clock starts or the rules change; any other action leaves it
    // as it was.
    connect(&session, &MatchSession::actionTaken, this,
            [this](const MatchAction &a, const MatchState &, const MatchState &after) {
                // Rest comes between bouts: not before the draw's first.
                if (a.action == Action::NextBout && a.value > 1 && after.rules == Rules::Wkf)
                    offerRest(true);
                else if (a.action == Action::RestStart || a.action == Action::ClockStart ||
                         a.action == Action::RulesSet)
                    offerRest(false);
            });
    // The rule set last chosen, as the program starts: a setting, not a step
    // of the match that undo could take back. A restored match brings its
    // own after this.
    if (preferences_ &&
        rulesFromKey(preferences_->value(QString::fromLatin1(preferenceKey)).toString()) == Rules::Wkf) {
        MatchState s = session.state();
        s.rules = Rules::Wkf;
        session.applyState(s, false);
    }
    // Brings the menu checks and panel visibility in line with the session before any update
    // arrives.
    show(session.state());
}

// Stores the choice before handing it to the session, so the next start opens with the rule set
// chosen here.
void WkfControls::chooseRules(Rules rules)
{
    if (preferences_)
        preferences_->setValue(QString::fromLatin1(preferenceKey), rulesKey(rules));
    host_.session().setRules(rules);
}

void WkfControls::buildPanels()
{
    QWidget *window = host_.hostWindow();
    // Panels are children of the design's "Frame2" when it exists, otherwise of the window itself.
    auto *area = window->findChild<QWidget *>(QStringLiteral("Frame2"));
    if (!area)
        area = window;
    // Ao's panel on the left and Aka's on the right, each over its side's
    // two penalty rows and their letters.
    sides_[index(Side::Ao)] = buildSide(area, Side::Ao);
    sides_[index(Side::Aka)] = buildSide(area, Side::Aka);
    // Fixed positions first. The loop below then moves each panel's left edge onto its side's
    // penalty rows, if the design has them.
    design::place(sides_[index(Side::Ao)].panel, 360, 4040, panelWidth, panelHeight);
    design::place(sides_[index(Side::Aka)].panel, 5280, 4040, panelWidth, panelHeight);
    // A mirrored window swaps the halves: each panel keeps to its side's
    // penalty rows wherever they move.
    for (Side side : bothSides) {
        if (QWidget *rows = area->findChild<QWidget *>(side == Side::Aka ? QStringLiteral("Frame5")
                                                                         : QStringLiteral("Frame3"))) {
            penaltyRows_[index(side)] = rows;
            // The filter follows later moves of the rows; eventFilter repeats this alignment.
            rows->installEventFilter(this);
            design::setLeft(sides_[index(side)].panel, design::left(rows));
        }
    }

    // Between them, over the two categories' captions and below the score
    // digits.
    centre_ = new QWidget(area);
    centre_->setObjectName(QStringLiteral("wkfPanelCentre"));
    design::place(centre_, 2760, 4420, 2400, 980);
    centre_->setAutoFillBackground(true);
    QPalette pal = centre_->palette();
    pal.setColor(QPalette::Window, design::rgb(0x000040));
    centre_->setPalette(pal);
    const QColor plain = design::rgb(0xE0E0E0);
    torimasen_ = button(centre_, QStringLiteral("torimasen"), 0, 0, 2400, plain);
    torimasen_->setText(QStringLiteral("Torimasen"));
    // The two offer buttons and restStop_ share the second row. show never makes them visible
    // together: an offer needs no rest running, and restStop_ is shown only while one runs.
    restBout_ = button(centre_, QStringLiteral("restBout"), 0, rowStep, 1160, plain);
    restLong_ = button(centre_, QStringLiteral("restLong"), 1240, rowStep, 1160, plain);
    // Rest runs where it was offered.
    restStop_ = button(centre_, QStringLiteral("restStop"), 0, rowStep, 2400, plain);
    MatchSession &session = host_.session();
    connect(torimasen_, &QAbstractButton::clicked, &session, &MatchSession::withdrawSenshu);
    connect(restBout_, &QAbstractButton::clicked, this,
            [&session] { session.startRest(session.restOffer()); });
    connect(restLong_, &QAbstractButton::clicked, this,
            [&session] { session.startRest(wkfrules::longRestSeconds); });
    connect(restStop_, &QAbstractButton::clicked, &session, &MatchSession::stopRest);

    // The panels are raised above their siblings so they cover the design's penalty rows beneath
    // them.
    for (QWidget *w : {sides_[0].panel, sides_[1].panel, centre_}) {
        design::applyTree(w);
        w->raise();
    }
    // Either box may be missing from the design; show skips a null pointer.
    senshuBoxes_[index(Side::Ao)] = window->findChild<QWidget *>(QStringLiteral("Check19"));
    senshuBoxes_[index(Side::Aka)] = window->findChild<QWidget *>(QStringLiteral("Check20"));
}

// Builds one side's three rows. Row one holds the penalty step, the step back and the review card.
// Row two holds S, KK and medical time. Row three holds medical extend, end and the down count,
// replaced by Kept and Lost while a review runs.
WkfControls::SidePanel WkfControls::buildSide(QWidget *parent, Side side)
{
    const QString who = sideWord(side);
    const QColor face = side == Side::Aka ? akaFace : aoFace;
    SidePanel p;
    p.panel = new QWidget(parent);
    p.panel->setObjectName(QStringLiteral("wkfPanel") + who);
    p.panel->setAutoFillBackground(true);
    QPalette pal = p.panel->palette();
    pal.setColor(QPalette::Window, design::rgb(side == Side::Aka ? 0xC00000 : 0x0000C0));
    p.panel->setPalette(pal);

    p.penalty = button(p.panel, QStringLiteral("wkfPenalty") + who, 0, 0, 1240, face);
    p.back = button(p.panel, QStringLiteral("wkfPenaltyBack") + who, 1300, 0, 440, face);
    p.back->setText(QStringLiteral("-1"));
    p.review = button(p.panel, QStringLiteral("vr") + who, 1800, 0, 500, cardFace);
    p.shikkaku = button(p.panel, QStringLiteral("shikkaku") + who, 0, rowStep, 560, face);
    p.shikkaku->setText(QStringLiteral("S"));
    p.kiken = button(p.panel, QStringLiteral("kiken") + who, 620, rowStep, 560, face);
    p.kiken->setText(QStringLiteral("KK"));
    p.medical = button(p.panel, QStringLiteral("medical") + who, 1240, rowStep, 1060, face);
    p.extend = button(p.panel, QStringLiteral("medicalExtend") + who, 0, 2 * rowStep, 720, face);
    p.extend->setText(QStringLiteral("+1:00"));
    p.end = button(p.panel, QStringLiteral("medicalEnd") + who, 780, 2 * rowStep, 720, face);
    p.downCount = button(p.panel, QStringLiteral("downCount") + who, 1560, 2 * rowStep, 740, face);
    // The outcome of a review, in the place of the medical row while it runs.
    p.kept = button(p.panel, QStringLiteral("vrKept") + who, 0, 2 * rowStep, 1120, onFace);
    p.lost = button(p.panel, QStringLiteral("vrLost") + who, 1180, 2 * rowStep, 1120, onFace);

    MatchSession &session = host_.session();
    connect(p.penalty, &QAbstractButton::clicked, this, [&session, side] { session.stepPenalty(side); });
    connect(p.back, &QAbstractButton::clicked, this, [&session, side] { session.stepPenaltyBack(side); });
    // S and KK toggle, reading the current state at click time.
    connect(p.shikkaku, &QAbstractButton::clicked, this,
            [&session, side] { session.setShikkaku(side, !session.state().side(side).shikkaku); });
    connect(p.kiken, &QAbstractButton::clicked, this,
            [&session, side] { session.setKiken(side, !session.state().side(side).kiken); });
    connect(p.review, &QAbstractButton::clicked, this, [&session, side] { session.startReview(side); });
    connect(p.kept, &QAbstractButton::clicked, this, [&session, side] { session.endReview(side, true); });
    connect(p.lost, &QAbstractButton::clicked, this, [&session, side] { session.endReview(side, false); });
    connect(p.medical, &QAbstractButton::clicked, this, [this, side] { clickMedical(side); });
    connect(p.extend, &QAbstractButton::clicked, this, [&session, side] { session.extendMedical(side); });
    connect(p.end, &QAbstractButton::clicked, this, [&session, side] { session.endMedical(side); });
    connect(p.downCount, &QAbstractButton::clicked, this, [&session, side] {
        // A down count of zero or more means a count is running, so the click stops it; a negative
        // value means none, so the click starts one.
        if (session.state().side(side).medical.downCount >= 0)
            session.stopDownCount(side);
        else
            session.startDownCount(side);
    });
    return p;
}

// On each move of a watched penalty row, the matching panel is realigned to it. The event is
// always passed on, so it is never consumed here.
bool WkfControls::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move) {
        for (Side side : bothSides) {
            if (watched == penaltyRows_[index(side)])
                design::setLeft(sides_[index(side)].panel, design::left(penaltyRows_[index(side)]));
        }
    }
    return QObject::eventFilter(watched, event);
}

// Medical time starts at the first click, and then stops and resumes.
void WkfControls::clickMedical(Side side)
{
    MatchSession &session = host_.session();
    // Whether the medical time is running decides between stop and start, so one button serves
    // both.
    if (session.state().side(side).medical.running)
        session.stopMedical(side);
    else
        session.startMedical(side);
}

// Each key is registered to click its button through clickIfReachable, so a key does only what a
// click could do at that moment. Its button and id are also recorded for nameControls.
void WkfControls::addKeys()
{
    Shortcuts &keys = host_.shortcuts();
    QWidget *window = host_.hostWindow();
    auto add = [&](const QString &id, const QString &group, const QString &title, const QKeySequence &key,
                   MyButton *b) {
        keys.add(id, group, title, key, [window, b] { return clickIfReachable(window, b); });
        named_.append({b, id});
    };
    // Ao under the left hand, Aka under the right, mirrored: the penalty
    // line on the home row's outer keys, the review card and medical time
    // beside it; Shift steps back or keeps, Ctrl+Shift for what ends a bout.
    struct SideKeys {
        Side side;
        Qt::Key line, review, medical, count, kiken;
    };
    // Mirrored letters: A, D, F, T and Q for Ao match L, K, J, Y and P for Aka.
    const SideKeys sideKeys[] = {{Side::Ao, Qt::Key_A, Qt::Key_D, Qt::Key_F, Qt::Key_T, Qt::Key_Q},
                                 {Side::Aka, Qt::Key_L, Qt::Key_K, Qt::Key_J, Qt::Key_Y, Qt::Key_P}};
    const auto shift = Qt::ShiftModifier;
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    for (const SideKeys &k : sideKeys) {
        const QString who = sideWord(k.side);
        // Ids read, for example, "ao.wkf.penalty" and "aka.wkf.reviewKept".
        const QString id = who.toLower() + QStringLiteral(".wkf.");
        const SidePanel &p = sides_[index(k.side)];
        add(id + QStringLiteral("penalty"), who, tr("%1 penalty, one step (WKF)").arg(who), k.line,
            p.penalty);
        add(id + QStringLiteral("penaltyBack"), who, tr("%1 penalty, one step back (WKF)").arg(who),
            QKeySequence(shift | k.line), p.back);
        add(id + QStringLiteral("shikkaku"), who, QStringLiteral("%1 Shikkaku (WKF)").arg(who),
            QKeySequence(ctrlShift | k.line), p.shikkaku);
        add(id + QStringLiteral("kiken"), who, QStringLiteral("%1 Kiken (WKF)").arg(who),
            QKeySequence(ctrlShift | k.kiken), p.kiken);
        add(id + QStringLiteral("review"), who, tr("%1 video review").arg(who), k.review, p.review);
        add(id + QStringLiteral("reviewKept"), who, tr("%1 video review: card kept").arg(who),
            QKeySequence(shift | k.review), p.kept);
        add(id + QStringLiteral("reviewLost"), who, tr("%1 video review: card lost").arg(who),
            QKeySequence(ctrlShift | k.review), p.lost);
        add(id + QStringLiteral("medical"), who, tr("%1 medical time: start or stop").arg(who), k.medical,
            p.medical);
        add(id + QStringLiteral("medicalExtend"), who, tr("%1 medical time: one minute more").arg(who),
            QKeySequence(shift | k.medical), p.extend);
        add(id + QStringLiteral("medicalEnd"), who, tr("%1 medical time: end").arg(who),
            QKeySequence(ctrlShift | k.medical), p.end);
        add(id + QStringLiteral("downCount"), who, tr("%1 ten-second count: start or stop").arg(who), k.count,
            p.downCount);
    }
    // The rest and Torimasen keys belong to the host's "Match" group rather than to a side.
    const QString match = QCoreApplication::translate("Vurodo", "Match");
    add(QStringLiteral("wkf.torimasen"), match, tr("Senshu withdrawn (Torimasen)"), Qt::Key_N, torimasen_);
    add(QStringLiteral("wkf.restBout"), match, tr("Rest as long as the bout"),
        QKeySequence(Qt::CTRL | Qt::Key_U), restBout_);
    add(QStringLiteral("wkf.restLong"), match, tr("Rest 5:00"), QKeySequence(ctrlShift | Qt::Key_U),
        restLong_);
    add(QStringLiteral("wkf.restStop"), match, tr("End the rest"), QKeySequence(ctrlShift | Qt::Key_Y),
        restStop_);
    // Tooltips follow the table whenever the operator changes a key.
    connect(&keys, &Shortcuts::changed, this, &WkfControls::nameControls);
    nameControls();
}

// Each control says its action and key, as the design's controls do.
void WkfControls::nameControls()
{
    const Shortcuts &keys = host_.shortcuts();
    // Skips a button that has been destroyed (the QPointer is then null) and an id the table no
    // longer has. The tooltip is the title, followed by the key text in parentheses when a key is
    // bound.
    for (const auto &[control, id] : std::as_const(named_)) {
        const Shortcuts::Entry *e = keys.entry(id);
        if (!control || !e)
            continue;
        const QString key = Shortcuts::keyText(e->key);
        control->setAccessibleName(e->title);
        control->setToolTip(key.isEmpty() ? e->title : e->title + QStringLiteral(" (") + key + u')');
    }
}

// The flag only decides whether the offer buttons may show; the redraw applies it at once.
void WkfControls::offerRest(bool offered)
{
    restOffered_ = offered;
    show(host_.session().state());
}

// Menu checks, panel visibility, Senshu boxes and the corner notice are updated under either rule
// set. Panel contents are updated only under WKF.
void WkfControls::show(const MatchState &s)
{
    const bool wkf = s.rules == Rules::Wkf;
    designItem_->setChecked(!wkf);
    wkfItem_->setChecked(wkf);
    for (QWidget *w : {sides_[0].panel, sides_[1].panel, centre_})
        w->setVisible(wkf);
    // After a withdrawal in the last seconds, Senshu goes to nobody: its
    // boxes cannot be ticked, and the corner says why a key does nothing.
    const bool blocked = wkf && s.senshuBlocked;
    for (Side side : bothSides) {
        // While Senshu is blocked, a side's box stays enabled only if that side still holds
        // Senshu.
        if (QWidget *box = senshuBoxes_[index(side)])
            box->setEnabled(!blocked || s.side(side).senshu);
    }
    // Empty texts are passed when nothing is blocked.
    host_.setCornerNotice(
        QStringLiteral("wkf.senshu"), blocked ? tr("Senshu: none after Torimasen") : QString(),
        blocked ? tr("Senshu was withdrawn with less than 15 s left: nobody can be given it "
                     "until the bout ends.")
                : QString());
    if (!wkf)
        return;
    for (Side side : bothSides)
        showSide(s, side);
    MatchSession &session = host_.session();
    // Torimasen can be pressed only while some side holds Senshu.
    torimasen_->setEnabled(s.senshu().has_value());
    // A negative restSecondsLeft means no rest is running.
    const bool resting = s.restSecondsLeft >= 0;
    // Rest is offered only between the offer and its withdrawal, while no rest runs and the clock
    // is stopped.
    const bool offered = restOffered_ && !resting && !s.clock.running;
    setText(restBout_, tr("Rest %1").arg(minutesSeconds(session.restOffer())));
    setText(restLong_, tr("Rest %1").arg(minutesSeconds(wkfrules::longRestSeconds)));
    restBout_->setVisible(offered);
    restLong_->setVisible(offered);
    restStop_->setVisible(resting);
    if (resting)
        setText(restStop_, tr("End the rest (%1)").arg(minutesSeconds(s.restSecondsLeft)));
}

// Reads one side's state and sets each control's text, face, enabled state and visibility.
void WkfControls::showSide(const MatchState &s, Side side)
{
    const SideState &st = s.side(side);
    const SidePanel &p = sides_[index(side)];
    const QColor face = side == Side::Aka ? akaFace : aoFace;
    MatchSession &session = host_.session();

    // "C" stands for no penalty, otherwise the step's symbol. The step button is disabled at H so
    // it cannot go past it, and the step back is disabled at None.
    setText(p.penalty,
            st.wkfPenalty == WkfPenalty::None ? QStringLiteral("C") : wkfPenaltySymbol(st.wkfPenalty));
    setFace(p.penalty, st.wkfPenalty == WkfPenalty::None ? face : onFace);
    p.penalty->setEnabled(st.wkfPenalty != WkfPenalty::H);
    p.back->setEnabled(st.wkfPenalty != WkfPenalty::None);
    setFace(p.shikkaku, st.shikkaku ? onFace : face);
    setFace(p.kiken, st.kiken ? onFace : face);

    // The card: "VR" while in hand (with the number where more than one),
    // the review's seconds while it runs, greyed once lost.
    const ReviewState &r = st.review;
    QString card = QStringLiteral("VR");
    // With two cards in hand the button reads "VR2", with one "VR"; during a review it shows the
    // seconds left instead.
    if (r.inReview)
        card = QString::number(s.reviewSecondsLeft);
    else if (r.cards > 1)
        card += QString::number(r.cards);
    setText(p.review, card);
    setFace(p.review, r.inReview ? onFace : cardFace);
    // Stays enabled while a review runs even if the session would not allow a new one.
    p.review->setEnabled(r.inReview || session.reviewAllowed(side));
    // Kept and Lost appear only during a review, in the third row; the medical controls that
    // normally fill it are hidden below.
    p.kept->setVisible(r.inReview);
    p.lost->setVisible(r.inReview);
    setText(p.kept, tr("Kept"));
    setText(p.lost, tr("Lost"));

    const MedicalState &m = st.medical;
    setText(p.medical, m.shown ? minutesSeconds(m.secondsLeft) : tr("Medical"));
    setFace(p.medical, m.running ? onFace : face);
    // Disabled once the time has run down to zero and is not running.
    p.medical->setEnabled(m.running || m.secondsLeft > 0);
    setText(p.end, tr("End"));
    for (MyButton *b : {p.extend, p.end, p.downCount})
        b->setVisible(!r.inReview);
    // Extend and End act only while the medical time is shown.
    p.extend->setEnabled(m.shown);
    p.end->setEnabled(m.shown);
    // Shows the seconds of a running count (zero included), otherwise the label "10 s".
    setText(p.downCount, m.downCount >= 0 ? QString::number(m.downCount) : tr("10 s"));
    setFace(p.downCount, m.downCount >= 0 ? onFace : face);
}
