// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boutwindow.h"

#include "app/dialogs.h"
#include "app/drawlistmodel.h"
#include "app/vurodo.h"
#include "match/statelimits.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The object name lets the entry be found by name.
QLineEdit *lineEdit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPushButton *pushButton(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// Builds three groups: the card on the mat, the draw and the categories. The window follows the
// session through its boutChanged and stateChanged signals, and it is a tool window whose parent
// is the control window.
BoutWindow::BoutWindow(Vurodo &control, Dialogs *dialogs)
    : QWidget(&control, Qt::Tool), control_(control), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("boutWindow"));
    setWindowTitle(tr("Bout"));
    // Closing only hides the window, so the entries, the draw view and the window's geometry are
    // kept for the next time it opens.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A click on the window's background takes the keys away from a name
    // entry, back to the match.
    setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(this);

    auto *bout = new QGroupBox(tr("On the mat"), this);
    auto *form = new QFormLayout(bout);
    boutNumber = lineEdit("boutNumber", bout);
    categoryChoice = new QComboBox(bout);
    categoryChoice->setObjectName(QStringLiteral("categoryChoice"));
    akaName = lineEdit("akaName", bout);
    akaClub = lineEdit("akaClub", bout);
    aoName = lineEdit("aoName", bout);
    aoClub = lineEdit("aoClub", bout);
    for (QLineEdit *club : {akaClub, aoClub})
        club->setPlaceholderText(tr("club, or country code (JPN, FRA, ...)"));
    for (QLineEdit *e : {boutNumber, akaName, akaClub, aoName, aoClub})
        e->setMaxLength(static_cast<int>(statelimits::maxTextLength));
    // Each side's name and club on one line, so that the draw below keeps
    // the height of a small screen.
    auto pair = [bout](QLineEdit *left, const QString &caption, QWidget *right) {
        auto *line = new QHBoxLayout;
        line->addWidget(left, 3);
        line->addWidget(new QLabel(caption, bout));
        line->addWidget(right, 2);
        return line;
    };
    form->addRow(tr("Bout"), pair(boutNumber, tr("Category"), categoryChoice));
    form->addRow(tr("Aka name"), pair(akaName, tr("Aka club/country"), akaClub));
    form->addRow(tr("Ao name"), pair(aoName, tr("Ao club/country"), aoClub));
    auto *nameButtons = new QHBoxLayout;
    applyNames = pushButton("applyNames", tr("Show"), bout);
    applyNames->setToolTip(tr("Show the names on both windows and load the category's time "
                              "into the match time entries"));
    clearNames = pushButton("clearNames", tr("Clear"), bout);
    nameButtons->addWidget(applyNames);
    nameButtons->addWidget(clearNames);
    form->addRow(nameButtons);
    layout->addWidget(bout);

    auto *drawBox = new QGroupBox(tr("Draw"), this);
    auto *drawLayout = new QVBoxLayout(drawBox);
    drawList = new QTableView(drawBox);
    drawList->setObjectName(QStringLiteral("drawList"));
    drawModel = new DrawListModel(drawList);
    drawList->setModel(drawModel);
    // Every row is one line high, so that the view never measures a row's
    // text to lay the list out.
    drawList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    drawList->setWordWrap(false);
    drawList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    drawList->setSelectionBehavior(QAbstractItemView::SelectRows);
    drawList->setSelectionMode(QAbstractItemView::SingleSelection);
    drawList->horizontalHeader()->setStretchLastSection(true);
    drawErrors = new QLabel(drawBox);
    drawErrors->setObjectName(QStringLiteral("drawErrors"));
    drawErrors->setWordWrap(true);
    drawErrors->setStyleSheet(QStringLiteral("QLabel { color: #C00000; }"));
    drawErrors->setVisible(false);
    auto *drawButtons = new QHBoxLayout;
    importButton = pushButton("importDraw", tr("Import draw..."), drawBox);
    loadButton = pushButton("loadBout", tr("Load selected bout"), drawBox);
    nextButton = pushButton("nextBoutButton", tr("Next bout"), drawBox);
    // The tip is copied once, from the action's tip as it reads at this point.
    nextButton->setToolTip(control_.nextBoutAction->toolTip());
    for (QPushButton *b : {importButton, loadButton, nextButton})
        drawButtons->addWidget(b);
    drawLayout->addWidget(drawList);
    drawLayout->addWidget(drawErrors);
    drawLayout->addLayout(drawButtons);
    layout->addWidget(drawBox, 1);

    auto *catBox = new QGroupBox(tr("Categories"), this);
    auto *catLayout = new QVBoxLayout(catBox);
    categoryTable = new QTableWidget(0, 2, catBox);
    categoryTable->setObjectName(QStringLiteral("categoryTable"));
    categoryTable->setHorizontalHeaderLabels({tr("Category"), tr("Match time")});
    categoryTable->horizontalHeader()->setStretchLastSection(true);
    // A few categories in sight; the draw takes the rest of the height.
    categoryTable->setMaximumHeight(categoryTable->horizontalHeader()->sizeHint().height() +
                                    3 * categoryTable->verticalHeader()->defaultSectionSize() +
                                    2 * categoryTable->frameWidth());
    auto *catButtons = new QHBoxLayout;
    addCategory = pushButton("addCategory", tr("Add"), catBox);
    removeCategory = pushButton("removeCategory", tr("Remove"), catBox);
    startCategory = new QComboBox(catBox);
    startCategory->setObjectName(QStringLiteral("startCategory"));
    startCategory->setToolTip(tr("The category whose time the program loads when it starts"));
    catButtons->addWidget(addCategory);
    catButtons->addWidget(removeCategory);
    catButtons->addWidget(new QLabel(tr("At start-up:"), catBox));
    catButtons->addWidget(startCategory, 1);
    catLayout->addWidget(categoryTable);
    catLayout->addLayout(catButtons);
    layout->addWidget(catBox);

    connect(applyNames, &QPushButton::clicked, this, &BoutWindow::takeNames);
    // Clears every entry, sets the category to the blank item at index 0, then sends the emptied
    // card through takeNames.
    connect(clearNames, &QPushButton::clicked, this, [this] {
        for (QLineEdit *e : {boutNumber, akaName, akaClub, aoName, aoClub})
            e->clear();
        categoryChoice->setCurrentIndex(0);
        takeNames();
    });
    connect(importButton, &QPushButton::clicked, this, [this] {
        // Without a dialogs service the button does nothing.
        if (!dialogs_)
            return;
        const std::optional<QString> path =
            dialogs_->openFile(this, tr("Import draw"), {}, tr("Draw (*.csv *.txt)"), {});
        if (path)
            importDraw(*path);
    });
    connect(loadButton, &QPushButton::clicked, this, [this] {
        const QModelIndex current = drawList->currentIndex();
        // With no current row nothing is loaded.
        if (current.isValid())
            control_.session().loadBout(current.row());
    });
    connect(drawList, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { control_.session().loadBout(index.row()); });
    // The button triggers the menu action, and a disabled QAction ignores trigger(), so the button
    // follows the action's enabled state.
    connect(nextButton, &QPushButton::clicked, control_.nextBoutAction, &QAction::trigger);
    connect(addCategory, &QPushButton::clicked, this, [this] {
        QList<Category> list = control_.categoryList();
        // A new row is named "Category N", N being the new count, with 90 seconds. The table is
        // filled again afterwards because setCategoryList does not touch it.
        list.append({tr("Category %1").arg(list.size() + 1), 90});
        control_.setCategoryList(list);
        showCategories();
    });
    connect(removeCategory, &QPushButton::clicked, this, [this] {
        QList<Category> list = control_.categoryList();
        const int row = categoryTable->currentRow();
        // Needs a selected row, and the last remaining category is never removed.
        if (row < 0 || row >= list.size() || list.size() <= 1)
            return;
        list.removeAt(row);
        control_.setCategoryList(list);
        showCategories();
    });
    connect(categoryTable, &QTableWidget::itemChanged, this, [this] {
        // showCategories fills the table with filling_ set, so its own itemChanged signals do not
        // store a half-filled table.
        if (!filling_)
            storeCategories();
    });
    connect(startCategory, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_)
            control_.setStartCategory(index <= 0 ? QString() : startCategory->itemText(index));
    });
    connect(&control_.session(), &MatchSession::boutChanged, this, [this] {
        showCard();
        showDraw();
    });
    // Only the current row's live result is refreshed on each change of state; the whole draw is
    // redrawn only on boutChanged.
    connect(&control_.session(), &MatchSession::stateChanged, this, [this] {
        if (control_.session().drawRow() >= 0)
            drawModel->setCurrentResult(control_.session().boutResult());
    });

    showCategories();
    showCard();
    showDraw();
    // This size stands until the first show, when fitToScreen adjusts it.
    resize(640, 620);
}

void BoutWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Fitted once, on the first show; later shows keep whatever geometry the window has.
    if (!fitted_) {
        fitted_ = true;
        fitToScreen();
    }
}

// On an available area of 1024x600 at (0,0), the room spans x 4..1019 and y 27..595, which is
// 1016x569. The size becomes 640x569, the left edge is clamped to 4..380, and the top is clamped
// to 27.
void BoutWindow::fitToScreen()
{
    const QScreen *s = screen();
    if (!s)
        return;
    // The screen's free area less a window manager's title bar and borders
    // (as the control window reserves them), in which the inside must fit.
    const QRect room = s->availableGeometry().marginsRemoved(QMargins(4, 27, 4, 4));
    const QSize wanted(640, 720);
    const QSize size(std::min(wanted.width(), room.width()), std::min(wanted.height(), room.height()));
    QRect inside(geometry().topLeft(), size);
    inside.moveLeft(
        std::clamp(inside.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    inside.moveTop(
        std::clamp(inside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    setGeometry(inside);
}

// Builds a card from the entries. A card equal to the session's is ignored, and the category's
// time is loaded only when a category is chosen.
void BoutWindow::takeNames()
{
    // A pasted tab or line break would pass the entry; no name holds one.
    auto typed = [](const QLineEdit *e) {
        // The text without control characters, trimmed at both ends.
        return statelimits::withoutControlCharacters(e->text()).trimmed();
    };
    BoutCard card;
    card.number = typed(boutNumber);
    // Index 0 is the blank item, meaning no category.
    card.category = categoryChoice->currentIndex() > 0 ? categoryChoice->currentText() : QString();
    card.competitor(Side::Aka) = {typed(akaName), typed(akaClub)};
    card.competitor(Side::Ao) = {typed(aoName), typed(aoClub)};
    if (card == control_.session().boutCard())
        return;
    control_.session().enterBoutCard(card);
    if (!card.category.isEmpty())
        control_.session().applyCategoryTime(card.category);
}

void BoutWindow::showCard()
{
    const BoutCard &card = control_.session().boutCard();
    boutNumber->setText(card.number);
    akaName->setText(card.competitor(Side::Aka).name);
    akaClub->setText(card.competitor(Side::Aka).club);
    aoName->setText(card.competitor(Side::Ao).name);
    aoClub->setText(card.competitor(Side::Ao).club);
    // MatchFixedString matches without regard to case. A category that is not in the list, such as
    // one from a loaded bout, is appended to the choice so it can show, and it stays there until
    // showCategories rebuilds the list.
    const int i = categoryChoice->findText(card.category, Qt::MatchFixedString);
    if (i > 0 || card.category.isEmpty()) {
        categoryChoice->setCurrentIndex(std::max(0, i));
    } else {
        categoryChoice->addItem(card.category);
        categoryChoice->setCurrentIndex(categoryChoice->count() - 1);
    }
}

void BoutWindow::showDraw()
{
    const MatchSession &session = control_.session();
    const int current = session.drawRow();
    // Hands the model the rows, the stored results and the current row; the current row then gets
    // its live result and is selected.
    drawModel->show(session.draw(), session.drawResults(), current);
    if (current >= 0) {
        drawModel->setCurrentResult(session.boutResult());
        drawList->selectRow(current);
    }
}

// Rebuilds the table and both combo boxes from the control window's list while filling_ is set.
// The operator's category choice is kept by its text, and a start category that is not found falls
// back to "none".
void BoutWindow::showCategories()
{
    filling_ = true;
    const QList<Category> list = control_.categoryList();
    categoryTable->setRowCount(static_cast<int>(list.size()));
    const QString chosen = categoryChoice->currentText();
    categoryChoice->clear();
    categoryChoice->addItem(QString());
    startCategory->clear();
    startCategory->addItem(tr("none (1:30)"));
    for (int r = 0; r < list.size(); ++r) {
        categoryTable->setItem(r, 0, new QTableWidgetItem(list.at(r).name));
        // The time, and after it what else the category carries (",wkf",
        // ",draw", ",cards:2"), so that an edit keeps it.
        const Category &c = list.at(r);
        categoryTable->setItem(r, 1,
                               new QTableWidgetItem(categories::toLines({c}).front().mid(c.name.size() + 1)));
        categoryChoice->addItem(list.at(r).name);
        startCategory->addItem(list.at(r).name);
    }
    categoryChoice->setCurrentIndex(std::max(0, categoryChoice->findText(chosen)));
    startCategory->setCurrentIndex(control_.startCategory().isEmpty()
                                       ? 0
                                       : std::max(0, startCategory->findText(control_.startCategory())));
    filling_ = false;
}

// Skips rows with a blank name or whose time, before the first comma, does not read as a positive
// number of seconds. Skipped rows stay in the table as typed.
void BoutWindow::storeCategories()
{
    QList<Category> list;
    for (int r = 0; r < categoryTable->rowCount(); ++r) {
        const QTableWidgetItem *name = categoryTable->item(r, 0);
        const QTableWidgetItem *time = categoryTable->item(r, 1);
        if (!name || !time || name->text().trimmed().isEmpty())
            continue;
        // A row being typed keeps its place until it reads as a category.
        const int secs = categories::parseTime(time->text().section(u',', 0, 0)).value_or(0);
        if (secs <= 0)
            continue;
        Category c = categories::fromLines({QStringLiteral("c=") + time->text()}).front();
        c.name = name->text().trimmed();
        list.append(c);
    }
    // If no row is valid the stored list stays as it was, so there is always at least one
    // category.
    if (list.isEmpty())
        return;
    control_.setCategoryList(list);
}

BoutWindow::~BoutWindow()
{
    // Sets the shared flag, so a read still running drops its result instead of reaching a
    // destroyed window.
    cancelReading();
}

void BoutWindow::closeEvent(QCloseEvent *event)
{
    cancelReading();
    QWidget::closeEvent(event);
}

void BoutWindow::cancelReading()
{
    // Setting the shared flag makes the thread skip posting and the posted call skip drawRead;
    // dropping the pointer means a new import gets a flag of its own.
    if (!reading_)
        return;
    reading_->store(true);
    reading_.reset();
    importButton->setEnabled(true);
}

void BoutWindow::importDraw(const QString &path)
{
    // Only the newest import may deliver a result.
    cancelReading();
    drawErrors->setVisible(false);
    importButton->setEnabled(false);
    // The file may sit on a slow or network disk: read and check it on a
    // thread of its own, and come back with the result unless the reading
    // was given up meanwhile.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    reading_ = cancelled;
    QPointer<BoutWindow> self(this);
    // The thread captures only the guarded pointer, the path and the shared flag, never the raw
    // this.
    QThread *reader = QThread::create([self, path, cancelled] {
        const DrawFile file = draw::read(path, cancelled.get());
        if (cancelled->load())
            return;
        // Back on the window's thread, where the window may have gone.
        QMetaObject::invokeMethod(
            qApp,
            [self, file, cancelled] {
                if (self && !cancelled->load())
                    self->drawRead(file);
            },
            Qt::QueuedConnection);
    });
    // The thread object deletes itself once it has finished.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void BoutWindow::drawRead(const DrawFile &file)
{
    reading_.reset();
    importButton->setEnabled(true);
    // The error label stays visible until the next import hides it.
    if (!file.ok()) {
        drawErrors->setText(tr("The draw was not loaded:\n") + file.errors.join(u'\n'));
        drawErrors->setVisible(true);
        emit drawImported(false);
        return;
    }
    // setDraw starts the draw with empty results and no current row.
    control_.session().setDraw(file.rows);
    emit drawImported(true);
}
