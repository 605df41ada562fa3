// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teamwindow.h"

#include "board/flagmark.h"
#include "match/matchsession.h"
#include "match/statelimits.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *lineEdit(const char *name, const QString &accessible, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(accessible);
    // The cast is needed because setMaxLength takes an int; it keeps typed names within the
    // session's text limit.
    e->setMaxLength(static_cast<int>(statelimits::maxTextLength));
    return e;
}

QComboBox *comboBox(const char *name, const QString &accessible, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setAccessibleName(accessible);
    return c;
}

QPushButton *pushButton(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QStringList entries(const QComboBox *c)
{
    // Collects the item texts in order, for comparison in offer.
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Fills a choice with the names unless it holds them already, so that a
// refresh keeps the operator's choice.
void offer(QComboBox *c, const QStringList &names)
{
    // The names are compared in full and in order, so any change of content or order refills the
    // choice, which drops the operator's current pick.
    if (entries(c) == names)
        return;
    c->clear();
    c->addItems(names);
}

} // namespace

// The window is a tool window and is not deleted on close: closing only hides it, so the actions
// that TeamControls registers on the key table stay alive, and so do its fields.
TeamWindow::TeamWindow(MatchSession &session, QWidget *parent) : QWidget(parent, Qt::Tool), session_(session)
{
    setObjectName(QStringLiteral("teamWindow"));
    setWindowTitle(tr("Team match"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);

    auto *drawRow = new QHBoxLayout;
    drawChoice = comboBox("teamDrawChoice", tr("Team match from the draw"), this);
    takeFromDraw = pushButton("takeTeamFromDraw", tr("Take from the draw"), this);
    drawHint = new QLabel(tr("A draw with a team column, imported in the Bout window, offers its team "
                             "matches here."),
                          this);
    drawHint->setObjectName(QStringLiteral("teamDrawHint"));
    drawHint->setWordWrap(true);
    drawRow->addWidget(drawChoice, 1);
    drawRow->addWidget(takeFromDraw);
    layout->addLayout(drawRow);
    layout->addWidget(drawHint);

    auto *matchBox = new QGroupBox(tr("Match"), this);
    auto *form = new QFormLayout(matchBox);
    kindChoice = comboBox("teamKind", tr("Kind of team"), matchBox);
    // Each item carries its bout count as data; the activated handler below copies it into
    // boutCount.
    const struct {
        TeamKind kind;
        QString text;
    } kinds[] = {{TeamKind::Men, tr("Men: 5 bouts")},
                 {TeamKind::Women, tr("Women: 3 bouts")},
                 {TeamKind::Mixed4, tr("Mixed: 4 bouts")},
                 {TeamKind::Mixed6, tr("Mixed: 6 bouts")}};
    for (const auto &k : kinds)
        kindChoice->addItem(k.text, teammatch::boutCount(k.kind));
    boutCount = new QSpinBox(matchBox);
    boutCount->setObjectName(QStringLiteral("teamBoutCount"));
    boutCount->setAccessibleName(tr("Number of bouts"));
    // The spin box cannot go below 1 or above teammatch::maxBouts, so resizeOrder never sees a
    // count outside that range.
    boutCount->setRange(1, teammatch::maxBouts);
    boutCount->setValue(teammatch::boutCount(TeamKind::Men));
    categoryChoice = comboBox("teamCategory", tr("Category"), matchBox);
    roundRobin = new QCheckBox(tr("Round robin: every bout is fought"), matchBox);
    roundRobin->setObjectName(QStringLiteral("teamRoundRobin"));
    form->addRow(tr("Kind"), kindChoice);
    form->addRow(tr("Bouts"), boutCount);
    form->addRow(tr("Category"), categoryChoice);
    form->addRow(roundRobin);
    layout->addWidget(matchBox);

    auto *teamsBox = new QGroupBox(tr("Teams"), this);
    auto *grid = new QGridLayout(teamsBox);
    akaTeam = lineEdit("akaTeam", tr("Aka team name"), teamsBox);
    akaClub = lineEdit("akaTeamClub", tr("Aka team club or country"), teamsBox);
    aoTeam = lineEdit("aoTeam", tr("Ao team name"), teamsBox);
    aoClub = lineEdit("aoTeamClub", tr("Ao team club or country"), teamsBox);
    akaFlag = new FlagMark(teamsBox);
    akaFlag->setObjectName(QStringLiteral("akaTeamFlag"));
    aoFlag = new FlagMark(teamsBox);
    aoFlag->setObjectName(QStringLiteral("aoTeamFlag"));
    for (QLineEdit *club : {akaClub, aoClub})
        club->setPlaceholderText(tr("club, or country code (JPN, FRA, ...)"));
    grid->addWidget(new QLabel(QStringLiteral("Aka"), teamsBox), 0, 0);
    grid->addWidget(akaTeam, 0, 1);
    grid->addWidget(akaClub, 0, 2);
    grid->addWidget(akaFlag, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ao"), teamsBox), 1, 0);
    grid->addWidget(aoTeam, 1, 1);
    grid->addWidget(aoClub, 1, 2);
    grid->addWidget(aoFlag, 1, 3);
    layout->addWidget(teamsBox);

    // The table always holds one row per bout followed by teammatch::maxReserves reserve rows;
    // setup and resizeOrder rely on that split.
    orderTable = new QTableWidget(0, 3, this);
    orderTable->setObjectName(QStringLiteral("teamOrder"));
    orderTable->setAccessibleName(tr("Fighting order"));
    orderTable->setHorizontalHeaderLabels({QStringLiteral("Aka"), QStringLiteral("Ao"), tr("Result")});
    orderTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    orderTable->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(orderTable, 1);

    auto *substituteRow = new QHBoxLayout;
    substituteChoice = comboBox("teamSubstituteChoice", tr("Substitute"), this);
    substituteButton = pushButton("teamSubstitute", tr("Substitute in the selected bout"), this);
    substituteRow->addWidget(new QLabel(tr("Reserve"), this));
    substituteRow->addWidget(substituteChoice, 1);
    substituteRow->addWidget(substituteButton);
    layout->addLayout(substituteRow);

    extraBox = new QGroupBox(tr("Extra bout"), this);
    extraBox->setObjectName(QStringLiteral("teamExtraBox"));
    auto *extraRow = new QHBoxLayout(extraBox);
    akaExtraChoice = comboBox("akaExtraFighter", tr("Aka fighter of the extra bout"), extraBox);
    aoExtraChoice = comboBox("aoExtraFighter", tr("Ao fighter of the extra bout"), extraBox);
    extraButton = pushButton("teamExtraBout", tr("Start the extra bout"), extraBox);
    extraRow->addWidget(akaExtraChoice, 1);
    extraRow->addWidget(aoExtraChoice, 1);
    extraRow->addWidget(extraButton);
    extraBox->setVisible(false);
    layout->addWidget(extraBox);

    scoreLabel = new QLabel(this);
    scoreLabel->setObjectName(QStringLiteral("teamScore"));
    scoreLabel->setWordWrap(true);
    problemsLabel = new QLabel(this);
    problemsLabel->setObjectName(QStringLiteral("teamProblems"));
    problemsLabel->setWordWrap(true);
    problemsLabel->setStyleSheet(QStringLiteral("QLabel { color: #C00000; }"));
    problemsLabel->setVisible(false);
    layout->addWidget(scoreLabel);
    layout->addWidget(problemsLabel);

    auto *buttons = new QHBoxLayout;
    startButton = pushButton("teamStart", tr("Start the team match"), this);
    nextButton = pushButton("teamNextBout", tr("Next bout"), this);
    endButton = pushButton("teamEnd", tr("Close the team match"), this);
    endButton->setToolTip(tr("Back to single bouts; the team match stays in the journal"));
    for (QPushButton *b : {startButton, nextButton, endButton})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    startAction = new QAction(tr("Start the team match"), this);
    startAction->setObjectName(QStringLiteral("teamStartAction"));
    extraAction = new QAction(tr("Start the extra bout"), this);
    extraAction->setObjectName(QStringLiteral("teamExtraBoutAction"));
    endAction = new QAction(tr("Close the team match"), this);
    endAction->setObjectName(QStringLiteral("teamEndAction"));
    connect(startAction, &QAction::triggered, this, &TeamWindow::start);
    connect(extraAction, &QAction::triggered, this, &TeamWindow::startExtraBout);
    connect(startButton, &QPushButton::clicked, this, &TeamWindow::start);
    connect(extraButton, &QPushButton::clicked, this, &TeamWindow::startExtraBout);
    connect(nextButton, &QPushButton::clicked, this, [this] { session_.nextTeamBout(); });
    // The button fires endAction instead of ending the match itself, so the button and the key
    // share one handler.
    connect(endButton, &QPushButton::clicked, endAction, &QAction::trigger);
    connect(endAction, &QAction::triggered, this, [this] { session_.endTeamMatch(); });
    connect(substituteButton, &QPushButton::clicked, this, &TeamWindow::substituteSelected);
    connect(takeFromDraw, &QPushButton::clicked, this, [this] {
        const int i = drawChoice->currentIndex();
        // The index is checked against drawMatches_ because an empty choice gives -1.
        if (i >= 0 && i < drawMatches_.size())
            setSetup(drawMatches_.at(i));
    });
    // activated fires only when the operator picks an item, not when code sets one. The new value
    // then reaches valueChanged, which resizes the order.
    connect(kindChoice, &QComboBox::activated, this,
            [this](int i) { boutCount->setValue(kindChoice->itemData(i).toInt()); });
    connect(boutCount, &QSpinBox::valueChanged, this, [this](int n) {
        // showLineups and showMatch set boutCount themselves while filling_ is set; without this
        // test the table would be rebuilt in the middle of their own fill.
        if (!filling_)
            resizeOrder(n);
    });
    connect(akaClub, &QLineEdit::textChanged, this,
            [this](const QString &t) { akaFlag->setCode(t.trimmed().toUpper()); });
    connect(aoClub, &QLineEdit::textChanged, this,
            [this](const QString &t) { aoFlag->setCode(t.trimmed().toUpper()); });
    connect(orderTable, &QTableWidget::currentCellChanged, this, &TeamWindow::refreshButtons);
    for (QComboBox *c : {akaExtraChoice, aoExtraChoice, substituteChoice})
        connect(c, &QComboBox::currentIndexChanged, this, &TeamWindow::refreshButtons);
    connect(&session_, &MatchSession::updated, this, [this] {
        // A hidden window skips the update; showEvent brings it up to date when it appears.
        if (isVisible())
            refresh();
    });
    connect(&session_, &MatchSession::boutChanged, this, [this] {
        if (isVisible())
            refreshDraw();
    });

    // With the Men kind as default this builds 5 bout rows plus the reserve rows before anything
    // is shown.
    resizeOrder(boutCount->value());
    refresh();
}

void TeamWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The categories may have changed in the Bout window meanwhile.
    const QString chosen = categoryChoice->currentData().toString();
    filling_ = true;
    categoryChoice->clear();
    categoryChoice->addItem(tr("(the match time as set)"), QString());
    for (const Category &c : session_.categoryList())
        categoryChoice->addItem(c.name + QStringLiteral("  ") + categories::timeText(c.seconds), c.name);
    // findData gives -1 when the remembered category is gone, and max turns that into the first
    // item, the match time as set.
    categoryChoice->setCurrentIndex(std::max(0, categoryChoice->findData(chosen)));
    filling_ = false;
    refreshDraw();
    refresh();
}

void TeamWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Its keys act on what the window shows; hidden, it shows nothing.
    for (QAction *a : {startAction, extraAction, endAction})
        a->setEnabled(false);
}

TeamSetup TeamWindow::setup() const
{
    TeamSetup s;
    s.aka.name = akaTeam->text().trimmed();
    s.aka.club = akaClub->text().trimmed();
    s.ao.name = aoTeam->text().trimmed();
    s.ao.club = aoClub->text().trimmed();
    s.boutCount = boutCount->value();
    s.roundRobin = roundRobin->isChecked();
    s.category = categoryChoice->currentData().toString();
    s.number = number_;
    s.label = label_;
    // Only the last teammatch::maxReserves rows count as reserves. Between resizeOrder and the
    // rebuild, this still matches the old row count while boutCount already holds the new one.
    const int reservesFrom = orderTable->rowCount() - teammatch::maxReserves;
    auto text = [this](int row, int column) {
        const QTableWidgetItem *item = orderTable->item(row, column);
        return item ? item->text().trimmed() : QString();
    };
    for (int row = 0; row < orderTable->rowCount(); ++row) {
        for (Side side : bothSides) {
            const QString name = text(row, side == Side::Aka ? AkaColumn : AoColumn);
            // Bout rows keep empty names, so each name stays at its bout's position, while empty
            // reserve rows are left out.
            if (row < s.boutCount)
                s.team(side).order << name;
            else if (row >= reservesFrom && !name.isEmpty())
                s.team(side).reserves << name;
        }
    }
    return s;
}

void TeamWindow::setSetup(const TeamSetup &setup)
{
    // A running team match keeps its lineups: a draw's setup is ignored until the match ends.
    if (session_.state().team.active)
        return;
    showLineups(setup);
    // Set after showLineups, which leaves number_ and label_ alone. The problem list belonged to
    // the earlier setup and is hidden.
    number_ = setup.number;
    label_ = setup.label;
    problemsLabel->setVisible(false);
    refreshButtons();
}

void TeamWindow::showLineups(const TeamSetup &s)
{
    filling_ = true;
    akaTeam->setText(s.aka.name);
    akaClub->setText(s.aka.club);
    aoTeam->setText(s.ao.name);
    aoClub->setText(s.ao.club);
    boutCount->setValue(s.boutCount);
    roundRobin->setChecked(s.roundRobin);
    // A category that the list does not hold, for example one named by the draw, is added so that
    // it can be shown as chosen.
    if (!s.category.isEmpty()) {
        if (categoryChoice->findData(s.category) < 0)
            categoryChoice->addItem(s.category, s.category);
        categoryChoice->setCurrentIndex(categoryChoice->findData(s.category));
    }
    const int bouts = s.boutCount;
    // The table is rebuilt from scratch; QStringList::value gives an empty name for a row past the
    // end of a list, so short lineups leave cells blank.
    orderTable->clearContents();
    orderTable->setRowCount(bouts + teammatch::maxReserves);
    QStringList rows;
    for (int i = 0; i < bouts; ++i)
        rows << tr("Bout %1").arg(i + 1);
    for (int i = 0; i < teammatch::maxReserves; ++i)
        rows << tr("Reserve %1").arg(i + 1);
    orderTable->setVerticalHeaderLabels(rows);
    for (int row = 0; row < orderTable->rowCount(); ++row) {
        for (Side side : bothSides) {
            const TeamLineup &team = s.team(side);
            const QString name = row < bouts ? team.order.value(row) : team.reserves.value(row - bouts);
            orderTable->setItem(row, side == Side::Aka ? AkaColumn : AoColumn, new QTableWidgetItem(name));
        }
        auto *result = new QTableWidgetItem;
        // Result cells are enabled only, so the operator cannot edit or select them.
        result->setFlags(Qt::ItemIsEnabled);
        orderTable->setItem(row, ResultColumn, result);
    }
    filling_ = false;
}

void TeamWindow::resizeOrder(int bouts)
{
    TeamSetup s = setup();
    // The rows of the order as they stood; the reserves keep theirs.
    const int before = orderTable->rowCount() - teammatch::maxReserves;
    // mid keeps only the names of the old bout rows, so a reserve row that setup read as a bout
    // never becomes one. Going from 5 to 3 bouts drops bouts 4 and 5; going from 5 to 6 leaves the
    // sixth bout empty.
    s.aka.order = s.aka.order.mid(0, std::max(0, before));
    s.ao.order = s.ao.order.mid(0, std::max(0, before));
    s.boutCount = bouts;
    showLineups(s);
}

void TeamWindow::lock(bool locked)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{akaTeam, akaClub, aoTeam, aoClub, kindChoice, boutCount,
                                          categoryChoice, roundRobin, drawChoice, takeFromDraw})
        w->setEnabled(!locked);
    // Editing is switched off while locked, but selection is not, so a bout cell can still be
    // chosen for a substitution.
    orderTable->setEditTriggers(locked
                                    ? QAbstractItemView::NoEditTriggers
                                    : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed);
}

