// The day finder's window, driven as a user drives it, on a few hand-made days.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "almanac/DayFinderWindow.h"
#include "almanac/huangdao.h"
#include "platform/DateBox.h"
#include "platform/Fonts.h"
#include "platform/QtPlatform.h"
#include "platform/store/Lookups.h"
#include "tests/almanac/DayFixture.h"
#include "tests/almanac/FinderDays.h"
#include "tests/almanac/FinderFileReaders.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PrintQString.h"
#include "tests/support/Typing.h"

namespace jx {
namespace {

using namespace std::chrono;

QStringList Column(const QTableView& table, int column) {
    QStringList cells;
    const QAbstractItemModel& model = *table.model();
    for (int row = 0; row < model.rowCount(); ++row)
        cells << model.index(row, column).data().toString();
    return cells;
}

int Rows(const QTableView& table) { return table.model()->rowCount(); }

// Where a user clicks to reach a row of the table.
QPoint CellCentre(const QTableView& table, int row) {
    return table.visualRect(table.model()->index(row, 0)).center();
}

class DayFinderWindowTest : public ::testing::Test {
protected:
    test::ScopedFakePlatform fake;
    test::SqliteFixture files;
    std::unique_ptr<DayFinderWindow> finder;

    void SetUp() override {
        fake->todayDate = year{2027} / 1 / 8;
        files.create("SanBirth.dll", test::FinderDays());
        finder = open();
    }

