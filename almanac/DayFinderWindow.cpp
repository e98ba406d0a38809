/*
 * Collects an activity, a date range, up to two people and the rule check boxes, builds a
 * FindRequest from them, runs FindDays over the range's database rows and shows the kept days in a
 * sortable table with a summary above it. searched_ records whether the table holds a result for
 * the current criteria: criteriaChanged clears the table and the flag, and print and export refuse
 * to run without it. Enter is routed through eventFilter, so it searches from the criteria boxes
 * and opens a day from the table. Results can be printed in the table's order or exported as CSV
 * or iCalendar in the program's script.
 */
#include "almanac/DayFinderWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <iterator>
#include <map>

#include "almanac/Activities.h"
#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "almanac/DoubleHours.h"
#include "almanac/FinderExport.h"
#include "almanac/FoundDaysModel.h"
#include "almanac/huangdao.h"
#include "calendar/CycleNames.h"
#include "common/ConnectionStrings.h"
#include "common/DateSelection.h"
#include "common/Errors.h"
#include "common/ScriptConversion.h"
#include "platform/Controls.h"
#include "platform/DateBox.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/QtText.h"
#include "platform/SaveFile.h"
#include "platform/ScriptChoice.h"
#include "platform/ShowInfo.h"
#include "platform/WindowPlacement.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"

namespace jx {

namespace {

using almanac::Date;

constexpr int kWidth = 960;
constexpr int kHeight = 564;
// Small enough for a 1366 × 768 screen at 150 %; the table scrolls.
constexpr int kMinimumWidth = 760;
constexpr int kMinimumHeight = 420;
// resizeEvent places the summary label between the criteria box and the table, at y 198 with
// height 240 − 192 − 10 = 38.
constexpr int kCriteriaHeight = 192;
constexpr int kTableTop = 240;
constexpr int kButtonRowHeight = 40;
constexpr int kDateBoxWidth = 112;

// Only marked for translation under the window's context here; criteriaChanged translates it with
// tr(kChangedHint).
constexpr const char* kChangedHint =
    QT_TRANSLATE_NOOP("jx::DayFinderWindow", "条件已改变，按“查询”查看新的结果。");

// The export's file types, in the order of the save dialog.
struct ExportFormat {
    const char* description;
    const char* suffix;
};
constexpr ExportFormat kCsvFormat{QT_TRANSLATE_NOOP("jx::DayFinderWindow", "CSV 文件"), ".csv"};
constexpr ExportFormat kICalendarFormat{QT_TRANSLATE_NOOP("jx::DayFinderWindow", "iCalendar 日历"),
                                        ".ics"};
// exportResult treats the last entry as iCalendar (file type index size − 1 = 1), so this order
// must match the filter built there.
constexpr ExportFormat kExportFormats[] = {kCsvFormat, kICalendarFormat};

// Converts field by field through int; the month and day go through unsigned first.
QDate ToQDate(const Date& date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())));
}

// Every date box, the birth dates included, is limited to kFirstFindDay through kLastFindDay.
DateBox* CreateDateBox(QWidget* parent, const QString& name, QRect geometry,
                       const QString& accessibleName) {
    auto* box =
        new DateBox(parent, ToQDate(almanac::kFirstFindDay), ToQDate(almanac::kLastFindDay));
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setGeometry(geometry);
    return box;
}

// The 吉时 column's tooltips, one a day: what each auspicious hour suits. A
// file without the hours' lists gives none.
std::vector<std::string> HoursYiTips(const std::vector<almanac::FoundDay>& days,
                                     const std::string& connectionString) {
    // Days sharing a 干支 share a tip, so each cycle is looked up once: a 90-day range makes at most
    // 60 lookups, and the 61st day reuses the first day's tip.
    std::map<int, std::string> tipOfCycle;
    std::vector<std::string> tips;
    tips.reserve(days.size());
    // Any DatabaseError, even after some days were done, drops every tip rather than leaving a
    // partial list.
    try {
        Query query;
        query.setConnectionString(connectionString);
        for (const almanac::FoundDay& day : days) {
            const int cycle = almanac::DayCycle(day.date);
            // try_emplace inserts an empty tip only on a cycle's first day; added is false
            // afterwards, and the cached string is reused.
            auto [known, added] = tipOfCycle.try_emplace(cycle);
            if (added) {
                std::array<std::string, 12> yi;
                // The hours' rows are indexed by branch 0 to 11; a branch without a row keeps an
                // empty string.
                for (const HourRow& hour : LookUpHours(query, almanac::CycleName(cycle)))
                    yi[static_cast<std::size_t>(hour.branch)] = hour.yi;
                known->second = almanac::HuangDaoHoursYi(cycle, yi);
            }
            tips.push_back(known->second);
        }
    } catch (const DatabaseError&) {
        return {};  // the days stand without their hours' lists
    }
    return tips;
}

}  // namespace

