/*
 * Lays out one day's almanac page as widgets and fills them from a DayPage. The constructor builds
 * the date leaf, the 宜/忌 column, the field grid, the god-direction strip and the hour table. It
 * registers each value label under its kPageFields key in values_, so showPage can walk
 * kPageFields and fill whichever keys have a label. The hour table gives fixed widths to the
 * columns up to 煞 and splits the rest between 宜 and 忌. fitHourTable reruns after every fill and on
 * every change of the viewport's width, and fixes the table's height so all twelve rows show. The
 * 福神 list reports the user's choice through fuSchoolChosen, mapping between FuSchool, which counts
 * from 1, and the list's indices, which count from 0.
 */
#include "almanac/DayPageView.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "almanac/PageColours.h"
#include "almanac/PageTexts.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ItemFlow.h"
#include "platform/QtText.h"
#include "platform/ScriptChoice.h"

namespace jx {

namespace {

using almanac::DayPage;
using almanac::FuSchool;
namespace texts = almanac::texts;

using namespace page_colours;

// Widths of the hour table's columns up to 煞, in pixels at the window's
// 12-pixel font; 宜 and 忌 share what is left, 宜 with its longer lists the
// larger part.
constexpr std::array<int, 8> kHourColumnWidths = {40, 80, 40, 40, 40, 32, 66, 30};
// These are the indices of 宜 and 忌 in kHourColumns. The eight fixed widths cover columns 0 to 7,
// so kYiColumn must equal the number of widths.
constexpr int kYiColumn = 8;
constexpr int kJiColumn = 9;
// For example, if 300 px are left over, 宜 gets 300 * 62 / 100 = 186 and 忌 gets 114.
constexpr int kYiShare = 62;  // percent

// The date leaf: its width and the margin inside its border.
constexpr int kLeafWidth = 206;
// showPage measures the solar-term text against 206 - 2 * 8 = 190 px, the space left inside the
// leaf.
constexpr int kLeafMargin = 8;

// The round seal of 宜 or 忌 before its list.
class Seal : public QLabel {
public:
    // The name becomes the object name and is read as Latin-1 text.
    Seal(const QString& text, QColor colour, QWidget* parent, const char* name)
        : QLabel(parent), colour_(colour) {
        setObjectName(QString::fromLatin1(name));
        setTextFormat(Qt::PlainText);
        setText(text);
        setFixedSize(40, 40);
        setFont(WindowFont(QStringLiteral("黑体"), 22, true));
        setAlignment(Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        // The disc is inset by one pixel on each side, so its antialiased edge stays inside the
        // fixed 40×40 box.
        painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
        // The painter draws the text itself, instead of calling QLabel's painting, so the text
        // sits in white on top of the filled disc.
        painter.setPen(Qt::white);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor colour_;
};

// Captions pass an empty name here; value labels get their key as object name later, from
// addValue.
QLabel* Label(QWidget* parent, const char* name, int pixelSize, QColor colour, bool bold = false,
              const QString& family = QStringLiteral("宋体")) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(WindowFont(family, pixelSize, bold));
    SetTextColour(label, colour);
    return label;
}

using texts::PageText;

// A text of the page, computed or read from the data file, in the script in use.
QString Text(std::string_view text) { return ShownText(text); }

}  // namespace

DayPageView::DayPageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DayPage"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 8, 10, 6);
    root->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    // The leaf and the field grid have fixed widths, so the stretch factor of 1 gives the 宜/忌
    // column all the spare width.
    top->addWidget(createLeaf());
    top->addWidget(createYiJi(), 1);
    top->addWidget(createFields());
    root->addLayout(top);
    root->addWidget(createDirections());
    root->addWidget(createHours());
    QLabel* note = Label(this, "FolkNote", 12, kMuted);
    note->setText(PageText(texts::kFolkNote));
    note->setWordWrap(true);
    root->addWidget(note);
    // The trailing stretch keeps the page's content at the top when the view is taller than its
    // content.
    root->addStretch(1);
}

QWidget* DayPageView::createLeaf() {
    auto* leaf = new RoundedPanel(this, "PageLeaf", kLeaf, kRed);
    leaf->setFixedWidth(kLeafWidth);
    auto* column = new QVBoxLayout(leaf);
    column->setContentsMargins(kLeafMargin, kLeafMargin, kLeafMargin, kLeafMargin);
    column->setSpacing(2);
    // The month and the weekday over the day's number, as on a tear-off leaf.
    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    month_ = Label(leaf, "PageMonth", 16, kRed, true);
    weekday_ = Label(leaf, "PageWeekday", 16, kRed, true);
    head->addStretch(1);
    head->addWidget(month_);
    head->addWidget(weekday_);
    head->addStretch(1);
    column->addLayout(head);
    dayNumber_ = Label(leaf, "PageDayNumber", 58, kRed, true, QStringLiteral("黑体"));
    lunar_ = Label(leaf, "PageLunar", 17, kInk, true);
    ganZhi_ = Label(leaf, "PageGanZhi", 13, kInk);
    solarTerm_ = Label(leaf, "PageSolarTerm", 13, kGreen);
    for (QLabel* label : {dayNumber_, lunar_, ganZhi_, solarTerm_}) {
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }
    ganZhi_->setWordWrap(true);
    column->addSpacing(4);
    // 月相, 物候 and 三伏数九 under the date, as a leaf of a wall almanac has them.
    auto* marks = new QGridLayout;
    marks->setHorizontalSpacing(6);
    marks->setVerticalSpacing(2);
    int row = 0;
    // Each key must be in kPageFields, or PageFieldOf throws. Registering the value through
    // addValue lets showPage fill it.
    for (std::string_view key : {"月相", "物候", "三伏数九"}) {
        QLabel* caption = Label(leaf, "", 12, kCaption);
        caption->setText(Text(almanac::PageFieldOf(key).caption));
        QLabel* value = addValue(key, Label(leaf, "", 12, kInk));
        value->setWordWrap(true);
        marks->addWidget(caption, row, 0, Qt::AlignTop);
        marks->addWidget(value, row, 1, Qt::AlignTop);
        ++row;
    }
    marks->setColumnStretch(1, 1);
    column->addLayout(marks);
    column->addStretch(1);
    return leaf;
}

QWidget* DayPageView::createYiJi() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(12);
    // The lambda returns the list so that yi_ and ji_ keep pointers to it; the seal's text also
    // becomes the list's accessible name.
    const auto addList = [&](const char* seal, QColor colour, const char* name,
                             const char* sealName) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(new Seal(PageText(seal), colour, box, sealName), 0, Qt::AlignTop);
        auto* list = new ItemFlowLabel(box);
        list->setObjectName(QString::fromLatin1(name));
        list->setFont(WindowFont(QStringLiteral("黑体"), 19));
        list->setAccessibleName(PageText(seal));
        SetTextColour(list, kInk);
        list->setContentsMargins(0, 8, 0, 0);
        row->addWidget(list, 1);
        column->addLayout(row);
        return list;
    };
    yi_ = addList(texts::kYi, kGreen, "PageYi", "SealYi");
    // Under the list it speaks of, in line with its items.
    yiNote_ = Label(box, "YiContradictionNote", 12, kRed);
    yiNote_->setWordWrap(true);
    // The left margin of 50 is the seal's 40 px plus the row's 10 px spacing, which lines the note
    // up with the list items.
    yiNote_->setContentsMargins(50, 0, 0, 0);
    yiNote_->hide();
    column->addWidget(yiNote_);
    ji_ = addList(texts::kJi, kRed, "PageJi", "SealJi");
    // 宜 and 忌 go into values_ directly rather than through addValue, so they keep the object names
    // PageYi and PageJi set above.
    values_.emplace("宜", yi_);
    values_.emplace("忌", ji_);
    column->addStretch(1);
    return box;
}