    std::unique_ptr<DayFinderWindow> open() {
        auto window =
            std::make_unique<DayFinderWindow>(nullptr, files.connectionString("SanBirth.dll"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }

    template <class Control = QWidget>
    Control* control(const char* name) {
        return test::Find<Control>(*finder, name);
    }

    // Types into the activity list as a user does, replacing what was there:
    // select all, delete, then one key press a character, each carrying its
    // text as an input method delivers Chinese.
    void typeActivity(const QString& text) {
        QLineEdit* edit = control<QComboBox>("ActivityList")->lineEdit();
        QApplication::setActiveWindow(finder.get());
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }

    // A click into the box, Ctrl+A over the date it holds, then the keys.
    void typeDate(const char* name, const QString& text) {
        QLineEdit* line = control<DateBox>(name)->lineEdit();
        QApplication::setActiveWindow(finder.get());
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(8, line->height() / 2));
        ASSERT_TRUE(line->hasFocus());
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        test::TypeKeys(line, text);
    }

    QString dateText(const char* name) { return control<DateBox>(name)->currentText(); }

    void click(const char* name) {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }

    QString summary() { return control<QLabel>("SummaryLabel")->text(); }
    QTableView& table() { return *control<QTableView>("ResultTable"); }
};

TEST_F(DayFinderWindowTest, OpensModelessInTheProgramsStyleWithTheNextThreeMonths) {
    EXPECT_EQ(finder->windowTitle(), QStringLiteral("吉日查询"));
    EXPECT_FALSE(finder->isModal());
    EXPECT_EQ(dateText("FromDate"), QStringLiteral("2027-01-08"));
    EXPECT_EQ(dateText("ToDate"), QStringLiteral("2027-04-08"));
    QComboBox* list = control<QComboBox>("ActivityList");
    EXPECT_TRUE(list->isEditable());
    EXPECT_EQ(list->currentText(), QString());
    ASSERT_EQ(list->count(), 111);
    EXPECT_EQ(list->itemText(0), QStringLiteral("开市"));
    EXPECT_EQ(list->itemText(51), QStringLiteral("合帐"));  // the last of the buttons
    for (const char* name : {"PengZuBox", "MonthBreakBox", "YearBreakBox", "SeparationBox",
                             "YangGongBox", "SanNiangBox"})
        EXPECT_TRUE(control<QCheckBox>(name)->isChecked()) << name;
    for (const char* name : {"DayPillarBox", "HuangDaoBox", "WeekendBox"})
        EXPECT_FALSE(control<QCheckBox>(name)->isChecked()) << name;
    // What to avoid on one row, what alone to keep on the next, all inside the box.
    const QWidget* criteria = control<QWidget>("CriteriaBox");
    EXPECT_EQ(control<QCheckBox>("DayPillarBox")->y(), control<QCheckBox>("PengZuBox")->y());
    EXPECT_GT(control<QCheckBox>("HuangDaoBox")->y(), control<QCheckBox>("SanNiangBox")->y());
    for (QCheckBox* box : criteria->findChildren<QCheckBox*>())
        EXPECT_TRUE(criteria->contentsRect().contains(box->geometry()))
            << box->objectName().toStdString();
    EXPECT_EQ(control<QLabel>("SummaryLabel")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Rows(table()), 0);
    const QString family = QFontInfo(WindowFont(QStringLiteral("宋体"), 12)).family();
    for (QWidget* widget : finder->findChildren<QWidget*>())
        EXPECT_EQ(widget->fontInfo().family(), family) << widget->objectName().toStdString();
}

TEST_F(DayFinderWindowTest, ATypedWordDatesAPersonAndATickFindTheDaysAndOpenOne) {
    typeActivity(QStringLiteral("结婚"));
    typeDate("ToDate", QStringLiteral("20270114"));
    QComboBox* kind = control<QComboBox>("Person1Kind");
    QTest::keyClick(kind, Qt::Key_Down);  // 按生肖
    QComboBox* animal = control<QComboBox>("Person1Animal");
    ASSERT_TRUE(animal->isEnabled());
    QTest::keyClick(animal, Qt::Key_End);  // 猪
    ASSERT_EQ(animal->currentText(), QStringLiteral("猪"));
    click("QueryButton");
    EXPECT_EQ(control<QComboBox>("ActivityList")->currentText(), QStringLiteral("结婚"));
    EXPECT_EQ(
        summary(),
        QStringLiteral("结婚（嫁娶）：共7天，宜嫁娶6天，其中忌1、彭祖百忌1、冲1、月破0、岁破1、"
                       "四离0、四绝0、杨公忌0、三娘煞0，剩2天"));
    EXPECT_EQ(Column(table(), 0),
              (QStringList{QStringLiteral("2027-01-11"), QStringLiteral("2027-01-13")}));

    // A tick searches again at once: without 彭祖百忌 the 亥 day comes back,
    // and only 黄道 days leave 01-13 out.
    click("PengZuBox");
    click("HuangDaoBox");
    ASSERT_EQ(Column(table(), 0),
              (QStringList{QStringLiteral("2027-01-08"), QStringLiteral("2027-01-11")}));
    const QStringList second = {QStringLiteral("2027-01-11"),
                                QStringLiteral("星期一"),
                                QStringLiteral("腊月初四"),
                                QStringLiteral("庚寅"),
                                QStringLiteral("除"),
                                QStringLiteral("金匮(黄道)"),
                                QStringLiteral("猴(甲申) 煞北"),
                                QStringLiteral("宜嫁娶 · 黄道(金匮) · 不冲猪"),
                                QStringLiteral("甲子时 乙丑时")};
    for (int column = 0; column < second.size(); ++column)
        EXPECT_EQ(table().model()->index(1, column).data().toString(), second[column]) << column;
    EXPECT_TRUE(summary().endsWith(QStringLiteral("三娘煞0、非黄道1，剩2天")));
    EXPECT_EQ(summary().indexOf(QStringLiteral("彭祖")), -1);

    // A double-click on the second row opens that day's almanac beside the finder.
    // A real double-click starts with a click (press and release).
    const QPoint cell = CellCentre(table(), 1);
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, cell);
    const auto views = finder->findChildren<TFormHuangdao*>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_TRUE(views[0]->isVisible());
    EXPECT_TRUE(test::Find<QLabel>(*views[0], "Label1")
                    ->text()
                    .startsWith(QStringLiteral("2027-01-11  农历腊月初四")));
    EXPECT_TRUE(fake->infos.empty());
    EXPECT_TRUE(fake->errors.empty());
}

TEST_F(DayFinderWindowTest, EnterInTheListSearchesAndEnterOnARowOpensItsDay) {
    typeDate("FromDate", QStringLiteral("20270109"));
    typeActivity(QStringLiteral("结婚"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(summary().startsWith(QStringLiteral("结婚（嫁娶）：共90天")))
        << summary().toStdString();
    QComboBox* list = control<QComboBox>("ActivityList");
    EXPECT_EQ(list->count(), 111);  // Enter added no item
    EXPECT_EQ(list->findText(QStringLiteral("结婚")), -1);
    EXPECT_EQ(list->currentText(), QStringLiteral("结婚"));
    // Nor did it press another button of the window.
    EXPECT_EQ(dateText("FromDate"), QStringLiteral("2027-01-09"));
    EXPECT_EQ(dateText("ToDate"), QStringLiteral("2027-04-08"));
    EXPECT_TRUE(fake->printedTexts.empty());

    typeActivity(QStringLiteral("移徙"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Column(table(), 0),
              (QStringList{QStringLiteral("2027-01-11"), QStringLiteral("2027-01-13")}));
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, CellCentre(table(), 0));
    ASSERT_EQ(QApplication::focusWidget(), &table());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const auto views = finder->findChildren<TFormHuangdao*>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(test::Find<QComboBox>(*views[0], "Sday")->currentText(), QStringLiteral("13"));
    // Tab leaves the table for its buttons.
    QApplication::setActiveWindow(finder.get());
    table().setFocus();
    QTest::keyClick(&table(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("PrintButton"));
}

TEST_F(DayFinderWindowTest, TheAuspiciousHoursSayWhatEachSuitsAndTheRowOpensThePage) {
    // The file knows the hours of 庚寅 days (2027-01-11) only.
    test::SqliteFixture withHours;
    withHours.create("SanBirth.dll", test::Joined(test::FinderDays(), test::HourRows("庚寅")));
    finder = std::make_unique<DayFinderWindow>(nullptr, withHours.connectionString("SanBirth.dll"));
    finder->setAttribute(Qt::WA_DeleteOnClose, false);
    finder->show();
    click("PengZuBox");  // 寅不祭祀 would take the 庚寅 day away
    typeActivity(QStringLiteral("祭祀"));
    click("QueryButton");
    ASSERT_EQ(Column(table(), 0),
              (QStringList{QStringLiteral("2027-01-08"), QStringLiteral("2027-01-11"),
                           QStringLiteral("2027-01-12")}));
    const QAbstractItemModel& model = *table().model();
    const int hours = model.columnCount() - 1;
    EXPECT_EQ(model.headerData(hours, Qt::Horizontal), QStringLiteral("吉时"));
    const auto tip = [&](int row) { return model.index(row, hours).data(Qt::ToolTipRole); };
    // The 黄道 hours of a 寅 day: 子 丑 辰 巳 未 戌, with the stems of a 庚 day.
    EXPECT_EQ(tip(1),
              QStringLiteral("丙子时 23:00-00:59 宜：子宜 祭祀\n丁丑时 01:00-02:59 宜：丑宜 祭祀\n"
                             "庚辰时 07:00-08:59 宜：辰宜 祭祀\n辛巳时 09:00-10:59 宜：巳宜 祭祀\n"
                             "癸未时 13:00-14:59 宜：未宜 祭祀\n丙戌时 19:00-20:59 宜：戌宜 祭祀"));
    // Days the file has no hours for show their hours as the cell does.
    EXPECT_EQ(tip(0), model.index(0, hours).data());
    EXPECT_EQ(tip(2), model.index(2, hours).data());
    EXPECT_TRUE(fake->errors.empty());

    // The row opens the day's page, with its hours.
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {},
                      table().visualRect(model.index(1, 0)).center());
    QTest::keyClick(&table(), Qt::Key_Return);
    const auto views = finder->findChildren<TFormHuangdao*>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(test::Find<QLabel>(*views[0], "PageDayNumber")->text(), QStringLiteral("11"));
    EXPECT_EQ(test::Find<QTableWidget>(*views[0], "HourTable")->item(4, 8)->text(),
              QStringLiteral("辰宜 祭祀"));
}

TEST_F(DayFinderWindowTest, WhatIsTypedStaysAsTypedAndAnUnknownWordIsExplained) {
    typeActivity(QStringLiteral("嫁"));
    EXPECT_EQ(control<QComboBox>("ActivityList")->currentText(), QStringLiteral("嫁"));
    click("QueryButton");
    ASSERT_EQ(fake->infos.size(), 1u);
    EXPECT_TRUE(
        fake->infos[0].startsWith(QStringLiteral("未找到该事项：嫁\n\n可查询的事项：开市 ")));
    EXPECT_EQ(Rows(table()), 0);
    EXPECT_FALSE(summary().startsWith(QStringLiteral("共")));

    fake->infos.clear();
    typeActivity(QString());
    click("QueryButton");
    EXPECT_EQ(fake->infos, std::vector<QString>{QStringLiteral("请选择事项!")});
}

TEST_F(DayFinderWindowTest, AnEmptyResultIsAnAnswerWithItsSummary) {
    typeActivity(QStringLiteral("安葬"));
    click("QueryButton");
    EXPECT_EQ(Rows(table()), 0);
    EXPECT_TRUE(summary().startsWith(QStringLiteral("共91天（其中84天无黄历记录），宜安葬0天，")));
    EXPECT_TRUE(summary().endsWith(QStringLiteral("剩0天")));
    EXPECT_TRUE(fake->infos.empty());
}

TEST_F(DayFinderWindowTest, ABadRangeOrDateIsExplained) {
    typeActivity(QStringLiteral("嫁娶"));
    typeDate("FromDate", QStringLiteral("20270301"));
    typeDate("ToDate", QStringLiteral("20270201"));
    click("QueryButton");
    EXPECT_EQ(fake->infos,
              std::vector<QString>{QStringLiteral("结束日期 2027-02-01 早于起始日期 2027-03-01")});
    EXPECT_EQ(Rows(table()), 0);
    fake->infos.clear();
    typeDate("FromDate", QStringLiteral("18990101"));
    click("QueryButton");
    EXPECT_EQ(fake->infos,
              std::vector<QString>{QStringLiteral("只能查询 1901-01-01 至 2050-12-31 之间的日期")});
    fake->infos.clear();
    typeDate("FromDate", QStringLiteral("2027-02-30"));
    click("QueryButton");
    EXPECT_EQ(fake->infos, std::vector<QString>{QStringLiteral(
                               "起始日期无效：2027-02-30（应为 YYYY-MM-DD，如 2027-01-01）")});
    EXPECT_EQ(Rows(table()), 0);
}

// A date is typed as people write it, from a click into the box, and Tab goes
// on to the next box.
TEST_F(DayFinderWindowTest, DatesAreTypedAsWrittenAndTabGoesToTheNextBox) {
    typeActivity(QStringLiteral("嫁娶"));
    for (const char* typed : {"2027-1-9", "2027/1/9", "20270109", "2027年1月9日"}) {
        typeDate("FromDate", QString::fromUtf8(typed));
        // What is typed stays as typed while the box has the keyboard.
        EXPECT_EQ(dateText("FromDate"), QString::fromUtf8(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dateText("FromDate"), QStringLiteral("2027-01-09")) << typed;
        ASSERT_TRUE(control<DateBox>("ToDate")->hasFocus()) << typed;
    }
    // Tab selected the end date whole: typing replaces it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2027/1/12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Column(table(), 0), QStringList{QStringLiteral("2027-01-11")});
    EXPECT_TRUE(summary().startsWith(QStringLiteral("共4天，宜嫁娶3天")))
        << summary().toStdString();
    EXPECT_TRUE(fake->infos.empty());
}

// The calendar that drops down from a date box speaks the program's language
// whatever the system's (this test runs under LC_ALL=C.UTF-8) and starts the
// week on Sunday, as the program's own calendar does.
TEST_F(DayFinderWindowTest, TheDatePopUpIsChineseWithSundayFirst) {
    ASSERT_EQ(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
    DateBox* box = control<DateBox>("ToDate");
    QApplication::setActiveWindow(finder.get());
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_F4);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    auto* calendar = qobject_cast<QCalendarWidget*>(popup);
    if (calendar == nullptr) calendar = popup->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2027, 4, 8));
    const auto* month =
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("四月"));
    auto* days =
        calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(days, nullptr);
    QStringList header;
    for (int column = 0; column < days->model()->columnCount(); ++column)
        header << days->model()->index(0, column).data().toString();
    EXPECT_EQ(header.join(QLatin1Char(' ')), QStringLiteral("周日 周一 周二 周三 周四 周五 周六"));
    // A day chosen with the keys becomes the box's date.
    QTest::keyClick(days, Qt::Key_Left);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(dateText("ToDate"), QStringLiteral("2027-04-07"));
}

TEST_F(DayFinderWindowTest, AChangeClearsTheResultAndATickAPersonOrAQuickRangeSearchAtOnce) {
    typeActivity(QStringLiteral("嫁娶"));
    click("QueryButton");
    ASSERT_EQ(Rows(table()), 2);
    // Typing makes the result stale: it goes, with a hint.
    typeActivity(QStringLiteral("搬家"));
    EXPECT_EQ(Rows(table()), 0);
    EXPECT_EQ(summary(), QStringLiteral("条件已改变，按“查询”查看新的结果。"));
    click("ExportButton");
    click("PrintButton");
    EXPECT_EQ(fake->infos,
              (std::vector<QString>{QStringLiteral("还没有查询结果：请先按“查询”，再导出。"),
                                    QStringLiteral("还没有查询结果：请先按“查询”，再打印。")}));
    EXPECT_TRUE(fake->saveDialogs.empty());
    EXPECT_TRUE(fake->printedTexts.empty());
    click("QueryButton");
    // 搬家 is 移徙 or 入宅, and a day forbidding either is no day to move.
    EXPECT_EQ(Column(table(), 0), QStringList{QStringLiteral("2027-01-11")});
    EXPECT_TRUE(
        summary().startsWith(QStringLiteral("搬家（移徙、入宅）：共91天（其中84天无黄历记录）"
                                            "，宜移徙或入宅2天，其中忌1、")))
        << summary().toStdString();
    typeDate("ToDate", QStringLiteral("2027-01-10"));
    EXPECT_EQ(Rows(table()), 0);
    // A quick range searches at once, from today.
    click("ThisMonthButton");
    EXPECT_EQ(dateText("FromDate"), QStringLiteral("2027-01-08"));
    EXPECT_EQ(dateText("ToDate"), QStringLiteral("2027-01-31"));
    EXPECT_EQ(Column(table(), 0), QStringList{QStringLiteral("2027-01-11")});
    // So does a person: 01-11 clashes with 猴.
    QTest::keyClick(control<QComboBox>("Person1Kind"), Qt::Key_Down);  // 按生肖
    QComboBox* animal = control<QComboBox>("Person1Animal");
    QTest::keyClick(animal, Qt::Key_End);  // 猪
    for (int i = 0; i < 3; ++i) QTest::keyClick(animal, Qt::Key_Up);
    ASSERT_EQ(animal->currentText(), QStringLiteral("猴"));
    EXPECT_EQ(Rows(table()), 0);
    EXPECT_TRUE(summary().contains(QStringLiteral("冲1"))) << summary().toStdString();
    // And a tick.
    click("YearBreakBox");
    EXPECT_TRUE(summary().contains(QStringLiteral("冲1"))) << summary().toStdString();
    EXPECT_EQ(summary().indexOf(QStringLiteral("岁破")), -1);
    QTest::keyClick(animal, Qt::Key_Home);  // 鼠
    EXPECT_EQ(Column(table(), 0), QStringList{QStringLiteral("2027-01-11")});
    EXPECT_EQ(fake->infos.size(), 2u);  // no box on the way
}

TEST_F(DayFinderWindowTest, AHeaderClickSortsTheTableWhichStartsInDateOrder) {
    click("PengZuBox");  // for the 亥 day: three days to sort
    typeActivity(QStringLiteral("嫁娶"));
    click("QueryButton");
    const QStringList byDate = {QStringLiteral("2027-01-08"), QStringLiteral("2027-01-11"),
                                QStringLiteral("2027-01-13")};
    ASSERT_EQ(Column(table(), 0), byDate);
    QHeaderView* header = table().horizontalHeader();
    const auto clickHead = [&](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    };
    clickHead(0);  // the date again: latest first
    EXPECT_EQ(Column(table(), 0), (QStringList{byDate[2], byDate[1], byDate[0]}));
    clickHead(1);  // the weekday, Sunday first: 星期一, 星期三, 星期五
    EXPECT_EQ(Column(table(), 1), (QStringList{QStringLiteral("星期一"), QStringLiteral("星期三"),
                                               QStringLiteral("星期五")}));
    // The row opened is the row clicked.
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, CellCentre(table(), 0));
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, CellCentre(table(), 0));
    const auto views = finder->findChildren<TFormHuangdao*>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(test::Find<QComboBox>(*views[0], "Sday")->currentText(), QStringLiteral("11"));
    // A new search keeps the order chosen.
    click("QueryButton");
    EXPECT_EQ(Column(table(), 0), (QStringList{byDate[1], byDate[2], byDate[0]}));
}