QString TeamWindow::resultText(const TeamBout &b) const
{
    // For Aka winning 3:1 this gives "Aka 3:1" and appends " (how)" when b.how is set; a level
    // bout at 2:2 gives "Hikiwake 2:2". A bout with no result gives empty text, whatever its
    // points.
    const QString points = QString::number(b.akaPoints) + u':' + QString::number(b.aoPoints);
    if (b.result == u"hikiwake")
        return QStringLiteral("Hikiwake ") + points;
    if (b.result.isEmpty())
        return {};
    const QString side = b.result == u"aka" ? QStringLiteral("Aka") : QStringLiteral("Ao");
    return side + u' ' + points + (b.how.isEmpty() ? QString() : QStringLiteral(" (") + b.how + u')');
}

void TeamWindow::showMatch(const TeamState &t)
{
    lock(true);
    filling_ = true;
    akaTeam->setText(t.akaTeam);
    akaClub->setText(t.akaClub);
    aoTeam->setText(t.aoTeam);
    aoClub->setText(t.aoClub);
    boutCount->setValue(t.boutCount);
    roundRobin->setChecked(t.roundRobin);
    // The rows come from the bouts the state holds, which can include an extra bout, not from the
    // form's bout count.
    const int bouts = static_cast<int>(t.bouts.size());
    orderTable->clearContents();
    orderTable->setRowCount(bouts + teammatch::maxReserves);
    QStringList rows;
    for (int i = 0; i < bouts; ++i)
        rows << (teammatch::isExtraBout(t, i) ? tr("Extra bout") : tr("Bout %1").arg(i + 1));
    for (int i = 0; i < teammatch::maxReserves; ++i)
        rows << tr("Reserve %1").arg(i + 1);
    orderTable->setVerticalHeaderLabels(rows);
    for (int row = 0; row < orderTable->rowCount(); ++row) {
        QStringList cells;
        if (row < bouts) {
            const TeamBout &b = t.bouts.at(row);
            cells = {b.akaName, b.aoName,
                     row == t.boutIndex && b.result.isEmpty() ? tr("on the mat") : resultText(b)};
        } else {
            cells = {t.akaReserves.value(row - bouts), t.aoReserves.value(row - bouts), QString()};
        }
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Cells are selectable but not editable, so selectedBout can read the current cell.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (row == t.boutIndex) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            orderTable->setItem(row, column, item);
        }
    }
    filling_ = false;
}

