#include "bazi/BaziWindow.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "almanac/AlmanacRules.h"
#include "bazi/ChartText.h"
#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/ScriptChoice.h"
#include "platform/ShowInfo.h"
#include "platform/WindowPlacement.h"

namespace jx {

namespace {

using bazi::Chart;
using bazi::Pillar;

constexpr std::array<const char*, 4> kPillarKeys = {"Year", "Month", "Day", "Hour"};
constexpr std::array<const char*, 5> kRowKeys = {"TenGod", "Stem", "Branch", "Hidden", "NaYin"};
constexpr std::array<const char*, 5> kRowTitles = {
    QT_TRANSLATE_NOOP("jx::BaziWindow", "十神"), QT_TRANSLATE_NOOP("jx::BaziWindow", "天干"),
    QT_TRANSLATE_NOOP("jx::BaziWindow", "地支"), QT_TRANSLATE_NOOP("jx::BaziWindow", "藏干"),
    QT_TRANSLATE_NOOP("jx::BaziWindow", "纳音")};
enum Row { kTenGodRow, kStemRow, kBranchRow, kHiddenRow, kNaYinRow };

// The five phases' colours, as charts print them: 木 green, 火 red, 土 brown,
// 金 gold, 水 blue. A stem's phase is stem / 2; a branch's that of its main stem.
constexpr std::array<QRgb, 5> kPhaseColours = {0x2E7D32, 0xC62828, 0x8D5524, 0xB8860B, 0x1565C0};
constexpr QRgb kGrey = 0x606060;

QLabel* NamedLabel(QWidget* parent, const QString& name,
                   Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

QDate ToQDate(const bazi::Date& date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())));
}

// "丁 偏财", a line a hidden stem.
QString HiddenText(const Pillar& pillar) {
    std::string lines;
    for (int i = 0; i < pillar.hiddenCount; ++i) {
        const bazi::HiddenStem& hidden = pillar.hidden[static_cast<std::size_t>(i)];
        if (i > 0) lines += '\n';
        lines += almanac::StemName(hidden.stem);
        lines += ' ';
        lines += hidden.tenGod;
    }
    return ShownText(lines);
}

}  // namespace

