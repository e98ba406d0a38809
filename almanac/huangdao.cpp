#include "almanac/huangdao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "almanac/DateLists.h"
#include "almanac/DayPageView.h"
#include "almanac/DayReport.h"
#include "almanac/PagePrint.h"
#include "almanac/PageTexts.h"
#include "calendar/DateCn.h"
#include "common/ConnectionStrings.h"
#include "common/DateSelection.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/QtText.h"
#include "platform/ScreenFit.h"
#include "platform/ScriptChoice.h"
#include "platform/ShowInfo.h"
#include "platform/WindowPlacement.h"
#include "platform/store/Lookups.h"

namespace jx {

namespace {

constexpr int kDefaultWidth = 1040;
constexpr int kDefaultHeight = 860;
constexpr int kMinimumWidth = 750;
constexpr int kMinimumHeight = 420;
constexpr const char* kFuSchoolSetting = "DayView/FuSchool";

using almanac::texts::PageText;

}  // namespace

TFormHuangdao* FormHuangdao = nullptr;

TFormHuangdao::TFormHuangdao(QWidget* parent, std::string connectionString)
    : QDialog(parent),
      connectionString_(connectionString.empty() ? SanBirthConnectionString()
                                                 : std::move(connectionString)) {
    setObjectName(QStringLiteral("FormHuangdao"));
    setWindowTitle(tr("黄道吉日"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    // Every button stays in view down to this size; the page scrolls below it.
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // On a smaller screen the window takes what room there is and the page scrolls.
    ResizeWithinScreen(*this, QSize(kDefaultWidth, kDefaultHeight));
    CentreOnScreen(*this);

    // The panel fills the client area at any size; the controls of the top
    // box keep their places when the frame is resized.
    auto* panel =
        new GradientPanel(this, "RzPanel1", QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0xEE, 0xF7));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(panel);
    auto* stack = new QVBoxLayout(panel);
    stack->setContentsMargins(4, 2, 4, 4);
    stack->setSpacing(2);

    auto* top = new QGroupBox(panel);
    top->setObjectName(QStringLiteral("RzGroupBox2"));
    top->setFixedHeight(61);
    stack->addWidget(top);
    PlaceLabel(top, "RzLabel1", tr("选择黄历："), 8, 12);
    const DateLists lists = CreateDateLists(top);
    SYear = lists.year;
    SMonth = lists.month;
    Sday = lists.day;
    SYear->setGeometry(70, 8, 54, 20);
    PlaceLabel(top, "Label15", tr("年"), 126, 12);
    SMonth->setGeometry(142, 8, 42, 20);
    PlaceLabel(top, "Label16", tr("月"), 186, 12);
    Sday->setGeometry(202, 8, 41, 20);
    PlaceLabel(top, "Label17", tr("日"), 245, 12);
    RzCheckBox1 = new QCheckBox(tr("包括吉时"), top);
    RzCheckBox1->setObjectName(QStringLiteral("RzCheckBox1"));
    RzCheckBox1->setGeometry(268, 8, 80, 20);
    RzCheckBox1->setChecked(true);
    RzBitBtn1 = PlaceButton(top, "RzBitBtn1", tr("测算"), {356, 6, 72, 24});
    RzBitBtn3 = PlaceButton(top, "RzBitBtn3", tr("打印"), {434, 6, 72, 24});
    RzBitBtn2 = PlaceButton(top, "RzBitBtn2", tr("关闭"), {512, 6, 72, 24});
    RzBitBtn2->setIcon(SharedStandardIcon(QStyle::SP_DialogCloseButton));
    // Enter in the date lists runs the lookup.
    RzBitBtn1->setDefault(true);

    QLabel* overviewCaption = PlaceLabel(top, "RzLabel3", tr("当日统览："), 8, 38);
    overviewCaption->setFont(WindowFont(QStringLiteral("宋体"), 12, true));
    overviewCaption->adjustSize();
    Label1 = new QLabel(top);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(72, 36, 377, 18);
    Label1->setFont(WindowFont(QStringLiteral("宋体"), 12, true));
    SetTextColour(Label1, QColor(0xFF, 0x00, 0x00));

    // Turning the page: the day before, today, the day after, and the page on paper.
    struct Step {
        const char* name;
        const char* caption;
        QRect geometry;
        int days;  // 0: today
        QKeySequence key;
    };
    const Step steps[] = {
        {"PreviousDayButton", almanac::texts::kPreviousDay, {456, 33, 64, 24}, -1, Qt::Key_PageUp},
        {"TodayButton", almanac::texts::kToday, {524, 33, 52, 24}, 0, Qt::Key_Home},
        {"NextDayButton", almanac::texts::kNextDay, {580, 33, 64, 24}, 1, Qt::Key_PageDown},
    };
    for (const Step& step : steps) {
        QPushButton* button = PlaceButton(top, step.name, PageText(step.caption), step.geometry);
        button->setToolTip(PageText(almanac::texts::kNavigationHint));
        button->setAutoDefault(false);
        const int days = step.days;
        const auto turn = [this, days] {
            if (days == 0)
                showDay(platform().today());
            else
                stepDays(days);
        };
        connect(button, &QPushButton::clicked, this, Guarded(turn));
        auto* shortcut = new QShortcut(step.key, this);
        connect(shortcut, &QShortcut::activated, this, Guarded(turn));
    }
    QPushButton* printPageButton = PlaceButton(
        top, "PrintPageButton", PageText(almanac::texts::kPrintPage), {650, 33, 88, 24});
    printPageButton->setAutoDefault(false);
    connect(printPageButton, &QPushButton::clicked, this, Guarded([this] { printPage(); }));

    tabs_ = new QTabWidget(panel);
    tabs_->setObjectName(QStringLiteral("PageTabs"));
    stack->addWidget(tabs_, 1);

    pageView_ = new DayPageView;
    pageScroll_ = new QScrollArea;
    pageScroll_->setObjectName(QStringLiteral("PageScroll"));
    pageScroll_->setWidgetResizable(true);
    pageScroll_->setFrameShape(QFrame::NoFrame);
    pageScroll_->setWidget(pageView_);
    tabs_->addTab(pageScroll_, PageText(almanac::texts::kPageTab));
    connect(pageView_, &DayPageView::fuSchoolChosen, this, [this](almanac::FuSchool school) {
        RunGuarded([this, school] { chooseFuSchool(school); });
    });
    if (const auto saved = platform().readSetting(QString::fromLatin1(kFuSchoolSetting)))
        pageView_->setFuSchool(*saved == QStringLiteral("1") ? almanac::FuSchool::First
                                                             : almanac::FuSchool::Second);

    auto* resultPage = new QWidget;
    auto* results = new QVBoxLayout(resultPage);
    results->setContentsMargins(4, 4, 4, 4);
    auto* result = new QGroupBox(tr("测算结果："), resultPage);
    result->setObjectName(QStringLiteral("RzGroupBox1"));
    Memo1 = new QPlainTextEdit(result);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the memo, which stays editable.
    Memo1->setTabChangesFocus(true);
    (new QVBoxLayout(result))->addWidget(Memo1);
    results->addWidget(result, 242);

    auto* glossary = new QGroupBox(tr("黄历名词解释："), resultPage);
    glossary->setObjectName(QStringLiteral("RzGroupBox3"));
    Memo2 = new QPlainTextEdit(glossary);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList glossaryLines;
    for (std::string_view line : kGlossaryLines) glossaryLines << ShownText(line);
    Memo2->setPlainText(glossaryLines.join(QLatin1Char('\n')));
    (new QVBoxLayout(glossary))->addWidget(Memo2);
    results->addWidget(glossary, 154);
    tabs_->addTab(resultPage, PageText(almanac::texts::kResultTab));

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));