QWidget* DayPageView::createFields() {
    auto* box = new QWidget(this);
    box->setFixedWidth(350);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    int row = 0;
    for (std::string_view key :
         {"值神", "建除", "冲煞", "二十八宿", "九星", "纳音", "胎神", "彭祖", "吉神", "凶神"}) {
        QLabel* caption = Label(box, "", 13, kCaption, true);
        caption->setText(Text(almanac::PageFieldOf(key).caption));
        // 吉神 and 凶神 are lists, so they flow as items with their own font and colour; the other
        // values wrap as plain text.
        const bool list = key == "吉神" || key == "凶神";
        QLabel* value = list ? new ItemFlowLabel(box) : Label(box, "", 13, kInk);
        if (list) {
            value->setFont(WindowFont(QStringLiteral("宋体"), 13));
            SetTextColour(value, kInk);
        } else {
            value->setWordWrap(true);
        }
        addValue(key, value);
        grid->addWidget(caption, row, 0, Qt::AlignTop | Qt::AlignLeft);
        grid->addWidget(value, row, 1, Qt::AlignTop);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // A stretch in the row after the last field pushes all the fields to the top of the grid.
    grid->setRowStretch(row, 1);
    return box;
}

QWidget* DayPageView::createDirections() {
    auto* strip = new RoundedPanel(this, "GodDirections", kLeaf, kBorder);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(6);
    QLabel* title = Label(strip, "", 13, kRed, true);
    title->setText(PageText(texts::kGodDirections));
    row->addWidget(title);
    row->addSpacing(8);
    for (std::string_view key : {"喜神", "财神", "福神", "阳贵神", "阴贵神"}) {
        QLabel* caption = Label(strip, "", 13, kCaption, true);
        caption->setText(Text(almanac::PageFieldOf(key).caption));
        row->addWidget(caption);
        row->addWidget(addValue(key, Label(strip, "", 13, kInk)));
        // The school list sits right after the 福神 value it changes.
        if (key == "福神") {
            fuSchool_ = new QComboBox(strip);
            fuSchool_->setObjectName(QStringLiteral("FuSchoolList"));
            for (const char* name : texts::kFuSchoolNames) fuSchool_->addItem(PageText(name));
            // FuSchool counts from 1 and list indices from 0, so the minus one here pairs with the
            // plus one in the signal handler, fuSchool and setFuSchool. kFuSchoolNames must list
            // the schools in enum order.
            fuSchool_->setCurrentIndex(static_cast<int>(almanac::kDefaultFuSchool) - 1);
            fuSchool_->setToolTip(PageText(texts::kFuSchoolHint));
            fuSchool_->setAccessibleName(PageText(texts::kFuSchool));
            // Qt emits activated only when the user picks an item, so setFuSchool moves the list
            // without sending fuSchoolChosen.
            connect(fuSchool_, &QComboBox::activated, this,
                    [this](int index) { emit fuSchoolChosen(static_cast<FuSchool>(index + 1)); });
            row->addWidget(fuSchool_);
        }
        row->addSpacing(12);
    }
    row->addStretch(1);
    return strip;
}

QWidget* DayPageView::createHours() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* head = new QHBoxLayout;
    QLabel* title = Label(box, "HoursTitle", 14, kRed, true);
    title->setText(PageText(texts::kHours));
    head->addWidget(title);
    hoursNote_ = Label(box, "HoursNote", 12, kMuted);
    hoursNote_->setText(PageText(texts::kHoursMissing));
    hoursNote_->hide();
    head->addWidget(hoursNote_);
    head->addStretch(1);
    column->addLayout(head);

    // There are twelve rows, one per branch from 子 = 0, matching DayPage::hours.
    hours_ = new QTableWidget(12, static_cast<int>(almanac::kHourColumns.size()), box);
    hours_->setObjectName(QStringLiteral("HourTable"));
    hours_->setAccessibleName(PageText(texts::kHours));
    QStringList heads;
    for (std::string_view head : almanac::kHourColumns) heads << Text(head);
    hours_->setHorizontalHeaderLabels(heads);
    hours_->verticalHeader()->setVisible(false);
    hours_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hours_->setSelectionBehavior(QAbstractItemView::SelectRows);
    hours_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both scroll bars are off because fitHourTable sets the table's height to show every row.
    hours_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hours_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hours_->setWordWrap(true);
    // One delegate serves both list columns; as the table's child, it is owned by the table.
    auto* delegate = new ItemFlowDelegate(hours_);
    hours_->setItemDelegateForColumn(kYiColumn, delegate);
    hours_->setItemDelegateForColumn(kJiColumn, delegate);
    QHeaderView* header = hours_->horizontalHeader();
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Narrow columns such as 煞 are narrower than the style's default minimum.
    header->setMinimumSectionSize(20);
    for (int c = 0; c < static_cast<int>(kHourColumnWidths.size()); ++c)
        hours_->setColumnWidth(c, kHourColumnWidths[static_cast<std::size_t>(c)]);
    // Every cell gets an item now, so fillHours and fitHourTable can use item(r, c) without
    // checking for null.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < hours_->columnCount(); ++c) hours_->setItem(r, c, new QTableWidgetItem);
    column->addWidget(hours_);
    // The filter watches the viewport rather than the table, because the viewport's width is what
    // the 宜 and 忌 columns share.
    hours_->viewport()->installEventFilter(this);
    // This first fit uses the viewport's width before layout; the event filter fits again once the
    // width changes.
    fitHourTable();
    return box;
}

