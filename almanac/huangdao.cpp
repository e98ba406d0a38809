#include "almanac/huangdao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "almanac/DateLists.h"
#include "almanac/DayReport.h"
#include "common/ConnectionStrings.h"
#include "common/DateSelection.h"
#include "common/Text.h"
#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/QtText.h"
#include "platform/ShowInfo.h"
#include "platform/WindowPlacement.h"
#include "platform/store/Lookups.h"

namespace jx {

TFormHuangdao* FormHuangdao = nullptr;

TFormHuangdao::TFormHuangdao(QWidget* parent, std::string connectionString) : QDialog(parent) {
    setObjectName(QStringLiteral("FormHuangdao"));
    setWindowTitle(QStringLiteral("黄道吉日"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    resize(600, 464);
    CentreOnScreen(*this);

    // The panel fills the client area at any size; the controls on it keep
    // their places when the frame is resized.
    auto* panel =
        new GradientPanel(this, "RzPanel1", QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0xEE, 0xF7));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(panel);

    auto* top = new QGroupBox(panel);
    top->setObjectName(QStringLiteral("RzGroupBox2"));
    top->setGeometry(4, 2, 592, 61);
    PlaceLabel(top, "RzLabel1", QStringLiteral("选择黄历："), 8, 12);
    const DateLists lists = CreateDateLists(top);
    SYear = lists.year;
    SMonth = lists.month;
    Sday = lists.day;
    SYear->setGeometry(70, 8, 54, 20);
    PlaceLabel(top, "Label15", QStringLiteral("年"), 126, 12);
    SMonth->setGeometry(142, 8, 42, 20);
    PlaceLabel(top, "Label16", QStringLiteral("月"), 186, 12);
    Sday->setGeometry(202, 8, 41, 20);
    PlaceLabel(top, "Label17", QStringLiteral("日"), 245, 12);
    RzCheckBox1 = new QCheckBox(QStringLiteral("包括吉时"), top);
    RzCheckBox1->setObjectName(QStringLiteral("RzCheckBox1"));
    RzCheckBox1->setGeometry(268, 8, 80, 20);
    RzCheckBox1->setChecked(true);
    RzBitBtn1 = PlaceButton(top, "RzBitBtn1", QStringLiteral("测算"), {356, 6, 72, 24});
    RzBitBtn3 = PlaceButton(top, "RzBitBtn3", QStringLiteral("打印"), {434, 6, 72, 24});
    RzBitBtn2 = PlaceButton(top, "RzBitBtn2", QStringLiteral("关闭"), {512, 6, 72, 24});
    RzBitBtn2->setIcon(SharedStandardIcon(QStyle::SP_DialogCloseButton));

    QLabel* overviewCaption = PlaceLabel(top, "RzLabel3", QStringLiteral("当日统览："), 8, 38);
    overviewCaption->setFont(WindowFont(QStringLiteral("宋体"), 12, true));
    overviewCaption->adjustSize();
    Label1 = new QLabel(top);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(72, 36, 377, 18);
    Label1->setFont(WindowFont(QStringLiteral("宋体"), 12, true));
    SetTextColour(Label1, QColor(0xFF, 0x00, 0x00));

    auto* result = new QGroupBox(QStringLiteral("测算结果："), panel);
    result->setObjectName(QStringLiteral("RzGroupBox1"));
    result->setGeometry(4, 65, 592, 242);
    Memo1 = new QPlainTextEdit(result);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(6, 18, 580, 218);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* glossary = new QGroupBox(QStringLiteral("黄历名词解释："), panel);
    glossary->setObjectName(QStringLiteral("RzGroupBox3"));
    glossary->setGeometry(4, 308, 592, 154);
    Memo2 = new QPlainTextEdit(glossary);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(6, 18, 580, 130);
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList glossaryLines;
    for (std::string_view line : kGlossaryLines) glossaryLines << ToQString(line);
    Memo2->setPlainText(glossaryLines.join(QLatin1Char('\n')));

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));

    // FormCreate: point the query at the almanac file; nothing is opened yet.
    ADOQuery1.setConnectionString(connectionString.empty() ? SanBirthConnectionString()
                                                           : std::move(connectionString));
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
    const DayLineSink add = [this](std::string line) { Memo1->appendPlainText(ToQString(line)); };
    Label1->setText(ToQString(DayOverview(dateText, field("nn"))));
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