BaziWindow::BaziWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormBazi"));
    setWindowTitle(tr("八字排盘"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 13);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createBirthBox());
    layout->addWidget(createChartBox());
    layout->addWidget(createLuckBox());

    auto* buttons = new QHBoxLayout;
    QLabel* note = NamedLabel(this, QStringLiteral("FolkNote"), Qt::AlignLeft | Qt::AlignVCenter);
    note->setText(tr("八字命理是民间传统，这里按传统规则排出四柱，仅供兴趣参考。"));
    SetTextColour(note, QColor(kGrey));
    buttons->addWidget(note, 1);
    print_ = new QPushButton(tr("打印"), this);
    print_->setObjectName(QStringLiteral("PrintButton"));
    print_->setAutoDefault(false);
    print_->setEnabled(false);
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setAutoDefault(false);
    buttons->addWidget(print_);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(chart_, &QPushButton::clicked, this, Guarded([this] { showChart(); }));
    connect(pick_, &QToolButton::clicked, this, Guarded([this] { pickDate(); }));
    connect(print_, &QPushButton::clicked, this, Guarded([this] { print(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A changed input makes the chart shown a chart of something else.
    for (QLineEdit* edit : {date_, time_, longitude_})
        connect(edit, &QLineEdit::textEdited, this, [this] { clearChart(); });
    connect(ziHour_, &QComboBox::currentIndexChanged, this, [this] { clearChart(); });
    connect(male_, &QRadioButton::toggled, this, [this] { clearChart(); });

    clearChart();
    date_->setFocus();
    // The layout's size before centring, or the middle would be taken of a
    // window not yet grown to it.
    adjustSize();
    CentreOnScreen(*this);
}

QWidget* BaziWindow::createBirthBox() {
    auto* box = new QGroupBox(tr("出生资料（北京时间）"), this);
    box->setObjectName(QStringLiteral("BirthBox"));
    auto* grid = new QGridLayout(box);

    date_ = new QLineEdit(box);
    date_->setObjectName(QStringLiteral("BirthDateEdit"));
    date_->setPlaceholderText(tr("如 1990-05-17"));
    date_->setAccessibleName(tr("出生日期"));
    date_->setMaxLength(10);
    pick_ = new QToolButton(box);
    pick_->setObjectName(QStringLiteral("PickDateButton"));
    pick_->setText(tr("选择…"));
    pick_->setToolTip(tr("从日历中选择出生日期"));
    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("BirthCalendar"));
    calendar_->setWindowFlags(Qt::Popup);
    // A popup is a window of its own: without this it would not take the
    // window's font.
    calendar_->setAttribute(Qt::WA_WindowPropagation);
    calendar_->setLocale(ProgramLocale());
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setDateRange(QDate(bazi::kFirstBirthYear, 1, 1),
                            QDate(bazi::kLastBirthYear, 12, 31));
    calendar_->hide();
    connect(calendar_, &QCalendarWidget::activated, this, [this](QDate picked) {
        date_->setText(picked.toString(QStringLiteral("yyyy-MM-dd")));
        calendar_->hide();
        clearChart();
        time_->setFocus();
    });
    connect(calendar_, &QCalendarWidget::clicked, calendar_, &QCalendarWidget::activated);

    time_ = new QLineEdit(box);
    time_->setObjectName(QStringLiteral("BirthTimeEdit"));
    time_->setPlaceholderText(tr("如 08:30"));
    time_->setAccessibleName(tr("出生时间"));
    AcceptClockTimeOnly(*time_);

    male_ = new QRadioButton(tr("男"), box);
    male_->setObjectName(QStringLiteral("MaleButton"));
    male_->setChecked(true);
    female_ = new QRadioButton(tr("女"), box);
    female_->setObjectName(QStringLiteral("FemaleButton"));

    ziHour_ = new QComboBox(box);
    ziHour_->setObjectName(QStringLiteral("ZiHourList"));
    ziHour_->setAccessibleName(tr("子时"));
    ziHour_->addItem(tr("23点起算次日（子初换日）"));
    ziHour_->addItem(tr("23点仍算当日（夜子时）"));
    ziHour_->setToolTip(
        tr("23:00–23:59 出生时日柱取哪一天；时柱都是次日的子时。"
           "默认按子初换日：一日从子时开始，与时柱的五鼠遁一致。"));

    longitude_ = new QLineEdit(box);
    longitude_->setObjectName(QStringLiteral("LongitudeEdit"));
    longitude_->setPlaceholderText(tr("不填则按北京时间"));
    longitude_->setMinimumWidth(
        longitude_->fontMetrics().horizontalAdvance(longitude_->placeholderText()) + 16);
    longitude_->setAccessibleName(tr("出生地经度"));
    longitude_->setMaxLength(12);
    longitude_->setToolTip(
        tr("出生地经度（东经为正，西经为负，如 116.4）。填写后日柱、时柱按真太阳时：经度差每度 4 "
           "分钟，再加均时差；年柱、月柱与大运仍按交节的时刻。"));

    chart_ = new QPushButton(tr("排盘"), box);
    chart_->setObjectName(QStringLiteral("ChartButton"));
    chart_->setDefault(true);

    auto label = [box](const char* name, const QString& text) {
        QLabel* l = NamedLabel(box, QString::fromLatin1(name), Qt::AlignRight | Qt::AlignVCenter);
        l->setText(text);
        return l;
    };
    QLabel* dateLabel = label("BirthDateLabel", tr("出生日期(&D)："));
    dateLabel->setBuddy(date_);
    QLabel* timeLabel = label("BirthTimeLabel", tr("出生时间(&T)："));
    timeLabel->setBuddy(time_);
    QLabel* ziLabel = label("ZiHourLabel", tr("子时(&Z)："));
    ziLabel->setBuddy(ziHour_);
    QLabel* longitudeLabel = label("LongitudeLabel", tr("出生地经度(&L)："));
    longitudeLabel->setBuddy(longitude_);

    auto* sexRow = new QHBoxLayout;
    sexRow->addWidget(male_);
    sexRow->addWidget(female_);
    sexRow->addStretch();

    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(pick_, 0, 2);
    grid->addWidget(timeLabel, 0, 3);
    grid->addWidget(time_, 0, 4);
    grid->addWidget(label("SexLabel", tr("性别：")), 0, 5);
    grid->addLayout(sexRow, 0, 6);
    grid->addWidget(ziLabel, 1, 0);
    grid->addWidget(ziHour_, 1, 1, 1, 2);
    grid->addWidget(longitudeLabel, 1, 3);
    grid->addWidget(longitude_, 1, 4);
    grid->addWidget(chart_, 1, 5, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    setTabOrder(date_, pick_);
    setTabOrder(pick_, time_);
    setTabOrder(time_, male_);
    setTabOrder(male_, female_);
    setTabOrder(female_, ziHour_);
    setTabOrder(ziHour_, longitude_);
    setTabOrder(longitude_, chart_);
    return box;
}

QWidget* BaziWindow::createChartBox() {
    auto* box = new QGroupBox(tr("四柱"), this);
    box->setObjectName(QStringLiteral("ChartBox"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(18);
    const QFont big = WindowFont(QStringLiteral("楷体_GB2312"), 26, true);
    for (int p = 0; p < 4; ++p) {
        QLabel* head =
            NamedLabel(box, QString::fromLatin1(kPillarKeys[p]) + QStringLiteral("Head"));
        head->setText(ShownText(bazi::kPillarNames[p]));
        grid->addWidget(head, 0, p + 1);
    }
    for (int r = 0; r < 5; ++r) {
        QLabel* title = NamedLabel(box, QString::fromLatin1(kRowKeys[r]) + QStringLiteral("Title"),
                                   Qt::AlignRight | Qt::AlignVCenter);
        title->setText(tr(kRowTitles[r]));
        SetTextColour(title, QColor(kGrey));
        grid->addWidget(title, r + 1, 0);
        for (int p = 0; p < 4; ++p) {
            QLabel* cell =
                NamedLabel(box, QString::fromLatin1(kPillarKeys[p]) +
                                    QString::fromLatin1(kRowKeys[r]) + QStringLiteral("Label"));
            if (r == kStemRow || r == kBranchRow) cell->setFont(big);
            cell->setMinimumWidth(90);
            // Room for a branch's three hidden stems from the start, so the
            // window does not grow under the user's eyes when a chart comes.
            if (r == kHiddenRow) cell->setMinimumHeight(3 * cell->fontMetrics().lineSpacing());
            cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)] = cell;
            grid->addWidget(cell, r + 1, p + 1);
        }
    }
    solarTime_ = NamedLabel(box, QStringLiteral("SolarTimeLabel"), Qt::AlignLeft);
    void_ = NamedLabel(box, QStringLiteral("VoidLabel"), Qt::AlignLeft);
    start_ = NamedLabel(box, QStringLiteral("StartLabel"), Qt::AlignLeft);
    start_->setWordWrap(true);
    for (QLabel* line : {solarTime_, void_, start_})
        line->setMinimumHeight(line->fontMetrics().lineSpacing());
    auto* notes = new QHBoxLayout;
    notes->addWidget(void_);
    notes->addSpacing(24);
    notes->addWidget(solarTime_, 1);
    grid->addLayout(notes, 6, 0, 1, 5);
    grid->addWidget(start_, 7, 0, 1, 5);
    return box;
}

QWidget* BaziWindow::createLuckBox() {
    auto* box = new QGroupBox(tr("大运（起运岁数按虚岁计，出生之年为一岁）"), this);
    box->setObjectName(QStringLiteral("LuckBox"));
    auto* row = new QHBoxLayout(box);
    for (std::size_t i = 0; i < luck_.size(); ++i) {
        luck_[i] = NamedLabel(box, QStringLiteral("LuckLabel%1").arg(i + 1));
        luck_[i]->setMinimumWidth(56);
        luck_[i]->setMinimumHeight(3 * luck_[i]->fontMetrics().lineSpacing());
        row->addWidget(luck_[i]);
    }
    return box;
}

void BaziWindow::pickDate() {
    const std::optional<bazi::Date> typed =
        bazi::ParseBirthDate(date_->text().trimmed().toStdString());
    const QDate start = typed ? ToQDate(*typed) : QDate(1990, 1, 1);
    calendar_->setSelectedDate(start);
    calendar_->move(pick_->mapToGlobal(QPoint(0, pick_->height())));
    calendar_->show();
    calendar_->setFocus();
}

void BaziWindow::clearChart() {
    birth_.reset();
    for (auto& row : cells_)
        for (QLabel* cell : row) cell->clear();
    for (QLabel* luck : luck_) luck->clear();
    solarTime_->clear();
    void_->clear();
    start_->setText(tr("填好出生日期与时间后按“排盘”。"));
    print_->setEnabled(false);
}

void BaziWindow::showChart() {
    const bazi::Sex sex = female_->isChecked() ? bazi::Sex::Female : bazi::Sex::Male;
    const bazi::ZiHour zi =
        ziHour_->currentIndex() == 1 ? bazi::ZiHour::SameDay : bazi::ZiHour::NextDay;
    const bazi::BirthCheck check =
        bazi::CheckBirth(date_->text().toStdString(), time_->text().toStdString(),
                         longitude_->text().toStdString(), sex, zi);
    if (!check.input) {
        clearChart();
        ShowInfo(check.message);
        return;
    }
    const Chart chart = bazi::ComputeChart(*check.input);
    for (int p = 0; p < 4; ++p) {
        const Pillar& pillar = chart.pillars[static_cast<std::size_t>(p)];
        auto cell = [this, p](Row row) {
            return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)];
        };
        const int stem = almanac::StemOf(pillar.cycle);
        const int branch = almanac::BranchOf(pillar.cycle);
        cell(kTenGodRow)->setText(ShownText(pillar.tenGod));
        cell(kStemRow)->setText(ShownText(almanac::StemName(stem)));
        SetTextColour(cell(kStemRow), QColor(kPhaseColours[static_cast<std::size_t>(stem / 2)]));
        cell(kBranchRow)->setText(ShownText(almanac::BranchName(branch)));
        SetTextColour(cell(kBranchRow),
                      QColor(kPhaseColours[static_cast<std::size_t>(pillar.hidden[0].stem / 2)]));
        cell(kHiddenRow)->setText(HiddenText(pillar));
        cell(kNaYinRow)->setText(ShownText(pillar.naYin));
    }
    solarTime_->setText(check.input->longitude
                            ? tr("真太阳时：%1").arg(ShownText(bazi::LocalTimeText(chart)))
                            : tr("按北京时间排盘。"));
    void_->setText(tr("空亡：%1").arg(ShownText(bazi::VoidText(chart))));
    start_->setText(tr("起运：出生后 %1起运，%2（%3），大运%4排。")
                        .arg(ShownText(bazi::LuckSpanText(chart.start)),
                             ShownText(bazi::DateText(chart.start.date)),
                             tr("虚岁%1岁").arg(chart.luck[0].startAge),
                             chart.forward ? tr("顺") : tr("逆")));
    for (std::size_t i = 0; i < luck_.size(); ++i) {
        const bazi::LuckPillar& luck = chart.luck[i];
        luck_[i]->setText(ShownText(almanac::CycleName(luck.cycle)) +
                          tr("\n%1岁\n%2年").arg(luck.startAge).arg(luck.startYear));
    }
    birth_ = check.input;
    shown_ = chart;
    print_->setEnabled(true);
}

void BaziWindow::print() {
    if (!birth_) return;
    platform().printText(ShownText(bazi::ChartReport(*birth_, shown_)));
}

}  // namespace jx