QLabel* DayPageView::addValue(std::string_view key, QLabel* label) {
    label->setObjectName(ToQString(key));
    label->setAccessibleName(Text(almanac::PageFieldOf(key).caption));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_.emplace(key, label);
    return label;
}

void DayPageView::showPage(const DayPage& page, bool hoursKnown) {
    const auto& date = page.date;
    // tr lets the "年/月" pattern be translated, with the year and month filled in as numbers.
    month_->setText(
        tr("%1年%2月").arg(static_cast<int>(date.year())).arg(static_cast<unsigned>(date.month())));
    dayNumber_->setText(QString::number(static_cast<unsigned>(date.day())));
    // The weekday is the part after the first space: "2010-05-01 星期六" gives "星期六".
    weekday_->setText(Text(page.gregorian).section(QLatin1Char(' '), 1));
    lunar_->setText(PageText(texts::kLunarPrefix) + Text(page.lunar));
    ganZhi_->setText(Text(page.ganZhi) + QStringLiteral(" 【") + Text(page.animal) +
                     PageText(texts::kYearOf) + QStringLiteral("】"));
    // The next term's moment goes under the days to it when the leaf is too
    // narrow for both.
    QString term = Text(page.solarTerm);
    // If the text is wider than 190 px, a line break goes before the full-width bracket, so "（5月5日
    // 20:26）" moves to a second line.
    if (solarTerm_->fontMetrics().horizontalAdvance(term) > kLeafWidth - 2 * kLeafMargin)
        term.replace(QStringLiteral("（"), QStringLiteral("\n（"));
    solarTerm_->setText(term);
    yiNote_->setText(Text(page.yiNote));
    yiNote_->setVisible(!page.yiNote.empty());
    // Keys without a label are skipped, such as 公历 and 农历; the leaf's own labels above show those.
    for (const almanac::PageField& field : almanac::kPageFields) {
        const auto it = values_.find(field.key);
        if (it == values_.end()) continue;
        QString value = Text(page.*field.value);
        // The pentad gets its place in brackets, as in "戴胜降于桑（谷雨三候）".
        if (field.key == "物候" && !page.pentadPlace.empty())
            value += QStringLiteral("（") + Text(page.pentadPlace) + QStringLiteral("）");
        // An empty field shows kNone instead of a blank, for example 三伏数九 on a day outside both
        // counts.
        it->second->setText(value.isEmpty() ? QString::fromUtf8(texts::kNone) : value);
    }
    // The colours are set on every call, so a day shown after a 黄道 day does not keep the red.
    // values_.at throws if createFields did not register the key.
    SetTextColour(values_.at("值神"), page.huangDao ? kRed : kInk);
    SetTextColour(values_.at("二十八宿"), page.mansionLucky ? kRed : kInk);
    // Without stored hours, the note shows; the computed columns are still filled and 宜/忌 stay
    // empty.
    hoursNote_->setVisible(!hoursKnown);
    fillHours(page);
    updateGeometry();
}

