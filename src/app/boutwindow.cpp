#include "app/boutwindow.h"

#include "app/dialogs.h"
#include "app/vurodo.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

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

QString who(const Competitor &c)
{
    return c.club.isEmpty() ? c.name : c.name + QStringLiteral(" (") + c.club + u')';
}

} // namespace

BoutWindow::BoutWindow(Vurodo &control, Dialogs *dialogs)
    : QWidget(&control, Qt::Tool), control_(control), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("boutWindow"));
    setWindowTitle(tr("Bout"));
    setAttribute(Qt::WA_DeleteOnClose, false);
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
    form->addRow(tr("Bout"), boutNumber);
    form->addRow(tr("Category"), categoryChoice);
    form->addRow(tr("Aka name"), akaName);
    form->addRow(tr("Aka club/country"), akaClub);
    form->addRow(tr("Ao name"), aoName);
    form->addRow(tr("Ao club/country"), aoClub);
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
    drawList = new QTableWidget(0, 5, drawBox);
    drawList->setObjectName(QStringLiteral("drawList"));
    drawList->setHorizontalHeaderLabels(
        {tr("Bout"), tr("Category"), QStringLiteral("Aka"), QStringLiteral("Ao"), tr("Result")});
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
    connect(clearNames, &QPushButton::clicked, this, [this] {
        for (QLineEdit *e : {boutNumber, akaName, akaClub, aoName, aoClub})
            e->clear();
        categoryChoice->setCurrentIndex(0);
        takeNames();
    });
    connect(importButton, &QPushButton::clicked, this, [this] {
        if (!dialogs_)
            return;
        const std::optional<QString> path =
            dialogs_->openFile(this, tr("Import draw"), {}, tr("Draw (*.csv *.txt)"), {});
        if (path)
            importDraw(*path);
    });
    connect(loadButton, &QPushButton::clicked, this, [this] {
        const int row = drawList->currentRow();
        if (row >= 0)
            control_.loadBout(row);
    });
    connect(drawList, &QTableWidget::cellDoubleClicked, this, [this](int row) { control_.loadBout(row); });
    connect(nextButton, &QPushButton::clicked, control_.nextBoutAction, &QAction::trigger);
    connect(addCategory, &QPushButton::clicked, this, [this] {
        QList<Category> list = control_.categoryList();
        list.append({tr("Category %1").arg(list.size() + 1), 90});
        control_.setCategoryList(list);
        showCategories();
    });
    connect(removeCategory, &QPushButton::clicked, this, [this] {
        QList<Category> list = control_.categoryList();
        const int row = categoryTable->currentRow();
        if (row < 0 || row >= list.size() || list.size() <= 1)
            return;
        list.removeAt(row);
        control_.setCategoryList(list);
        showCategories();
    });
    connect(categoryTable, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            storeCategories();
    });
    connect(startCategory, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_)
            control_.setStartCategory(index <= 0 ? QString() : startCategory->itemText(index));
    });
    connect(&control_, &Vurodo::boutChanged, this, [this] {
        showCard();
        showDraw();
    });
    connect(&control_, &Vurodo::stateChanged, this, [this] {
        const int row = control_.drawRow();
        if (row >= 0 && row < drawList->rowCount() && control_.drawResults().value(row).isEmpty())
            drawList->item(row, 4)->setText(control_.boutResult());
    });

    showCategories();
    showCard();
    showDraw();
    resize(640, 620);
}

void BoutWindow::takeNames()
{
    BoutCard card;
    card.number = boutNumber->text().trimmed();
    card.category = categoryChoice->currentIndex() > 0 ? categoryChoice->currentText() : QString();
    card.competitor(Side::Aka) = {akaName->text().trimmed(), akaClub->text().trimmed()};
    card.competitor(Side::Ao) = {aoName->text().trimmed(), aoClub->text().trimmed()};
    if (card == control_.boutCard())
        return;
    control_.enterBoutCard(card);
    if (!card.category.isEmpty())
        control_.applyCategoryTime(card.category);
}

void BoutWindow::showCard()
{
    const BoutCard &card = control_.boutCard();
    boutNumber->setText(card.number);
    akaName->setText(card.competitor(Side::Aka).name);
    akaClub->setText(card.competitor(Side::Aka).club);
    aoName->setText(card.competitor(Side::Ao).name);
    aoClub->setText(card.competitor(Side::Ao).club);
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
    const QList<DrawRow> &rows = control_.draw();
    const QStringList &results = control_.drawResults();
    drawList->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const BoutCard &c = rows.at(r).card;
        // The bout on the mat shows its result as soon as it has one.
        QString result = r < results.size() ? results.at(r) : QString();
        if (r == control_.drawRow() && result.isEmpty())
            result = control_.boutResult();
        const QString cells[] = {c.number, c.category, who(c.competitor(Side::Aka)),
                                 who(c.competitor(Side::Ao)), result};
        for (int col = 0; col < 5; ++col) {
            auto *item = new QTableWidgetItem(cells[col]);
            QFont f = item->font();
            f.setBold(r == control_.drawRow());
            item->setFont(f);
            if (r == control_.drawRow())
                item->setBackground(QColor(0xFF, 0xF0, 0xA0));
            drawList->setItem(r, col, item);
        }
    }
    if (control_.drawRow() >= 0)
        drawList->selectRow(control_.drawRow());
}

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
        categoryTable->setItem(r, 1, new QTableWidgetItem(categories::timeText(list.at(r).seconds)));
        categoryChoice->addItem(list.at(r).name);
        startCategory->addItem(list.at(r).name);
    }
    categoryChoice->setCurrentIndex(std::max(0, categoryChoice->findText(chosen)));
    startCategory->setCurrentIndex(control_.startCategory().isEmpty()
                                       ? 0
                                       : std::max(0, startCategory->findText(control_.startCategory())));
    filling_ = false;
}

void BoutWindow::storeCategories()
{
    QList<Category> list;
    for (int r = 0; r < categoryTable->rowCount(); ++r) {
        const QTableWidgetItem *name = categoryTable->item(r, 0);
        const QTableWidgetItem *time = categoryTable->item(r, 1);
        if (!name || !time || name->text().trimmed().isEmpty())
            continue;
        // A row being typed keeps its place until it reads as a category.
        const int secs = categories::parseTime(time->text()).value_or(0);
        if (secs > 0)
            list.append({name->text().trimmed(), secs});
    }
    if (list.isEmpty())
        return;
    control_.setCategoryList(list);
}

void BoutWindow::importDraw(const QString &path)
{
    drawErrors->setVisible(false);
    importButton->setEnabled(false);
    // The file may sit on a slow or network disk: read and check it on a
    // thread of its own, and come back with the result.
    QPointer<BoutWindow> self(this);
    QThread *reader = QThread::create([self, path] {
        DrawFile file;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            file.errors << tr("cannot read %1: %2").arg(path, f.errorString());
        else
            file = draw::parse(f.readAll());
        // Back on the window's thread, where the window may have gone.
        QMetaObject::invokeMethod(
            qApp,
            [self, file] {
                if (self)
                    self->drawRead(file);
            },
            Qt::QueuedConnection);
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void BoutWindow::drawRead(const DrawFile &file)
{
    importButton->setEnabled(true);
    if (!file.ok()) {
        drawErrors->setText(tr("The draw was not loaded:\n") + file.errors.join(u'\n'));
        drawErrors->setVisible(true);
        emit drawImported(false);
        return;
    }
    control_.setDraw(file.rows);
    emit drawImported(true);
}