TEST_F(DayFinderWindowTest, EscAsksBeforeAResultIsThrownAway) {
    QTest::keyClick(finder.get(), Qt::Key_Escape);  // nothing to lose
    EXPECT_FALSE(finder->isVisible());
    EXPECT_TRUE(fake->questions.empty());
    finder->show();
    typeActivity(QStringLiteral("嫁娶"));
    click("QueryButton");
    fake->yesNoAnswer = false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(fake->questions.size(), 1u);
    EXPECT_EQ(fake->questions[0].caption, QStringLiteral("询问"));
    EXPECT_TRUE(finder->isVisible());
    EXPECT_EQ(Rows(table()), 2);
    fake->yesNoAnswer = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(finder->isVisible());
}

// The summary counts a day under the first rule it fails; its tool tip says
// so and counts each day under every rule it fails: 01-10 (忌) and 01-14 (冲)
// are 三娘煞 days as well.
TEST_F(DayFinderWindowTest, TheSummarysToolTipGivesEachRulesOwnTotal) {
    typeActivity(QStringLiteral("结婚"));
    QTest::keyClick(control<QComboBox>("Person1Kind"), Qt::Key_Down);
    QTest::keyClick(control<QComboBox>("Person1Animal"), Qt::Key_End);  // 猪
    click("QueryButton");
    ASSERT_TRUE(
        summary().endsWith(QStringLiteral("冲1、月破0、岁破1、四离0、四绝0、杨公忌0、"
                                          "三娘煞0，剩2天")))
        << summary().toStdString();
    EXPECT_EQ(control<QLabel>("SummaryLabel")->toolTip(),
              QStringLiteral("每个除去的日子只计入它未通过的第一条规则，次序为忌、彭祖百忌、冲、"
                             "冲日柱、月破、岁破、四离、四绝、杨公忌、三娘煞、非黄道、非周末。\n"
                             "各规则分别未通过的天数（一天可计入多条）：忌1、彭祖百忌1、冲1、"
                             "月破0、岁破1、四离0、四绝0、杨公忌0、三娘煞2"));
}