void DayPageView::fillHours(const DayPage& page) {
    for (int r = 0; r < 12; ++r) {
        const almanac::PageHour& hour = page.hours[static_cast<std::size_t>(r)];
        const auto cells = almanac::HourCells(hour);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            QTableWidgetItem* item = hours_->item(r, c);
            item->setText(Text(cells[static_cast<std::size_t>(c)]));
            // The whole row is shaded kMarked for a 黄道 hour and kPaper otherwise.
            item->setBackground(hour.hour.huangDao ? kMarked : kPaper);
            item->setForeground(kInk);
            if (c == kYiColumn || c == kJiColumn) item->setToolTip(item->text());
        }
        // 吉 in red as the almanacs print it.
        hours_->item(r, 5)->setForeground(hour.hour.huangDao ? kRed : kMuted);
        hours_->item(r, 3)->setForeground(hour.hour.huangDao ? kRed : kInk);
    }
    // Every cell of the 子 row gets the 子-hour note as its tooltip. This replaces the tooltip set
    // above, so the 宜 and 忌 cells append their list after a blank line.
    for (int c = 0; c < hours_->columnCount(); ++c)
        hours_->item(0, c)->setToolTip(PageText(texts::kZiHourNote) +
                                       (c == kYiColumn || c == kJiColumn
                                            ? QStringLiteral("\n\n") + hours_->item(0, c)->text()
                                            : QString()));
    // The rows are fitted again after filling, because longer lists need taller rows.
    fitHourTable();
}

