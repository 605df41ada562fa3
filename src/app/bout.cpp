// The bouts of a tournament day: who fights (names on both windows), how
// long (categories), in which order (the draw) and how a level bout ends
// (the decision). None of it shows until the operator uses it.

#include "app/boutwindow.h"
#include "app/controls.h"
#include "app/palette.h"
#include "app/preferences.h"
#include "app/shortcuts.h"
#include "match/textnumber.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "timing/clockdigits.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {

// Preference key for the operator's category list, stored as text lines; startCategoryKey holds
// the one category name whose time is loaded at start, and without it the design's time stands.
const QString categoriesKey = QStringLiteral("bouts/categories");
const QString startCategoryKey = QStringLiteral("bouts/startCategory");

// Gives "Aka" for Side::Aka and "Ao" for any other side; boutResult uses it to build the text of a
// result in the draw.
QString sideWord(Side s)
{
    return s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

// Name and club as one text. A name "Sato" with club "JPN" gives "Sato (JPN)". A club without a
// name gives the club alone, and a name without a club gives the name alone, which may be empty.
QString competitorText(const Competitor &c)
{
    if (c.club.isEmpty())
        return c.name;
    return c.name.isEmpty() ? c.club : c.name + QStringLiteral(" (") + c.club + u')';
}

} // namespace

// Every item goes into the match menu through item; the three decisions are then moved into a
// submenu. All but the Bout window item start disabled, and refreshBoutControls enables them once
// a draw or a level end allows it.
void Vurodo::buildBoutActions()
{
    QMenu *menu = matchMenu();
    // Their keys come from the operator's key table, which can change them.
    auto item = [this, menu](const char *name, const QString &caption, const QString &keyId,
                             const QString &tip) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        shortcuts().registerAction(keyId, a);
        // The tip shows the key sequence registered for the action at this point.
        a->setToolTip(tip + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) + u')');
        return a;
    };
    boutAction = item("boutWindow", tr("Bout..."), QStringLiteral("bout.window"),
                      tr("Names, categories and the draw"));
    nextBoutAction = item("nextBout", tr("Next bout"), QStringLiteral("bout.next"),
                          tr("Load the next bout of the draw and reset the match"));
    QMenu *decisionMenu = menu->addMenu(tr("Decision"));
    decisionMenu->setObjectName(QStringLiteral("decisionMenu"));
    // Builds through item, so a decision gets the same name, key registration and tip as a
    // top-level item; it is then taken out of the match menu and put into the Decision submenu.
    auto decisionItem = [&](const char *name, const QString &caption, const QString &keyId,
                            const QString &tip) {
        QAction *a = item(name, caption, keyId, tip);
        menu->removeAction(a);
        decisionMenu->addAction(a);
        return a;
    };
    hanteiAkaAction = decisionItem("hanteiAka", tr("Hantei: Aka wins"), QStringLiteral("decision.hanteiAka"),
                                   tr("Level at time-up: the judges give the bout to Aka"));
    hanteiAoAction = decisionItem("hanteiAo", tr("Hantei: Ao wins"), QStringLiteral("decision.hanteiAo"),
                                  tr("Level at time-up: the judges give the bout to Ao"));
    hikiwakeAction = decisionItem("hikiwake", tr("Hikiwake (draw)"), QStringLiteral("decision.hikiwake"),
                                  tr("Level at time-up: the bout is a draw"));
    menu->setToolTipsVisible(true);
    decisionMenu->setToolTipsVisible(true);

    // The Bout window is created on first use; later triggers show the same window again and bring
    // it to the front.
    connect(boutAction, &QAction::triggered, this, [this] {
        BoutWindow *w = boutWindow();
        w->show();
        w->raise();
    });
    connect(nextBoutAction, &QAction::triggered, this, &Vurodo::nextBout);
    connect(hanteiAkaAction, &QAction::triggered, this, [this] { decide(Decision::Hantei, Side::Aka); });
    connect(hanteiAoAction, &QAction::triggered, this, [this] { decide(Decision::Hantei, Side::Ao); });
    connect(hikiwakeAction, &QAction::triggered, this, [this] { decide(Decision::Hikiwake); });
    // Nothing to decide or to load until a match or a draw says so.
    for (QAction *a : {nextBoutAction, hanteiAkaAction, hanteiAoAction, hikiwakeAction})
        a->setEnabled(false);
}

// Starts from the WKF categories. Only a list that is stored in the preferences replaces them, and
// with no preferences service both the defaults and the design's time stand.
void Vurodo::loadBoutPreferences()
{
    categories_ = categories::wkf();
    if (!services_.preferences)
        return;
    Preferences &p = *services_.preferences;
    if (p.contains(categoriesKey))
        categories_ = categories::fromLines(p.value(categoriesKey).toStringList());
    // The design's 1:30 stands unless the operator chose a category for
    // the start.
    startCategory_ = p.value(startCategoryKey).toString();
    // applyCategoryTime gives false if the stored name is no longer in the list; the name is still
    // kept in startCategory_.
    if (!startCategory_.isEmpty())
        applyCategoryTime(startCategory_);
}