TEST_F(DayFinderWindowTest, TheWorkOfTheBreakingDayIsSaidToKeepNoMonthBreak) {
    typeActivity(QStringLiteral("破屋吉日"));
    click("QueryButton");
    EXPECT_TRUE(summary().endsWith(QStringLiteral("（破屋是破日之事，不避月破）")))
        << summary().toStdString();
    EXPECT_EQ(summary().indexOf(QStringLiteral("月破0")), -1);
}

TEST_F(DayFinderWindowTest, QuickChoicesSetBothDatesFromToday) {
    struct Case {
        const char* button;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"ThisMonthButton", "2027-01-08", "2027-01-31"},
        {"NextMonthButton", "2027-02-01", "2027-02-28"},
        {"ThisYearButton", "2027-01-08", "2027-12-31"},
        {"ThreeMonthsButton", "2027-01-08", "2027-04-08"},
    };
    for (const Case& c : cases) {
        click(c.button);
        EXPECT_EQ(dateText("FromDate"), QString::fromUtf8(c.from)) << c.button;
        EXPECT_EQ(dateText("ToDate"), QString::fromUtf8(c.to)) << c.button;
    }
    // Without an activity there is nothing to search yet.
    EXPECT_TRUE(fake->infos.empty());
    EXPECT_EQ(Rows(table()), 0);
}

