// SPDX-License-Identifier: GPL-3.0-or-later
// The bouts of a tournament day on the control window: the Bout window, the
// items "Next bout" and "Decision", the operator's categories kept in the
// preferences, and the end of a bout on the scoreboard. None of it shows
// until the operator uses it.

#include "app/boutwindow.h"
#include "app/preferences.h"
#include "app/shortcuts.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "match/teammatch.h"
#include "widgets/controls.h"
#include "widgets/palette.h"

#include <QAction>
#include <QMenu>

namespace {

const QString categoriesKey = QStringLiteral("bouts/categories");
const QString startCategoryKey = QStringLiteral("bouts/startCategory");

} // namespace

void Vurodo::buildBoutActions()
{
    QMenu *menu = matchMenu();
    // Their keys come from the operator's key table, which can change them.
    auto item = [this, menu](const char *name, const QString &caption, const QString &keyId,
                             const QString &tip) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        shortcuts().registerAction(keyId, a);
        a->setToolTip(tip + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) + u')');
        return a;
    };
    boutAction = item("boutWindow", tr("Bout..."), QStringLiteral("bout.window"),
                      tr("Names, categories and the draw"));
    nextBoutAction = item("nextBout", tr("Next bout"), QStringLiteral("bout.next"),
                          tr("Load the next bout of the draw and reset the match"));
    QMenu *decisionMenu = menu->addMenu(tr("Decision"));
    decisionMenu->setObjectName(QStringLiteral("decisionMenu"));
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

    connect(boutAction, &QAction::triggered, this, [this] {
        BoutWindow *w = boutWindow();
        w->show();
        w->raise();
    });
    connect(nextBoutAction, &QAction::triggered, session_, &MatchSession::nextBout);
    connect(hanteiAkaAction, &QAction::triggered, this,
            [this] { session_->decide(Decision::Hantei, Side::Aka); });
    connect(hanteiAoAction, &QAction::triggered, this,
            [this] { session_->decide(Decision::Hantei, Side::Ao); });
    connect(hikiwakeAction, &QAction::triggered, this, [this] { session_->decide(Decision::Hikiwake); });
    // Nothing to decide or to load until a match or a draw says so.
    for (QAction *a : {nextBoutAction, hanteiAkaAction, hanteiAoAction, hikiwakeAction})
        a->setEnabled(false);
}

void Vurodo::loadBoutPreferences()
{
    if (!services_.preferences)
        return;
    Preferences &p = *services_.preferences;
    if (p.contains(categoriesKey))
        session_->setCategoryList(categories::fromLines(p.value(categoriesKey).toStringList()));
    // The design's 1:30 stands unless the operator chose a category for
    // the start.
    startCategory_ = p.value(startCategoryKey).toString();
    if (!startCategory_.isEmpty())
        session_->applyCategoryTime(startCategory_);
}

void Vurodo::setCategoryList(const QList<Category> &list)
{
    session_->setCategoryList(list);
    if (services_.preferences)
        services_.preferences->setValue(categoriesKey, categories::toLines(list));
}

void Vurodo::setStartCategory(const QString &name)
{
    startCategory_ = name;
    if (!services_.preferences)
        return;
    if (name.isEmpty())
        services_.preferences->remove(startCategoryKey);
    else
        services_.preferences->setValue(startCategoryKey, name);
}

BoutWindow *Vurodo::boutWindow()
{
    if (!boutWindow_) {
        boutWindow_ = new BoutWindow(*this, services_.dialogs);
        // It stays open during the match.
        shareMatchKeys(boutWindow_);
    }
    return boutWindow_;
}

// "Hantei" with the winner's name, or "Hikiwake", below the clock; after
// any other end the winner's name while the score blinks, until the next
// bout or until a change of score takes it back.
void Vurodo::showBoutResult(kubord &board, const MatchState &s)
{
    QString text;
    QColor back;
    const bool aka = s.side(Side::Aka).winner;
    const bool ao = s.side(Side::Ao).winner;
    const Decision decision = decisionFromKey(s.decision);
    const std::optional<Side> decided = session_->decisionWinner();
    if (decision == Decision::Hikiwake) {
        text = QStringLiteral("Hikiwake");
        back = Qt::black;
    } else if (decision == Decision::Hantei && decided) {
        const QString name = s.side(*decided).name;
        text = name.isEmpty() ? QStringLiteral("Hantei") : QStringLiteral("Hantei  ") + name;
        back = palette::side(*decided);
    } else if (aka != ao && !s.side(aka ? Side::Aka : Side::Ao).name.isEmpty()) {
        const Side winner = aka ? Side::Aka : Side::Ao;
        text = s.side(winner).name;
        back = palette::side(winner);
    }
    if (board.resultCaption->text() == text && board.resultCaption->backColor() == back)
        return;
    board.showResult(text, back);
}

void Vurodo::refreshBoutControls()
{
    if (!hanteiAkaAction)
        return;
    const bool open = session_->decisionOpen();
    hanteiAkaAction->setEnabled(open && session_->decisionAllowed(Decision::Hantei));
    hanteiAoAction->setEnabled(open && session_->decisionAllowed(Decision::Hantei));
    // Under the WKF rules only a bout that allows a draw may end level.
    hikiwakeAction->setEnabled(open && session_->decisionAllowed(Decision::Hikiwake) &&
                               session_->hikiwakeAllowed());
    // Within a team match the next bout is the fighting order's.
    const TeamState &team = session_->state().team;
    nextBoutAction->setEnabled(team.active ? teammatch::canMoveOn(team)
                                           : session_->drawRow() + 1 < session_->draw().size());
    // The hint in the corner is for an official who runs bouts here; a
    // window used as the design has it stays as it was.
    const BoutCard &card = session_->boutCard();
    const bool offered = open && (card.hasNames() || !card.category.isEmpty() || !session_->draw().isEmpty());
    // The decision once given, in the control window as on the board.
    const Decision decision = decisionFromKey(session_->state().decision);
    const std::optional<Side> decided = session_->decisionWinner();
    QString given;
    if (decision == Decision::Hikiwake)
        given = QStringLiteral("Hikiwake");
    else if (decision == Decision::Hantei && decided)
        given = *decided == Side::Aka ? QStringLiteral("Hantei Aka") : QStringLiteral("Hantei Ao");
    if (offered != decisionOffered_ || given != decisionGiven_) {
        decisionOffered_ = offered;
        decisionGiven_ = given;
        updateStatusCorner();
    }
}