// Replaces the list in memory and stores it as lines. It changes neither the start category nor
// the time entries.
void Vurodo::setCategoryList(const QList<Category> &list)
{
    categories_ = list;
    if (services_.preferences)
        services_.preferences->setValue(categoriesKey, categories::toLines(list));
}

void Vurodo::setStartCategory(const QString &name)
{
    startCategory_ = name;
    if (!services_.preferences)
        return;
    // An empty name removes the key, so the next start keeps the design's time and does not look
    // up an empty category.
    if (name.isEmpty())
        services_.preferences->remove(startCategoryKey);
    else
        services_.preferences->setValue(startCategoryKey, name);
}

// Looks the name up in categories_ and writes its seconds into Text5 and Text6 through
// minutesEntry and secondsEntry. An unknown name returns false and leaves both entries as they
// were.
bool Vurodo::applyCategoryTime(const QString &category)
{
    const std::optional<Category> c = categories::find(categories_, category);
    if (!c)
        return false;
    Text5->setText(categories::minutesEntry(c->seconds));
    Text6->setText(categories::secondsEntry(c->seconds));
    return true;
}

// The window's parent is this control window, and closing it only hides it, so the one instance is
// reused every time.
BoutWindow *Vurodo::boutWindow()
{
    if (!boutWindow_)
        boutWindow_ = new BoutWindow(*this, services_.dialogs);
    return boutWindow_;
}

void Vurodo::setBoutCard(const BoutCard &card)
{
    // An equal card returns here, so no redraw or boutChanged signal follows.
    if (card == bout_)
        return;
    bout_ = card;
    showBoutCard();
    showBoutResult();
    emit boutChanged();
}

// The operator's path to a new card goes through act with a NamesSet action; an unchanged card
// returns first and makes no action.
void Vurodo::enterBoutCard(const BoutCard &card)
{
    if (card == bout_)
        return;
    act({Action::NamesSet}, [&] { setBoutCard(card); });
}

void Vurodo::showBoutCard()
{
    // The title is rebuilt from title() each time, so names from an earlier bout never pile up.
    QString t = title();
    if (bout_.hasNames()) {
        t += QStringLiteral(" \u2014 Aka: ") + competitorText(bout_.competitor(Side::Aka)) +
             QStringLiteral(" | Ao: ") + competitorText(bout_.competitor(Side::Ao));
    }
    setWindowTitle(t);
    // A board that is not there gets the names when it is opened.
    if (scoreboard_)
        scoreboard_->showCompetitors(bout_);
}

// A decision can be given only when none has been given yet, none of Timer1, Timer3 and Timer4 is
// running, the clock reads zero, neither senshu box is at 1, and the leading numbers of both
// scores are equal. Scores "3" and "3" open it; "4" and "3" do not.
bool Vurodo::decisionOpen() const
{
    if (decision_ != Decision::None || Timer1->isActive() || Timer3->isActive() || Timer4->isActive())
        return false;
    if (!readClock().isZero())
        return false;
    if (senshuBox(Side::Aka)->value() == 1 || senshuBox(Side::Ao)->value() == 1)
        return false;
    return leadingInt(scr->text()) == leadingInt(scb->text());
}

void Vurodo::decide(Decision d, std::optional<Side> winner)
{
    // Hantei needs a winner and Hikiwake must have none. A mismatched call, such as Hikiwake with
    // a side, is ignored, as is None.
    if (d == Decision::None || !decisionOpen() || (d == Decision::Hantei) != winner.has_value())
        return;
    // The third field is 1 for Hantei and 2 for Hikiwake.
    act({Action::Decision, winner, d == Decision::Hantei ? 1 : 2}, [&] {
        decision_ = d;
        decisionWinner_ = winner;
        // Only a Hantei has a winner whose blink timer is started.
        if (winner)
            enable(blinkTimer(*winner));
    });
}

void Vurodo::clearDecision()
{
    // Returning when there is nothing to clear saves a redraw of the board.
    if (decision_ == Decision::None)
        return;
    decision_ = Decision::None;
    decisionWinner_.reset();
    showBoutResult();
}

// Rebuilds the card from a match state while keeping the current card's other fields. The decision
// is set directly, not through act. If both sides are flagged as winner, the side that comes later
// in bothSides is kept.
void Vurodo::applyBoutState(const MatchState &state)
{
    BoutCard card = bout_;
    card.number = state.bout;
    card.category = state.category;
    for (Side s : bothSides)
        card.competitor(s) = {state.side(s).name, state.side(s).club};
    setBoutCard(card);
    // setBoutCard has already drawn the result with the old decision, or returned early on an
    // equal card; refreshBoutControls below draws it again with this one.
    decision_ = decisionFromKey(state.decision);
    decisionWinner_.reset();
    if (decision_ == Decision::Hantei) {
        for (Side s : bothSides) {
            if (state.side(s).winner)
                decisionWinner_ = s;
        }
    }
    refreshBoutControls();
}

