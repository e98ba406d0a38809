#include "almanac/MansionsWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "almanac/DayPage.h"
#include "almanac/Mansions.h"
#include "almanac/PageColours.h"
#include "almanac/PageTexts.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ItemFlow.h"
#include "platform/Platform.h"
#include "platform/ScreenFit.h"
#include "platform/ScriptChoice.h"
#include "platform/WindowPlacement.h"

namespace jx {

namespace {

namespace texts = almanac::texts;
using texts::PageText;

using namespace page_colours;

constexpr int kVerseColumn = 5;

// The verse in its four couplets, one to a line.
QString Couplets(std::string_view verse) {
    QString text = ShownText(verse);
    QString lines;
    int commas = 0;
    for (const QChar c : text) {
        lines += c;
        if (c == QChar(0xFF0C) && ++commas % 2 == 0) lines += QLatin1Char('\n');
    }
    return lines;
}

}  // namespace

MansionsWindow::MansionsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MansionsWindow"));
    setWindowTitle(PageText(texts::kMansionsTitle));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    setMinimumSize(640, 420);
    ResizeWithinScreen(*this, QSize(820, 600));

    const auto today = platform().today();
    const int todays = almanac::MansionOf(today);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    root->setSpacing(8);

    QLabel* heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("TodaysMansion"));
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(WindowFont(QStringLiteral("宋体"), 15, true));
    SetTextColour(heading, kRed);
    heading->setText(PageText(texts::kTodaysMansion) + ShownText(almanac::MansionText(todays)) +
                     QStringLiteral("　（") + ShownText(almanac::PageHeading(today)) +
                     QStringLiteral("）"));
    root->addWidget(heading);

    // The chosen mansion at large: its name and its verse in four couplets.
    auto* detail = new RoundedPanel(this, "MansionDetail", kLeaf, kBorder);
    auto* detailRow = new QHBoxLayout(detail);
    detailRow->setContentsMargins(14, 8, 14, 8);
    detailRow->setSpacing(20);
    name_ = new QLabel(detail);
    name_->setObjectName(QStringLiteral("MansionName"));
    name_->setTextFormat(Qt::PlainText);
    name_->setFont(WindowFont(QStringLiteral("黑体"), 26, true));
    name_->setMinimumWidth(150);
    detailRow->addWidget(name_);
    verse_ = new QLabel(detail);
    verse_->setObjectName(QStringLiteral("MansionVerse"));
    verse_->setTextFormat(Qt::PlainText);
    verse_->setFont(WindowFont(QStringLiteral("楷体_GB2312"), 16));
    SetTextColour(verse_, kInk);
    verse_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detailRow->addWidget(verse_, 1);
    root->addWidget(detail);

    table_ = new QTableWidget(static_cast<int>(almanac::kMansions.size()),
                              static_cast<int>(texts::kMansionColumns.size()), this);
    table_->setObjectName(QStringLiteral("MansionTable"));
    QStringList heads;
    for (const char* head : texts::kMansionColumns) heads << PageText(head);
    table_->setHorizontalHeaderLabels(heads);
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(true);
    table_->setItemDelegateForColumn(kVerseColumn, new ItemFlowDelegate(table_));
    const int widths[] = {70, 44, 44, 44, 76};
    for (int c = 0; c < static_cast<int>(std::size(widths)); ++c)
        table_->setColumnWidth(c, widths[c]);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < static_cast<int>(almanac::kMansions.size()); ++row) {
        const almanac::Mansion& m = almanac::kMansions[static_cast<std::size_t>(row)];
        const QString cells[] = {ShownText(almanac::MansionFullName(row)),
                                 ShownText(m.luminary),
                                 ShownText(m.animal),
                                 PageText(m.lucky ? texts::kLucky : texts::kUnlucky),
                                 ShownText(almanac::MansionQuarter(row)),
                                 ShownText(m.verse)};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 3) item->setForeground(m.lucky ? kRed : kMuted);
            if (row == todays) item->setBackground(kMarked);
            table_->setItem(row, c, item);
        }
    }
    root->addWidget(table_, 1);

    auto* bottom = new QHBoxLayout;
    QLabel* note = new QLabel(PageText(texts::kMansionsNote), this);
    note->setObjectName(QStringLiteral("FolkNote"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    SetTextColour(note, kMuted);
    bottom->addWidget(note, 1);
    auto* close = new QPushButton(PageText(texts::kClose), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close, 0, Qt::AlignBottom);
    root->addLayout(bottom);

    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { showMansion(row); });
    // The verses wrap at the column's width: the rows follow it.
    table_->viewport()->installEventFilter(this);
    table_->setCurrentCell(todays, 0);
    showMansion(todays);
    CentreOnScreen(*this);
}

void MansionsWindow::paintEvent(QPaintEvent*) {
    // Painted, not set in the palette, for the reason the day's page gives.
    QPainter(this).fillRect(rect(), kPaper);
}

bool MansionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->oldSize().width() != table_->viewport()->width()) {
        int rest = table_->viewport()->width();
        for (int c = 0; c < kVerseColumn; ++c) rest -= table_->columnWidth(c);
        table_->setColumnWidth(kVerseColumn, std::max(rest, 160));
        table_->resizeRowsToContents();
    }
    return QDialog::eventFilter(watched, event);
}

void MansionsWindow::showMansion(int mansion) {
    if (mansion < 0 || mansion >= static_cast<int>(almanac::kMansions.size())) return;
    const almanac::Mansion& m = almanac::kMansions[static_cast<std::size_t>(mansion)];
    name_->setText(ShownText(almanac::MansionFullName(mansion)) + QLatin1Char('\n') +
                   PageText(m.lucky ? texts::kLucky : texts::kUnlucky));
    SetTextColour(name_, m.lucky ? kRed : kInk);
    verse_->setText(Couplets(m.verse));
    table_->scrollToItem(table_->item(mansion, 0), QAbstractItemView::PositionAtCenter);
}

}  // namespace jx