    // FormCreate: point the query at the almanac file; nothing is opened yet.
    ADOQuery1.setConnectionString(connectionString_);
    FormHuangdao = this;
}

TFormHuangdao::~TFormHuangdao() {
    if (FormHuangdao == this) FormHuangdao = nullptr;
}

void TFormHuangdao::setDateTexts(const std::string& year, const std::string& month,
                                 const std::string& day) {
    SYear->setEditText(ToQString(year));
    SMonth->setEditText(ToQString(month));
    Sday->setEditText(ToQString(day));
}

void TFormHuangdao::showHours() {
    tabs_->setCurrentWidget(pageScroll_);
    pageScroll_->ensureWidgetVisible(pageView_->hourTable(), 0, 0);
    pageView_->hourTable()->setFocus(Qt::OtherFocusReason);
}

void TFormHuangdao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    RunGuarded([this] { FormShow(); });
}

void TFormHuangdao::FormShow() {
    FillEmptyWithToday({SYear, SMonth, Sday});
    RzBitBtn1Click();
}

void TFormHuangdao::RzBitBtn1Click() {
    const DateCheck check =
        CheckDateSelection(SYear->currentText().toStdString(), SMonth->currentText().toStdString(),
                           Sday->currentText().toStdString());
    if (!check.selection) {
        ShowInfo(check.message);
        return;
    }
    const std::string& dateText = check.selection->dateText;
    OpenDay(ADOQuery1, dateText);
    if (ADOQuery1.isEmpty()) return;

    const DayFieldReader field = [this](std::string_view column) {
        return Trim(ADOQuery1.field(column));
    };
    const DayLineSink add = [this](std::string line) { Memo1->appendPlainText(ShownText(line)); };
    Label1->setText(ShownText(DayOverview(dateText, field("nn"))));
    // A missing column ends the lookup on the top-level error display, with
    // the lines read before it left on screen.
    Memo1->clear();
    AddDayLines(field, add);
    if (RzCheckBox1->isChecked()) {
        try {
            AddHourLines(field, add);
        } catch (const std::exception&) {
            // The hours are an extra: a file without them still shows the day.
        }
    }
    Memo1->moveCursor(QTextCursor::Start);
    if (const auto date = ParseDateText(dateText)) showPage(*date);
}