void DayPageView::paintEvent(QPaintEvent*) {
    // Painted, not set in the palette: a palette of its own would reach the
    // hour table's header, whose pictures the style caches by palette, one
    // set more for every page opened.
    QPainter(this).fillRect(rect(), kPaper);
}

bool DayPageView::eventFilter(QObject* watched, QEvent* event) {
    // The table's columns follow the width of its cells' area, however it came by it.
    if (watched == hours_->viewport() && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->oldSize().width() != hours_->viewport()->width())
        fitHourTable();
    return QWidget::eventFilter(watched, event);
}

void DayPageView::fitHourTable() {
    // 宜 and 忌 share the width the fixed columns leave; each row is then as
    // high as its longest list.
    int rest = hours_->viewport()->width();
    for (int c = 0; c < kYiColumn; ++c) rest -= hours_->columnWidth(c);
    // A floor of 200 px applies to a narrow or not yet laid-out viewport: 宜 gets 124 and 忌 gets
    // 76.
    rest = std::max(rest, 200);
    hours_->setColumnWidth(kYiColumn, rest * kYiShare / 100);
    // 忌 takes the remainder, so the two widths always add up to rest: with rest 301, 宜 gets 186
    // and 忌 gets 115.
    hours_->setColumnWidth(kJiColumn, rest - rest * kYiShare / 100);
    hours_->resizeRowsToContents();
    // The height is the header plus the frame on both sides plus every row's height, fixed so all
    // twelve rows show without scrolling.
    int height = hours_->horizontalHeader()->height() + 2 * hours_->frameWidth();
    for (int r = 0; r < hours_->rowCount(); ++r) height += hours_->rowHeight(r);
    hours_->setFixedHeight(height);
}

QWidget* DayPageView::hourTable() const { return hours_; }

FuSchool DayPageView::fuSchool() const {
    // The list's 0-based index plus one gives the FuSchool value.
    return static_cast<FuSchool>(fuSchool_->currentIndex() + 1);
}

void DayPageView::setFuSchool(FuSchool school) {
    fuSchool_->setCurrentIndex(static_cast<int>(school) - 1);
}

}  // namespace jx