// An empty connection string falls back to SanBirthConnectionString().
DayFinderWindow::DayFinderWindow(QWidget* parent, std::string connectionString)
    : QDialog(parent),
      connectionString_(connectionString.empty() ? SanBirthConnectionString()
                                                 : std::move(connectionString)) {
    setObjectName(QStringLiteral("FormDayFinder"));
    setWindowTitle(tr("吉日查询"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // The window is deleted when it closes, taking its result with it; the Esc prompt in
    // keyPressEvent warns of this.
    setAttribute(Qt::WA_DeleteOnClose);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kWidth, kHeight);

    panel_ =
        new GradientPanel(this, "RzPanel1", QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0xEE, 0xF7));
    criteria_ = new QGroupBox(tr("查询条件："), panel_);
    criteria_->setObjectName(QStringLiteral("CriteriaBox"));

    PlaceLabel(criteria_, "ActivityLabel", tr("事项："), 10, 26);
    activity_ = new QComboBox(criteria_);
    activity_->setObjectName(QStringLiteral("ActivityList"));
    activity_->setEditable(true);
    // What is typed stays as typed: no completion to an item, and Enter adds
    // no item to the list. The items are shown in the script in use and read
    // back, as what is typed, in Simplified.
    activity_->setCompleter(nullptr);
    activity_->setInsertPolicy(QComboBox::NoInsert);
    activity_->setMaxVisibleItems(20);
    for (std::string_view term : almanac::kActivityTerms) activity_->addItem(ShownText(term));
    // The box starts empty, so a search before anything is typed shows ParseActivity's message
    // without the list of known activities.
    activity_->setCurrentIndex(-1);
    activity_->setGeometry(52, 22, 120, 22);
    activity_->setAccessibleName(tr("事项"));

    PlaceLabel(criteria_, "FromLabel", tr("起始日期："), 186, 26);
    from_ = CreateDateBox(criteria_, QStringLiteral("FromDate"), {250, 22, kDateBoxWidth, 22},
                          tr("起始日期"));
    PlaceLabel(criteria_, "ToLabel", tr("结束日期："), 376, 26);
    to_ = CreateDateBox(criteria_, QStringLiteral("ToDate"), {440, 22, kDateBoxWidth, 22},
                        tr("结束日期"));
    // Only its y stays put: resizeEvent moves it to 92 pixels from the criteria box's right edge.
    query_ = PlaceButton(criteria_, "QueryButton", tr("查询"), {660, 20, 80, 26});

    PlaceLabel(criteria_, "QuickLabel", tr("快速选择："), 10, 56);
    struct Quick {
        const char* name;
        const char* caption;
        almanac::QuickRange choice;
        QRect geometry;
    };
    const Quick quicks[] = {
        {"ThisMonthButton", QT_TR_NOOP("本月"), almanac::QuickRange::ThisMonth, {80, 52, 56, 22}},
        {"NextMonthButton", QT_TR_NOOP("下月"), almanac::QuickRange::NextMonth, {142, 52, 56, 22}},
        {"ThreeMonthsButton",
         QT_TR_NOOP("三个月内"),
         almanac::QuickRange::ThreeMonths,
         {204, 52, 72, 22}},
        {"ThisYearButton", QT_TR_NOOP("今年"), almanac::QuickRange::ThisYear, {282, 52, 56, 22}},
    };
    for (const Quick& quick : quicks) {
        QPushButton* button = PlaceButton(criteria_, quick.name, tr(quick.caption), quick.geometry);
        // The choice is copied into the lambda because quicks is a local array that is gone once
        // the constructor returns.
        const almanac::QuickRange choice = quick.choice;
        connect(button, &QPushButton::clicked, this,
                Guarded([this, choice] { chooseRange(choice); }));
    }

    // The two people's rows sit at y 82 and 110; the rule boxes follow at 140 and, for their
    // second row, 164.
    people_[0] = createPerson(criteria_, 0, 82);
    people_[1] = createPerson(criteria_, 1, 110);
    QLabel* hint = PlaceLabel(criteria_, "PeopleHint",
                              tr("给出当事人的生肖或出生日期与时间\n"
                                 "（生肖按立春换年），避开与其相冲的日子。"),
                              QRect(490, 84, 252, 44), QColor(0x60, 0x60, 0x60));
    hint->setWordWrap(true);
    createRuleBoxes(criteria_, 140);

    summary_ = new QLabel(panel_);
    summary_->setObjectName(QStringLiteral("SummaryLabel"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(summary_, QColor(0xFF, 0x00, 0x00));

    days_ = new FoundDaysModel(this);
    table_ = new QTableView(panel_);
    table_->setObjectName(QStringLiteral("ResultTable"));
    table_->setAccessibleName(tr("查询结果"));
    table_->setModel(days_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    // The arrows move through the days; Tab moves on to the buttons.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Column 0 ascending matches the date order FindDays returns, so the first view needs no
    // re-sort.
    table_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    // 理由 holds up to five reasons: "宜嫁娶 · 黄道(青龙) · 不犯亥不嫁娶 · 不冲猪 · …".
    const int widths[] = {84, 56, 76, 44, 40, 84, 104, 300};
    // Sets the first eight columns; the last stretches to fill the width.
    for (int i = 0; i < static_cast<int>(std::size(widths)); ++i)
        table_->setColumnWidth(i, widths[i]);
    // Lets eventFilter turn Enter on the table into opening the current day.
    table_->installEventFilter(this);

    // The three buttons get empty geometry here; resizeEvent places them along the bottom edge.
    print_ = PlaceButton(panel_, "PrintButton", tr("打印"), {});
    export_ = PlaceButton(panel_, "ExportButton", tr("导出"), {});
    close_ = PlaceButton(panel_, "CloseButton", tr("关闭"), {});
    // Enter searches from the boxes and opens a day from the table; it never
    // falls to a button.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

    connect(query_, &QPushButton::clicked, this, Guarded([this] { search(); }));
    // Enter in a box searches. The key reaches a box's edit and then the box:
    // it is taken at the first, so that it searches once.
    for (QComboBox* box :
         {activity_, static_cast<QComboBox*>(from_), static_cast<QComboBox*>(to_),
          static_cast<QComboBox*>(people_[0].birth), static_cast<QComboBox*>(people_[1].birth)}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        searchOnEnter_.push_back(box);
        searchOnEnter_.push_back(box->lineEdit());
    }
    // The birth-time edits are plain line edits, so only the edit itself is filtered and listed.
    for (const Person& person : people_) {
        person.birthTime->installEventFilter(this);
        searchOnEnter_.push_back(person.birthTime);
    }
    // Typing and date edits only clear the result, as text being typed may not yet parse; list
    // choices and ticks search again at once, since they are always valid.
    connect(activity_, &QComboBox::editTextChanged, this, [this] { criteriaChanged(false); });
    for (DateBox* box : {from_, to_})
        connect(box, &DateBox::dateEdited, this, [this] { criteriaChanged(false); });
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        RunGuarded([this, index] { openDay(index.row()); });
    });
    connect(print_, &QPushButton::clicked, this, Guarded([this] { print(); }));
    connect(export_, &QPushButton::clicked, this, Guarded([this] { exportResult(); }));
    // Closes without the question that Esc asks in keyPressEvent.
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    // criteriaChanged does nothing until the first search, so these settings leave the start hint
    // in place.
    const almanac::DateRange range = almanac::DefaultRange(platform().today());
    from_->setDate(ToQDate(range.from));
    to_->setDate(ToQDate(range.to));
    summary_->setText(tr("选择或输入事项（如 嫁娶、结婚、搬家），选好日期后按“查询”。"));
    CentreOnScreen(*this);
}

// Builds one person's row; object names run "Person1Kind", "Person2Birth" and so on. Kind index 0
// is unspecified, 1 by animal and 2 by birth date; updatePerson and search rely on these indices.
DayFinderWindow::Person DayFinderWindow::createPerson(QWidget* parent, int index, int y) {
    const QString number = QString::number(index + 1);
    auto name = [&](const char* part) { return QStringLiteral("Person%1%2").arg(number, part); };
    const QString who = personName(index);
    QLabel* label = PlaceLabel(parent, "", tr("%1：").arg(who), 10, y + 4);
    label->setObjectName(name("Label"));
    Person person;
    person.kind = new QComboBox(parent);
    person.kind->setObjectName(name("Kind"));
    person.kind->addItems({tr("不指定"), tr("按生肖"), tr("按出生日期")});
    person.kind->setGeometry(80, y, 96, 22);
    person.kind->setAccessibleName(who);
    person.animal = new QComboBox(parent);
    person.animal->setObjectName(name("Animal"));
    for (std::string_view animal : kAnimalNames) person.animal->addItem(ShownText(animal));
    person.animal->setGeometry(182, y, 52, 22);
    person.animal->setAccessibleName(tr("%1的生肖").arg(who));
    person.birth = CreateDateBox(parent, name("Birth"), {240, y, kDateBoxWidth, 22},
                                 tr("%1的出生日期").arg(who));
    person.birth->setDate(QDate(1990, 1, 1));
    person.birthTime = new QLineEdit(parent);
    person.birthTime->setObjectName(name("BirthTime"));
    person.birthTime->setGeometry(358, y, 54, 22);
    AcceptClockTimeOnly(*person.birthTime);
    person.birthTime->setPlaceholderText(tr("时:分"));
    person.birthTime->setAccessibleName(tr("%1的出生时间").arg(who));
    person.birthTime->setToolTip(
        tr("出生时间（北京时间，如 08:30），可不填；立春当天出生须填，"
           "以交节的时刻定生肖。23 点以后出生的，日柱算次日。"));
    // A label that shows a value is read out by its value ("属马"); what the
    // value is goes into its description.
    person.birthAnimal = new QLabel(parent);
    person.birthAnimal->setObjectName(name("BirthAnimal"));
    person.birthAnimal->setTextFormat(Qt::PlainText);
    person.birthAnimal->setGeometry(418, y + 4, 66, 16);
    person.birthAnimal->setAccessibleDescription(tr("%1的生肖").arg(who));
    // Person holds only widget pointers, so the lambdas keep a copy that points at the same
    // widgets instead of a reference to this local.
    const Person copy = person;
    // A kind change is a list choice, which cannot be half typed, so it searches again; the date
    // and time edits below only clear the result.
    connect(person.kind, &QComboBox::currentIndexChanged, this, Guarded([this, copy] {
                updatePerson(copy);
                criteriaChanged(true);
            }));
    connect(person.animal, &QComboBox::currentIndexChanged, this,
            Guarded([this] { criteriaChanged(true); }));
    connect(person.birth, &DateBox::dateEdited, this, [this, copy] {
        updatePerson(copy);
        criteriaChanged(false);
    });
    connect(person.birthTime, &QLineEdit::textEdited, this, [this, copy] {
        updatePerson(copy);
        criteriaChanged(false);
    });
    // Sets the starting state: kind 0 disables the animal, date and time boxes and shows no
    // animal.
    updatePerson(person);
    return person;
}

// One box for each rule with a boxName, so 宜, 忌, 冲 and 四绝 get none; 四绝 shares separationAndEnding
// with the 四离 box. The avoidances fill the first row, and 黄道 and 周末 go to y + 24. Each box's
// initial tick comes from a default FindOptions.
void DayFinderWindow::createRuleBoxes(QWidget* parent, int y) {
    const almanac::FindOptions defaults;
    int x = 10;
    for (const almanac::RuleInfo& rule : almanac::kRules) {
        if (rule.boxName.empty()) continue;
        // What to avoid on one row, what alone to keep on the next.
        if (rule.rule == almanac::Rule::HuangDao) {
            x = 10;
            y += 24;
        }
        auto* box = new QCheckBox(ShownText(rule.boxText), parent);
        box->setObjectName(ToQString(rule.boxName));
        box->setToolTip(ShownText(rule.boxTip));
        box->setChecked(defaults.*rule.option);
        box->move(x, y);
        box->adjustSize();
        // adjustSize has just sized the box to its text, so x advances by its real width plus an
        // 8-pixel gap.
        x += box->width() + 8;
        // A tick cannot make the search fail: it searches again at once.
        connect(box, &QCheckBox::toggled, this, Guarded([this] { criteriaChanged(true); }));
        // search writes each box's state into the request through rule->option.
        ruleBoxes_.push_back({&rule, box});
    }
}

// The typed birth is parsed even for other kinds, but the label and tip are filled only for kind
// 2. An unparsed birth shows "请填时间" when only the time is missing and nothing otherwise.
void DayFinderWindow::updatePerson(const Person& person) {
    const int kind = person.kind->currentIndex();
    person.animal->setEnabled(kind == 1);
    person.birth->setEnabled(kind == 2);
    person.birthTime->setEnabled(kind == 2);
    const almanac::PersonCheck check = almanac::PersonOfTypedBirth(
        person.birth->currentText().toStdString(), person.birthTime->text().toStdString());
    QString text;
    if (kind == 2 && check.person)
        text = tr("属%1").arg(ShownText(kAnimalNames[check.person->animal]));
    else if (kind == 2 && check.needsTime)
        text = tr("请填时间");
    person.birthAnimal->setText(text);
    // The request for the time in red; the animal in the colour of the criteria's text.
    SetTextColour(person.birthAnimal, check.person
                                          ? criteria_->palette().color(QPalette::WindowText)
                                          : QColor(0xC0, 0x00, 0x00));
    person.birthAnimal->setToolTip(kind == 2 ? ShownText(check.person ? check.note : check.message)
                                             : QString());
}

// An item in the list is selected; any other word is set as typed text. Either way editTextChanged
// reaches criteriaChanged(false).
void DayFinderWindow::chooseActivity(std::string_view activity) {
    const QString shown = ShownText(activity);
    const int index = activity_->findText(shown);
    if (index >= 0)
        activity_->setCurrentIndex(index);
    else
        activity_->setEditText(shown);
}

void DayFinderWindow::chooseRange(almanac::QuickRange choice) {
    const almanac::DateRange range = almanac::QuickRangeOf(choice, platform().today());
    from_->setDate(ToQDate(range.from));
    to_->setDate(ToQDate(range.to));
    // The dates are sound: with an activity to look for, the answer comes at once.
    criteriaChanged(false);
    // With no activity the new dates wait for the 查询 button.
    if (!activity_->currentText().trimmed().isEmpty()) search();
}

// Returns at once before the first search and after a clear, so a tick before any search neither
// clears the hint nor searches; after a search it clears the table and, with searchAgain, searches
// again.
void DayFinderWindow::criteriaChanged(bool searchAgain) {
    if (!searched_) return;
    searched_ = false;
    days_->setDays({});
    summaryText_.clear();
    summary_->setText(tr(kChangedHint));
    summary_->setToolTip(QString());
    if (searchAgain) search();
}

void DayFinderWindow::search() {
    const almanac::ActivityChoice choice =
        almanac::ParseActivity(TypedText(activity_->currentText()));
    if (choice.terms.empty()) {
        // Text that matched no term gets the list of known activities appended; an empty box gets
        // the message alone.
        const bool unknown = !choice.text.empty();
        ShowInfo(choice.message + (unknown ? "\n\n" + almanac::KnownActivitiesText() : ""));
        return;
    }
    const almanac::RangeCheck range = almanac::ParseDateRange(from_->currentText().toStdString(),
                                                              to_->currentText().toStdString());
    if (!range.range) {
        ShowInfo(range.message);
        return;
    }
    almanac::FindRequest request;
    request.terms = choice.terms;
    request.range = *range.range;
    // A person by animal adds only an animal; one by birth adds an animal and a day pillar. With
    // person one by animal and person two by birth, animals has two entries and dayPillars one.
    for (int i = 0; i < 2; ++i) {
        const Person& person = people_[i];
        const int kind = person.kind->currentIndex();
        if (kind == 1) request.animals.push_back(person.animal->currentIndex());
        if (kind == 2) {
            const almanac::PersonCheck check = almanac::PersonOfTypedBirth(
                person.birth->currentText().toStdString(), person.birthTime->text().toStdString());
            if (!check.person) {
                const QString who = personName(i);
                const QString message = ShownText(check.message);
                // A missing birth time suggests switching to the animal instead; any other message
                // is prefixed with whose birth it is.
                ShowInfo(check.needsTime ? tr("%1：%2，或改为按生肖选定。").arg(who, message)
                                         : tr("%1的%2").arg(who, message));
                return;
            }
            request.animals.push_back(check.person->animal);
            request.dayPillars.push_back(check.person->dayPillar);
        }
    }
    // Every FindOptions field is overwritten from its box; 四绝's option is written once, through
    // the 四离 box.
    for (const RuleBox& rule : ruleBoxes_)
        request.options.*rule.rule->option = rule.box->isChecked();

    // A failure to read the file ends here, on the top-level error display,
    // with the window as it was.
    Query query;
    query.setConnectionString(connectionString_);
    OpenDayRange(query, almanac::kFinderColumns, almanac::IsoDateText(request.range.from),
                 almanac::IsoDateText(request.range.to));
    // FindDays takes the request by value, so request stays available for the two summary texts
    // below.
    almanac::FindResult result = almanac::FindDays(request, query);

    std::string summary;
    // When the typed word maps to other terms, a word X mapped to A and B prefixes the summary
    // with "X（A、B）：".
    if (choice.terms.size() > 1 || choice.terms.front() != choice.text) {
        summary = choice.text + "（";
        for (std::size_t i = 0; i < choice.terms.size(); ++i)
            summary += (i > 0 ? "、" : "") + choice.terms[i];
        summary += "）：";
    }
    summary += almanac::SummaryText(request, result.summary);
    std::string totals = almanac::RuleTotalsText(request, result.summary);
    // Kept for the export's suggested file name and the iCalendar text.
    activityWord_ = choice.word;
    showResult(std::move(result.days), std::move(summary), std::move(totals));
}

// Looks up the hour tips before filling the model, and selects the first row so that Enter on the
// table opens it. searched_ is set only after the table and summary are filled.
void DayFinderWindow::showResult(std::vector<almanac::FoundDay> days, std::string summary,
                                 std::string totals) {
    std::vector<std::string> hourTips = HoursYiTips(days, connectionString_);
    days_->setDays(std::move(days), std::move(hourTips));
    if (days_->rowCount() > 0) table_->setCurrentIndex(days_->index(0, 0));
    summaryText_ = std::move(summary);
    summary_->setText(ShownText(summaryText_));
    summary_->setToolTip(ShownText(almanac::FirstRuleNote() + "\n" +
                                   std::string(almanac::kRuleTotalsNote) + totals));
    searched_ = true;
}

// day() gives null for a row with no day, such as −1 when the table has no current index.
void DayFinderWindow::openDay(int row) {
    const almanac::FoundDay* day = days_->day(row);
    if (day == nullptr) return;
    // The day view stays open when the finder closes, as one opened from the main window.
    QWidget* owner = parentWidget() != nullptr ? parentWidget() : this;
    OpenDayView(YearText(day->date), MonthText(day->date), DayText(day->date), owner,
                connectionString_);
}

QString DayFinderWindow::personName(int index) {
    return index == 0 ? tr("当事人一") : tr("当事人二");
}

bool DayFinderWindow::haveResult(const QString& action) const {
    if (searched_) return true;
    // The action is inserted into the sentence, as in "请先按“查询”，再打印。".
    ShowInfo(tr("还没有查询结果：请先按“查询”，再%1。").arg(action));
    return false;
}

void DayFinderWindow::print() {
    if (!haveResult(tr("打印"))) return;
    // As the table shows them, in its order.
    const almanac::FindResult shown{days_->shownDays(), {}};
    platform().printText(ShownText(almanac::FoundDaysReport(summaryText_, shown)));
}

void DayFinderWindow::exportResult() {
    if (!haveResult(tr("导出"))) return;
    if (days_->rowCount() == 0) {
        ShowInfo(tr("没有找到日子，没有可导出的内容。"));
        return;
    }
    QString filter;
    for (const ExportFormat& format : kExportFormats) {
        if (!filter.isEmpty()) filter += QLatin1Char('|');
        // The filter uses "|" separators: "CSV 文件|*.csv|iCalendar 日历|*.ics".
        filter += tr(format.description) + QStringLiteral("|*") + QString::fromUtf8(format.suffix);
    }
    const QString suggested =
        tr("吉日-%1").arg(ShownText(activityWord_)) + QString::fromUtf8(kCsvFormat.suffix);
    const std::optional<SaveChoice> chosen =
        platform().askSaveFileName(tr("导出"), filter, suggested, SaveNaming::ByFileType);
    if (!chosen) return;
    // A suffix typed in the name wins over the type chosen in the dialog.
    const auto typed = [&](const ExportFormat& format) {
        return chosen->fileName.endsWith(QString::fromUtf8(format.suffix), Qt::CaseInsensitive);
    };
    // "a.ics" with the CSV type gives iCalendar, "a.csv" with the iCalendar type gives CSV, and
    // "a.txt" follows the chosen type.
    const bool calendar =
        typed(kICalendarFormat) ||
        (!typed(kCsvFormat) && chosen->fileType == static_cast<int>(std::size(kExportFormats)) - 1);
    // Exports the model's days in their own order, while print follows the table's sorting.
    const almanac::FindResult all{days_->days(), {}};
    // The timestamp is cut to whole seconds before it reaches FoundDaysICalendar.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // The file in the script the window shows.
    const almanac::TextInScript inScript = [script = ProgramScript()](std::string_view text) {
        return ToScript(text, script);
    };
    const std::string bytes = calendar
                                  ? almanac::FoundDaysICalendar(all, activityWord_, now, inScript)
                                  : almanac::FoundDaysCsv(all, inScript);
    if (!SaveFileWhole(chosen->fileName, bytes))
        ShowInfo(tr("无法保存文件：%1").arg(chosen->fileName));
}

// Esc asks before closing only when a non-empty result would be lost; answering no swallows the
// key, and other cases fall to QDialog.
void DayFinderWindow::keyPressEvent(QKeyEvent* event) {
    // 关闭 and the close box are meant; Esc may be a key too many.
    if (event->matches(QKeySequence::Cancel) && searched_ && days_->rowCount() > 0 &&
        !platform().askYesNo(tr("询问"), tr("关闭“吉日查询”窗口？查询结果将不再保留。"))) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool DayFinderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on the table opens the current day and goes no further.
            if (watched == table_) {
                RunGuarded([this] { openDay(table_->currentIndex().row()); });
                return true;
            }
            // The first listed object that sees Enter runs the search and stops the key, so a box
            // and its edit search only once.
            if (std::find(searchOnEnter_.begin(), searchOnEnter_.end(), watched) !=
                searchOnEnter_.end()) {
                RunGuarded([this] { search(); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// At the default 960 × 564 the table is 952 × 284 from y 240, the buttons sit at y 531 with x 720,
// 798 and 876, and 查询 moves to x 860.
void DayFinderWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The table and the buttons below it follow the frame; the criteria keep
    // their places.
    const int w = width();
    const int h = height();
    panel_->setGeometry(0, 0, w, h);
    criteria_->setGeometry(4, 2, w - 8, kCriteriaHeight);
    query_->move(criteria_->width() - 92, query_->y());
    summary_->setGeometry(8, kCriteriaHeight + 6, w - 16, kTableTop - kCriteriaHeight - 10);
    table_->setGeometry(4, kTableTop, w - 8, h - kTableTop - kButtonRowHeight);
    const int y = h - kButtonRowHeight + 7;
    print_->setGeometry(w - 240, y, 72, 26);
    export_->setGeometry(w - 162, y, 72, 26);
    close_->setGeometry(w - 84, y, 72, 26);
}

// The window is shown before the search, so any message about an unknown activity appears over it.
DayFinderWindow* OpenDayFinder(QWidget* parent, std::string_view activity,
                               const std::string& connectionString) {
    auto* finder = new DayFinderWindow(parent, connectionString);
    finder->show();
    if (!activity.empty()) {
        finder->chooseActivity(activity);
        finder->search();
    }
    return finder;
}

}  // namespace jx
