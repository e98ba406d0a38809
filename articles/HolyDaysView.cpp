#include "articles/HolyDaysView.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "almanac/huangdao.h"
#include "calendar/CycleNames.h"
#include "calendar/DateCn.h"
#include "common/DateSelection.h"
#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Platform.h"
#include "platform/ScriptChoice.h"
#include "platform/YearChooser.h"

namespace jx {

namespace {

using articles::HolyDay;

QString DateCell(const articles::Date& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(static_cast<int>(date.year()))
        .arg(static_cast<unsigned>(date.month()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(date.day()), 2, 10, QLatin1Char('0'));
}

QString WeekdayCell(const articles::Date& date) {
    return ShownText(kWeekdayNames[std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding()]);
}

// "闰四月初五", "正月十五".
QString LunarCell(const articles::Date& date) {
    const int lunar = LunarDate(date);
    if (lunar == 0) return {};
    const std::string month(
        kLunarMonthNumerals[static_cast<std::size_t>(LunarMonthOfValue(lunar) - 1)]);
    return ShownText((IsLeapMonthValue(lunar) ? "闰" : "") + month + "月" + LunarDayName(date));
}

// "2026-03-03 正月十五", the date alone where the calendar has no lunar date.
QString DayWithLunar(const articles::Date& date) {
    const QString lunar = LunarCell(date);
    return lunar.isEmpty() ? DateCell(date) : DateCell(date) + QLatin1Char(' ') + lunar;
}

// The names of the holy days of one date, joined by "、".
QString NamesOf(const std::vector<HolyDay>& days) {
    QStringList names;
    for (const HolyDay& day : days) names << ShownText(day.source->name);
    return names.join(QStringLiteral("、"));
}

// "道教·三元".
QString KindOf(const HolyDay& day) {
    return ShownText(std::string(articles::TraditionName(day.source->tradition)) + "·" +
                     day.source->kind);
}

}  // namespace

HolyDaysView::HolyDaysView(QWidget* parent) : QWidget(parent) {
    year_ = new YearChooser(this, "Holy", kFirstLunarYear, kLastLunarYear);
    daoist_ = new QCheckBox(this);
    daoist_->setObjectName(QStringLiteral("DaoistBox"));
    daoist_->setChecked(true);
    buddhist_ = new QCheckBox(this);
    buddhist_->setObjectName(QStringLiteral("BuddhistBox"));
    buddhist_->setChecked(true);
    fasting_ = new QCheckBox(this);
    fasting_->setObjectName(QStringLiteral("FastingBox"));

    today_ = new QLabel(this);
    today_->setObjectName(QStringLiteral("HolyTodayLabel"));
    today_->setTextFormat(Qt::PlainText);
    today_->setWordWrap(true);
    SetTextColour(today_, QColor(0xC0, 0x00, 0x00));

    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("HolyDayTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    table_->installEventFilter(this);
    retranslate();

    auto* choices = new QHBoxLayout;
    choices->setContentsMargins(0, 0, 0, 0);
    choices->addWidget(year_);
    choices->addWidget(daoist_);
    choices->addWidget(buddhist_);
    choices->addWidget(fasting_);
    choices->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(choices);
    column->addWidget(today_);
    column->addWidget(table_, 1);

    connect(year_, &YearChooser::yearChanged, this, Guarded([this] { refresh(); }));
    for (QCheckBox* box : {daoist_, buddhist_, fasting_})
        connect(box, &QCheckBox::toggled, this, Guarded([this] { refresh(); }));
    connect(table_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { RunGuarded([this, row] { openDay(row); }); });
    refresh();
}

void HolyDaysView::retranslate() {
    daoist_->setText(tr("道教"));
    buddhist_->setText(tr("佛教"));
    fasting_->setText(tr("斋日"));
    fasting_->setToolTip(tr("佛教的十斋日和观音斋日，每月都有"));
    table_->setHorizontalHeaderLabels({tr("公历"), tr("星期"), tr("农历"), tr("节日"), tr("类别")});
    table_->setToolTip(tr("双击一行查看那天的黄历"));
}

void HolyDaysView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    retranslate();
    RunGuarded([this] { refresh(); });
}

articles::HolyDayFilter HolyDaysView::filter() const {
    return {daoist_->isChecked(), buddhist_->isChecked(), fasting_->isChecked()};
}

void HolyDaysView::refresh() {
    const articles::HolyDayFilter chosen = filter();
    const articles::Date today = platform().today();
    const std::vector<HolyDay> todays = articles::HolyDaysOn(today, chosen);
    const std::vector<HolyDay> next = articles::NextHolyDays(today, chosen);
    QString line = todays.empty()
                       ? tr("今天（%1）没有所选的节日。").arg(DayWithLunar(today))
                       : tr("今天（%1）：%2。").arg(DayWithLunar(today), NamesOf(todays));
    if (!next.empty())
        line += tr("下一个：%1 %2 %3，%4。")
                    .arg(DateCell(next.front().date), WeekdayCell(next.front().date),
                         LunarCell(next.front().date), NamesOf(next));
    today_->setText(line);

    days_ = articles::HolyDaysOfYear(year_->year(), chosen);
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(days_.size()));
    for (int row = 0; row < static_cast<int>(days_.size()); ++row) {
        const HolyDay& day = days_[static_cast<std::size_t>(row)];
        const QString cells[] = {DateCell(day.date), WeekdayCell(day.date), LunarCell(day.date),
                                 ShownText(day.source->name), KindOf(day)};
        for (int column = 0; column < 5; ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void HolyDaysView::openDay(int row) {
    if (row < 0 || row >= static_cast<int>(days_.size())) return;
    const articles::Date& date = days_[static_cast<std::size_t>(row)].date;
    QWidget* top = window();
    QWidget* owner = top->parentWidget() != nullptr ? top->parentWidget() : top;
    OpenDayView(YearText(date), MonthText(date), DayText(date), owner);
}

bool HolyDaysView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded([this] { openDay(table_->currentRow()); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace jx