void TFormHuangdao::showPage(const std::chrono::year_month_day& date) {
    almanac::DayPage page = almanac::BuildDayPage(
        date, [this](std::string_view column) { return Trim(ADOQuery1.field(column)); },
        pageView_->fuSchool());
    bool hoursKnown = true;
    try {
        Query hours;
        hours.setConnectionString(connectionString_);
        const auto rows = LookUpHours(hours, almanac::CycleName(almanac::DayCycle(date)));
        hoursKnown = rows.size() == page.hours.size();
        for (const HourRow& row : rows) almanac::SetHourTexts(page, row.branch, row.yi, row.ji);
    } catch (const DatabaseError&) {
        // A file without the hours still shows the day, as it does for 吉时.
        hoursKnown = false;
    }
    pageView_->showPage(page, hoursKnown);
    page_ = std::move(page);
    hoursKnown_ = hoursKnown;
}

void TFormHuangdao::stepDays(int days) {
    using namespace std::chrono;
    const year_month_day from = page_ ? page_->date : platform().today();
    showDay(year_month_day{sys_days{from} + std::chrono::days{days}});
}

void TFormHuangdao::showDay(const std::chrono::year_month_day& date) {
    const int year = static_cast<int>(date.year());
    if (!date.ok() || year < kFirstLunarYear || year > kLastLunarYear) {
        platform().beep();
        return;
    }
    SYear->setEditText(ToQString(YearText(date)));
    SMonth->setEditText(ToQString(MonthText(date)));
    Sday->setEditText(ToQString(DayText(date)));
    RzBitBtn1Click();
}

void TFormHuangdao::chooseFuSchool(almanac::FuSchool school) {
    platform().writeSetting(QString::fromLatin1(kFuSchoolSetting),
                            QString::number(static_cast<int>(school)));
    if (!page_) return;
    almanac::SetFuSchool(*page_, school);
    pageView_->showPage(*page_, hoursKnown_);
}

void TFormHuangdao::printPage() {
    if (!page_) return;
    QTextDocument document;
    document.setDefaultFont(WindowFont(QStringLiteral("宋体"), 13));
    document.setHtml(PageHtml(*page_));
    platform().printDocument(document, ShownText(almanac::PageHeading(page_->date)) +
                                           PageText(almanac::texts::kPrintTitle));
}

void TFormHuangdao::RzBitBtn3Click() {
    const QString text = Memo1->toPlainText();
    if (Trim(text.toStdString()).empty()) return;
    platform().printText(text);
}

void TFormHuangdao::RzBitBtn2Click() { close(); }

void TFormHuangdao::closeEvent(QCloseEvent* event) {
    FormHuangdao = nullptr;
    event->accept();
}

TFormHuangdao* OpenDayView(const std::string& year, const std::string& month,
                           const std::string& day, QWidget* parent,
                           const std::string& connectionString) {
    auto* view = new TFormHuangdao(parent, connectionString);
    view->setDateTexts(year, month, day);
    view->show();
    return view;
}

}  // namespace jx