void TeamWindow::refresh()
{
    const TeamState &t = session_.state().team;
    // The table is rebuilt only when the state differs from the one last shown, or on the first
    // call, so the operator's selected cell survives updates that change nothing.
    if (t.active && (!anyShown_ || !(t == shown_))) {
        showMatch(t);
    } else if (!t.active && (!anyShown_ || shown_.active)) {
        // Back to the form, with the lineups the match ended with.
        lock(false);
        // After a match ends, the form takes back the lineups that showMatch put in the table; the
        // draw's number and label are dropped with the match.
        showLineups(setup());
        number_.clear();
        label_.clear();
    }
    shown_ = t;
    anyShown_ = true;

    QString text;
    if (t.active) {
        const int bout = t.boutIndex + 1;
        const QString score = tr("victories %1:%2, points %3:%4")
                                  .arg(t.akaVictories)
                                  .arg(t.aoVictories)
                                  .arg(t.akaPoints)
                                  .arg(t.aoPoints);
        // At boutIndex 2 of 5, with victories 1:1 and points 4:3, this reads "Bout 3/5; victories
        // 1:1, points 4:3".
        text = teammatch::isExtraBout(t, t.boutIndex)
                   ? tr("Extra bout; %1").arg(score)
                   : tr("Bout %1/%2; %3").arg(bout).arg(t.boutCount).arg(score);
        // Any winner other than "aka" picks the Ao team's name; it is used only in the decided and
        // over branches.
        const QString winner = t.winner == u"aka" ? t.akaTeam : t.aoTeam;
        if (t.stage == u"decided")
            text += u'\n' + tr("Match decided: %1 wins; the bouts left are not fought.").arg(winner);
        else if (t.stage == u"over" && !t.winner.isEmpty())
            text += u'\n' + tr("Match over: %1 wins.").arg(winner);
        else if (t.stage == u"over")
            text += u'\n' + tr("Match over: level.");
        else if (teammatch::extraBoutDue(t))
            text +=
                u'\n' + tr("Level on victories and points: each team chooses a fighter for the extra bout.");
    }
    scoreLabel->setText(text);
    refreshButtons();
}