// A birth gives the animal of its year from 立春 (1996-02-04 21:07:52), not
// from 春节 (02-19); on the day of 立春 the time typed decides, and a birth
// without it is asked for its time.
TEST_F(DayFinderWindowTest, ABirthGivesTheAnimalOfItsYearFromTheBeginningOfSpring) {
    EXPECT_TRUE(control<QLabel>("PeopleHint")->text().contains(QStringLiteral("生肖按立春换年")));
    QComboBox* kind = control<QComboBox>("Person2Kind");
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);  // 按出生日期
    EXPECT_FALSE(control<QComboBox>("Person2Animal")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>("Person2BirthTime")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("Person1BirthTime")->isEnabled());
    typeDate("Person2Birth", QStringLiteral("1996/2/18"));
    QLabel* animal = control<QLabel>("Person2BirthAnimal");
    EXPECT_EQ(animal->text(), QStringLiteral("属鼠"));
    EXPECT_EQ(animal->toolTip(),
              QStringLiteral("1996-02-18 在立春之后、春节之前：按立春换年属鼠（按农历年属猪）"));
    // Read out by its value; what it is, in its description.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(animal);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("属鼠"));
    EXPECT_EQ(read->text(QAccessible::Description), QStringLiteral("当事人二的生肖"));

    typeDate("Person2Birth", QStringLiteral("1996-02-04"));
    EXPECT_EQ(animal->text(), QStringLiteral("请填时间"));
    typeActivity(QStringLiteral("嫁娶"));
    click("QueryButton");
    EXPECT_EQ(fake->infos,
              std::vector<QString>{QStringLiteral(
                  "当事人二：1996-02-04 是立春，21:07:52 交节：此前出生属猪，此后属鼠；"
                  "请给出出生时间，或改为按生肖选定。")});
    EXPECT_EQ(Rows(table()), 0);

    // A minute before the moment a 猪, whom 01-14 (癸巳) clashes with; Enter in
    // the time box searches.
    QLineEdit* time = control<QLineEdit>("Person2BirthTime");
    test::TypeInto(*time, QStringLiteral("21:07"));
    EXPECT_EQ(animal->text(), QStringLiteral("属猪"));
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_TRUE(summary().contains(QStringLiteral("冲1"))) << summary().toStdString();
    EXPECT_EQ(fake->infos.size(), 1u);
    // In the minute after it a 鼠, whom no day of the file clashes with. Typing
    // makes the result stale.
    test::TypeInto(*time, QStringLiteral("21:08"));
    EXPECT_EQ(animal->text(), QStringLiteral("属鼠"));
    EXPECT_EQ(Rows(table()), 0);
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_TRUE(summary().contains(QStringLiteral("冲0"))) << summary().toStdString();
    EXPECT_TRUE(Column(table(), 7).constFirst().endsWith(QStringLiteral(" · 不冲鼠")));

    test::TypeInto(*time, QStringLiteral("21:60"));
    EXPECT_EQ(animal->text(), QString());
    click("QueryButton");
    EXPECT_EQ(fake->infos.back(),
              QStringLiteral("当事人二的出生时间无效：21:60（应为 HH:MM，如 08:30）"));
    EXPECT_EQ(time->text(), QStringLiteral("21:60"));  // kept as typed
    // A date typed into the time box by mistake goes no further than what a
    // time can begin with; the input method's full-width colon is taken.
    test::TypeInto(*time, QStringLiteral("1996-02-04"));
    EXPECT_EQ(time->text(), QStringLiteral("19"));
    test::TypeInto(*time, QStringLiteral("8"));
    QInputMethodEvent colon;  // as a Chinese input method commits it
    colon.setCommitString(QStringLiteral("："));
    QApplication::sendEvent(time, &colon);
    QTest::keyClicks(time, QStringLiteral("30"));
    EXPECT_EQ(time->text(), QStringLiteral("8：30"));
    EXPECT_EQ(animal->text(), QStringLiteral("属猪"));  // before 立春's moment
    typeDate("Person2Birth", QStringLiteral("1996-02-30"));
    click("QueryButton");
    EXPECT_EQ(fake->infos.back(),
              QStringLiteral("当事人二的出生日期无效：1996-02-30（应为 YYYY-MM-DD）"));
}