// The text kept in the draw for a bout. Scores "2" and "0" with only Timer3 running give "Aka
// 2:0"; a hikiwake at 1:1 gives "Hikiwake 1:1". With both timers or neither running and no
// decision, the text is empty.
QString Vurodo::boutResult() const
{
    const QString score = scr->text() + u':' + scb->text();
    if (decision_ == Decision::Hikiwake)
        return QStringLiteral("Hikiwake ") + score;
    if (decision_ == Decision::Hantei && decisionWinner_)
        return QStringLiteral("Hantei ") + sideWord(*decisionWinner_) + u' ' + score;
    const bool aka = Timer3->isActive();
    const bool ao = Timer4->isActive();
    if (aka != ao)
        return sideWord(aka ? Side::Aka : Side::Ao) + u' ' + score;
    return {};
}

void Vurodo::setDraw(const QList<DrawRow> &rows)
{
    // One empty result per row, and no current row, so Next bout loads row 0.
    draw_ = rows;
    drawResults_ = QStringList(rows.size(), QString());
    drawRow_ = -1;
    refreshBoutControls();
    emit boutChanged();
}

void Vurodo::loadBout(int row)
{
    // A row outside the draw is ignored. act receives the row counted from 1.
    if (row < 0 || row >= draw_.size())
        return;
    act({Action::NextBout, std::nullopt, row + 1}, [&] {
        // The result of the bout being left is stored first. An empty result keeps whatever that
        // row held before.
        if (drawRow_ >= 0 && drawRow_ < drawResults_.size()) {
            const QString result = boutResult();
            if (!result.isEmpty())
                drawResults_[drawRow_] = result;
        }
        drawRow_ = row;
        const BoutCard &card = draw_.at(row).card;
        // The time entries get the new category's time, and bout_ is set directly rather than
        // through setBoutCard, before reset() runs; boutChanged is then emitted once, after act.
        applyCategoryTime(card.category);
        bout_ = card;
        showBoutCard();
        reset();
    });
    emit boutChanged();
}

void Vurodo::nextBout()
{
    // From -1 this loads row 0; past the last row loadBout ignores it.
    loadBout(drawRow_ + 1);
}

// A given decision comes first. Otherwise a lone running Timer3 (Aka) or Timer4 (Ao) shows that
// side's name if it has one. In every other case the text stays empty and the colour invalid,
// which clears the caption.
void Vurodo::showBoutResult()
{
    QString text;
    QColor back;
    std::optional<Side> winner;
    if (Timer3->isActive() != Timer4->isActive())
        winner = Timer3->isActive() ? Side::Aka : Side::Ao;
    if (decision_ == Decision::Hikiwake) {
        text = QStringLiteral("Hikiwake");
        back = Qt::black;
    } else if (decision_ == Decision::Hantei && decisionWinner_) {
        const QString name = bout_.competitor(*decisionWinner_).name;
        text = name.isEmpty() ? QStringLiteral("Hantei") : QStringLiteral("Hantei  ") + name;
        back = palette::side(*decisionWinner_);
    } else if (winner && !bout_.competitor(*winner).name.isEmpty()) {
        // Any other end shows the winner's name while the score blinks:
        // until the next bout, or until a change of score takes it back.
        text = bout_.competitor(*winner).name;
        back = palette::side(*winner);
    }
    if (!scoreboard_)
        return;
    // Nothing is sent to the board when the caption already shows this text and colour.
    if (scoreboard_->resultCaption->text() == text && scoreboard_->resultCaption->backColor() == back)
        return;
    scoreboard_->showResult(text, back);
}

void Vurodo::refreshBoutControls()
{
    // Called before buildBoutActions has made the actions, this does nothing.
    if (!hanteiAkaAction)
        return;
    const bool open = decisionOpen();
    for (QAction *a : {hanteiAkaAction, hanteiAoAction, hikiwakeAction})
        a->setEnabled(open);
    // Enabled while a row follows the current one; with no current row (-1) and a draw of at least
    // one row, that means row 0.
    nextBoutAction->setEnabled(drawRow_ + 1 < draw_.size());
    showBoutResult();
    // The hint in the corner is for an official who runs bouts here; a
    // window used as the design has it stays as it was.
    const bool offered = open && (bout_.hasNames() || !bout_.category.isEmpty() || !draw_.isEmpty());
    // The status corner is redrawn only when the offer changes.
    if (offered != decisionOffered_) {
        decisionOffered_ = offered;
        updateStatusCorner();
    }
}