void TeamWindow::refreshDraw()
{
    drawMatches_ = teammatch::fromDraw(session_.draw());
    QStringList labels;
    for (const TeamSetup &s : drawMatches_)
        labels << tr("%1: %2 - %3, %4 bouts").arg(s.label, s.aka.name, s.ao.name).arg(s.boutCount);
    // offer leaves the choice as it was when the draw's matches are unchanged; the hint shows only
    // when there are none.
    offer(drawChoice, labels);
    const bool any = !drawMatches_.isEmpty();
    drawChoice->setVisible(any);
    takeFromDraw->setVisible(any);
    drawHint->setVisible(!any);
}

bool TeamWindow::selectedBout(int &index, Side &side) const
{
    const int row = orderTable->currentRow();
    const int column = orderTable->currentColumn();
    // Rows from shown_.boutCount on, which are extra-bout or reserve rows, and the result column
    // give no bout to substitute in.
    if (row < 0 || row >= shown_.boutCount || (column != AkaColumn && column != AoColumn))
        return false;
    index = row;
    side = column == AkaColumn ? Side::Aka : Side::Ao;
    return true;
}

void TeamWindow::refreshButtons()
{
    // While the table is being filled it is half built, so nothing here reads it.
    if (filling_)
        return;
    const TeamState &t = session_.state().team;
    startButton->setEnabled(!t.active);
    // The buttons follow the match state alone; the actions behind the keys also need the window
    // to be visible.
    startAction->setEnabled(!t.active && isVisible());
    nextButton->setEnabled(teammatch::canMoveOn(t));
    endButton->setEnabled(t.active);
    // Its key acts only while the window shows which match it closes.
    endAction->setEnabled(t.active && isVisible());

    const bool due = teammatch::extraBoutDue(t);
    extraBox->setVisible(due);
    if (due) {
        offer(akaExtraChoice, teammatch::members(t, Side::Aka));
        offer(aoExtraChoice, teammatch::members(t, Side::Ao));
    }
    // Checked even when no extra bout is due, but then due already keeps both controls off.
    const bool chosen = akaExtraChoice->currentIndex() >= 0 && aoExtraChoice->currentIndex() >= 0;
    extraButton->setEnabled(due && chosen);
    extraAction->setEnabled(due && chosen && isVisible());

    int index = -1;
    Side side = Side::Aka;
    const bool selected =
        t.active && selectedBout(index, side) && teammatch::canSubstitute(t, index, session_.boutBegun());
    // With no valid selection the reserve choice is emptied, so a pick cannot carry over to
    // another bout or side.
    offer(substituteChoice, selected ? (side == Side::Aka ? t.akaReserves : t.aoReserves) : QStringList{});
    substituteChoice->setEnabled(selected);
    substituteButton->setEnabled(selected && substituteChoice->currentIndex() >= 0);
}

void TeamWindow::start()
{
    // Problems are shown, or an old list is hidden; the match starts only when none are found.
    const QStringList problems = teammatch::problems(setup());
    problemsLabel->setText(problems.join(u'\n'));
    problemsLabel->setVisible(!problems.isEmpty());
    if (problems.isEmpty())
        session_.startTeamMatch(setup());
}

void TeamWindow::startExtraBout()
{
    // The names are taken as the choices show them; the button and its action are enabled only
    // when both sides have one.
    session_.startExtraBout(akaExtraChoice->currentText(), aoExtraChoice->currentText());
}

void TeamWindow::substituteSelected()
{
    int index = -1;
    Side side = Side::Aka;
    // The selection is checked again here, because the table's current cell may have moved since
    // the buttons were last set.
    if (selectedBout(index, side))
        session_.substitute(side, index, substituteChoice->currentText());
}