// 冲日柱 reads the people given by birth: 1988-02-11 is a 丙申 day, whose 申
// clashes with 01-11 (庚寅). An animal picked by hand stands as picked, and
// has no day pillar.
TEST_F(DayFinderWindowTest, TheDayPillarClashReadsTheBirthAndAPickedAnimalStands) {
    typeActivity(QStringLiteral("嫁娶"));
    QComboBox* kind = control<QComboBox>("Person1Kind");
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);  // 按出生日期
    typeDate("Person1Birth", QStringLiteral("1988-02-11"));
    EXPECT_EQ(control<QLabel>("Person1BirthAnimal")->text(), QStringLiteral("属龙"));
    click("QueryButton");
    ASSERT_EQ(Column(table(), 0),
              (QStringList{QStringLiteral("2027-01-11"), QStringLiteral("2027-01-13")}));
    click("DayPillarBox");
    EXPECT_EQ(Column(table(), 0), QStringList{QStringLiteral("2027-01-13")});
    EXPECT_TRUE(summary().contains(QStringLiteral("、冲日柱1、"))) << summary().toStdString();
    EXPECT_EQ(Column(table(), 7),
              QStringList{QStringLiteral("宜嫁娶 · 不犯亥不嫁娶 · 不冲龙 · 不冲日柱(丙申)")});

    // 按生肖 with 兔 picked: the birth typed before plays no part.
    QTest::keyClick(kind, Qt::Key_Up);
    QComboBox* picked = control<QComboBox>("Person1Animal");
    QTest::keyClick(picked, Qt::Key_Home);
    for (int i = 0; i < 3; ++i) QTest::keyClick(picked, Qt::Key_Down);
    ASSERT_EQ(picked->currentText(), QStringLiteral("兔"));
    EXPECT_EQ(Column(table(), 0),
              (QStringList{QStringLiteral("2027-01-11"), QStringLiteral("2027-01-13")}));
    EXPECT_TRUE(Column(table(), 7).constFirst().endsWith(QStringLiteral(" · 不冲兔")));
    EXPECT_TRUE(summary().endsWith(QStringLiteral("（冲日柱要按出生日期给出当事人）")))
        << summary().toStdString();
    EXPECT_TRUE(fake->infos.empty());
}

TEST_F(DayFinderWindowTest, PrintsAndExportsCsvAndICalendarThatReadBack) {
    click("PrintButton");
    click("ExportButton");
    EXPECT_TRUE(fake->printedTexts.empty());  // nothing searched yet, and it says so
    EXPECT_TRUE(fake->saveDialogs.empty());
    EXPECT_EQ(fake->infos.size(), 2u);
    fake->infos.clear();

    typeActivity(QStringLiteral("嫁娶"));
    click("QueryButton");
    click("PrintButton");
    ASSERT_EQ(fake->printedTexts.size(), 1u);
    EXPECT_TRUE(fake->printedTexts[0].startsWith(summary() + QStringLiteral("\n\n日期  星期")));
    EXPECT_EQ(fake->printedTexts[0].count(QLatin1Char('\n')), 2 + 2);

    fake->saveFileAnswer = QString::fromStdString(files.path("days.csv"));
    click("ExportButton");
    ASSERT_EQ(fake->saveDialogs.size(), 1u);
    EXPECT_EQ(fake->saveDialogs[0].suggestedName, QStringLiteral("吉日-嫁娶.csv"));
    EXPECT_EQ(fake->saveDialogs[0].filter, QStringLiteral("CSV 文件|*.csv|iCalendar 日历|*.ics"));
    EXPECT_EQ(fake->saveDialogs[0].naming, SaveNaming::ByFileType);
    QFile csvFile(*fake->saveFileAnswer);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const auto rows = test::ReadCsv(csvFile.readAll().toStdString());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "2027-01-11");
    EXPECT_EQ(rows[2][7], "宜嫁娶 · 不犯亥不嫁娶");

    fake->saveFileAnswer = QString::fromStdString(files.path("days.ICS"));
    click("ExportButton");
    QFile icsFile(*fake->saveFileAnswer);
    ASSERT_TRUE(icsFile.open(QIODevice::ReadOnly));
    const test::Calendar calendar = test::ReadICalendar(icsFile.readAll().toStdString());
    ASSERT_EQ(calendar.events.size(), 2u);
    EXPECT_EQ(calendar.events[1].at("DTSTART;VALUE=DATE"), "20270113");
    EXPECT_EQ(calendar.events[1].at("SUMMARY"), "宜嫁娶");

    fake->saveFileAnswer = QString::fromStdString(files.path("no-such-folder/days.csv"));
    click("ExportButton");
    EXPECT_EQ(fake->infos,
              std::vector<QString>{QStringLiteral("无法保存文件：") + *fake->saveFileAnswer});
    fake->saveFileAnswer.reset();  // cancelled: nothing happens
    click("ExportButton");
    EXPECT_EQ(fake->infos.size(), 1u);

    // Without a printer the error box says so, as a sentence.
    fake->printerAvailable = false;
    click("PrintButton");
    ASSERT_EQ(fake->errors.size(), 1u);
    EXPECT_EQ(fake->errors[0].text, QStringLiteral("没有可用的默认打印机，无法打印。"));
}

// The event names the word searched and the term the day suits.
TEST_F(DayFinderWindowTest, AnExportedEventNamesTheWordAndTheTerm) {
    typeActivity(QStringLiteral("搬家"));
    click("QueryButton");
    fake->saveFileAnswer = QString::fromStdString(files.path("move.ics"));
    click("ExportButton");
    QFile file(*fake->saveFileAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const test::Calendar calendar = test::ReadICalendar(file.readAll().toStdString());
    ASSERT_EQ(calendar.events.size(), 1u);
    EXPECT_EQ(calendar.events[0].at("SUMMARY"), "搬家 · 宜移徙");
}

// The real save dialog, as a user meets it: the type chosen decides the
// format and completes the name, a typed suffix wins, and a file is replaced
// only after Qt's own question.
TEST_F(DayFinderWindowTest, TheExportDialogAsksBeforeReplacingAndItsTypeDecidesTheFormat) {
    typeActivity(QStringLiteral("嫁娶"));
    click("QueryButton");
    std::unique_ptr<Platform> previous = installPlatform(std::make_unique<QtPlatform>());
    const QString folder = QString::fromStdString(files.path(""));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("子文件夹")));
    const auto read = [&](const QString& name) {
        QFile file(folder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // In the dialog: the folder, a file type (Down from the first), a name and Enter.
    QString folderType;
    const auto save = [&](int typeSteps, const QString& name) {
        return [&, typeSteps, name](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(folder);
            auto* model = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            const QModelIndex sub = model->index(folder + QStringLiteral("子文件夹"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !model->type(sub).isEmpty(); }));
            folderType = model->type(sub);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            for (int i = 0; i < typeSteps; ++i) QTest::keyClick(types, Qt::Key_Down);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        };
    };
    QString question;
    {
        test::ModalAnswers answers({save(1, QStringLiteral("days"))});
        click("ExportButton");
        EXPECT_EQ(answers.answered(), 1);
        EXPECT_EQ(answers.unexpected(), 0);
    }
    // The folder's type in the dialog's list is Chinese too.
    EXPECT_EQ(folderType, QStringLiteral("文件夹"));
    const QByteArray calendar = read(QStringLiteral("days.ics"));
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n")) << calendar.left(40).toStdString();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("days")));
    {
        // The same name again: Qt asks, No keeps the file, and the dialog is left.
        test::ModalAnswers answers(
            {save(0, QStringLiteral("days.ics")),
             [&](QWidget& box) {
                 question = qobject_cast<QMessageBox*>(&box) ? static_cast<QMessageBox&>(box).text()
                                                             : QString();
                 test::Press(box, QMessageBox::No);
             },
             [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }});
        click("ExportButton");
        EXPECT_EQ(answers.answered(), 3);
        EXPECT_EQ(answers.unexpected(), 0);
    }
    EXPECT_TRUE(question.contains(QStringLiteral("days.ics"))) << question.toStdString();
    EXPECT_EQ(read(QStringLiteral("days.ics")), calendar);
    {
        // CSV chosen, but the name says .ics: the name wins.
        test::ModalAnswers answers({save(0, QStringLiteral("typed.ICS"))});
        click("ExportButton");
    }
    EXPECT_TRUE(read(QStringLiteral("typed.ICS")).startsWith("BEGIN:VCALENDAR"));
    {
        test::ModalAnswers answers({save(0, QStringLiteral("days"))});
        click("ExportButton");
    }
    EXPECT_TRUE(read(QStringLiteral("days.csv")).startsWith("\xEF\xBB\xBF日期,"));
    installPlatform(std::move(previous));
}

TEST_F(DayFinderWindowTest, AMissingFileReachesTheErrorDisplayAndKeepsTheResult) {
    typeActivity(QStringLiteral("嫁娶"));
    click("QueryButton");
    const QString before = summary();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(files.path("SanBirth.dll"))));
    click("QueryButton");
    ASSERT_EQ(fake->errors.size(), 1u);
    EXPECT_TRUE(fake->errors[0].text.contains(QStringLiteral("SanBirth.dll")));
    EXPECT_EQ(summary(), before);
    EXPECT_EQ(Rows(table()), 2);
}

TEST_F(DayFinderWindowTest, ACommandOpensAFurtherFinderWithItsActivitySearched) {
    QPointer<DayFinderWindow> opened =
        OpenDayFinder(finder.get(), "嫁娶", files.connectionString("SanBirth.dll"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_TRUE(finder->isVisible());
    EXPECT_EQ(test::Find<QComboBox>(*opened, "ActivityList")->currentText(),
              QStringLiteral("嫁娶"));
    EXPECT_EQ(Rows(*test::Find<QTableView>(*opened, "ResultTable")), 2);
    DayFinderWindow* empty =
        OpenDayFinder(finder.get(), {}, files.connectionString("SanBirth.dll"));
    EXPECT_EQ(test::Find<QComboBox>(*empty, "ActivityList")->currentText(), QString());
    EXPECT_EQ(Rows(*test::Find<QTableView>(*empty, "ResultTable")), 0);
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull());  // freed on close
}

}  // namespace
}  // namespace jx
