// The day finder in Taiwan's and Hong Kong's script, under a Taiwan desktop's
// locale: its texts, the days it finds and their reasons, what a user types in
// either script, its messages, the printed page and the exported files, and
// nothing cut off.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "almanac/Activities.h"
#include "almanac/DayFinderWindow.h"
#include "platform/DateBox.h"
#include "platform/ScriptChoice.h"
#include "tests/almanac/FinderDays.h"
#include "tests/almanac/FinderFileReaders.h"
#include "tests/support/CutOff.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/Typing.h"

namespace jx {
namespace {

using namespace std::chrono;

// Fixture with a fake platform, a temporary folder for the almanac file, and the one window under
// test; each test opens the window through open() or openInLocalesScript(), and TearDown frees it
// and then puts the script back to Simplified.
class DayFinderWindowScriptTest : public ::testing::Test {
protected:
    // Supplies today's date, the save dialog's answer and the printer, and records every message,
    // dialog and printout; declared before finder, so it is destroyed after the window.
    test::ScopedFakePlatform fake;
    test::SqliteFixture files;
    std::unique_ptr<DayFinderWindow> finder;

    void SetUp() override {
        // The default range and the quick range buttons count from this day, 2027-01-08.
        fake->todayDate = year{2027} / 1 / 8;
        // The 庚寅 day 2027-01-11 with its hours' lists, for the 吉时 tips.
        files.create("SanBirth.dll", test::Joined(test::FinderDays(), test::HourRows("庚寅")));
    }

    void TearDown() override {
        // The script chosen with UseScript outlives the test, so Simplified is set back after the
        // window is gone; otherwise the next test would start in Taiwan or Hong Kong script.
        finder.reset();
        UseScript(Script::Simplified);
    }

    // The script a session starts in, as the program chooses it: without a
    // choice of its own, the locale's.
    void openInLocalesScript() {
        // An empty optional is what a successful switch returns; anything else fails the test
        // here, before any window exists.
        ASSERT_EQ(UseScript(StartScript(*fake)), std::nullopt);
        ASSERT_EQ(ProgramScript(), Script::Taiwan) << "the test runs under LANG=zh_TW.UTF-8";
        open();
    }

    void open(std::optional<Script> script = std::nullopt) {
        // With no script given, the current one stays, so a later open() in the same test keeps
        // the earlier choice.
        if (script) ASSERT_EQ(UseScript(*script), std::nullopt);
        // Assigning to finder destroys any earlier window, so only one finder is ever open, and
        // control() searches the new one.
        finder = std::make_unique<DayFinderWindow>(nullptr, files.connectionString("SanBirth.dll"));
        // Left off so that close() never deletes an object the unique_ptr still owns.
        finder->setAttribute(Qt::WA_DeleteOnClose, false);
        finder->show();
        // Keys only reach the window once it is active; the wait keeps the first typed keys from
        // being lost.
        QApplication::setActiveWindow(finder.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(finder.get()));
        // The week the file holds.
        test::TypeInto(*control<DateBox>("ToDate"), QStringLiteral("20270114"));
    }

    template <class Control = QWidget>
    Control* control(const char* name) {
        return test::Find<Control>(*finder, name);
    }
    void click(const char* name) {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }
    void typeActivity(const QString& text) {
        // A click, Ctrl+A and Delete empty the line edit first, so the new word replaces the old
        // one instead of being added to it.
        QLineEdit* edit = control<QComboBox>("ActivityList")->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        test::TypeCharacters(*edit, text);
    }
    void search(const QString& activity) {
        typeActivity(activity);
        click("QueryButton");
    }
    QString summary() { return control<QLabel>("SummaryLabel")->text(); }
    // Display text of each column of one row, in the table's current order.
    QStringList row(int number) {
        QStringList cells;
        const QAbstractItemModel& model = *control<QTableView>("ResultTable")->model();
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(number, column).data().toString();
        return cells;
    }
    QStringList dates() {
        QStringList found;
        const QAbstractItemModel& model = *control<QTableView>("ResultTable")->model();
        for (int number = 0; number < model.rowCount(); ++number)
            found << model.index(number, 0).data().toString();
        return found;
    }
    QStringList headers() {
        QStringList heads;
        const QAbstractItemModel& model = *control<QTableView>("ResultTable")->model();
        for (int column = 0; column < model.columnCount(); ++column)
            heads << model.headerData(column, Qt::Horizontal).toString();
        return heads;
    }
    // The file's suffix picks CSV or iCalendar. An empty string comes back when nothing could be
    // read, for example when the export wrote no file.
    std::string exported(const char* name) {
        fake->saveFileAnswer = QString::fromStdString(files.path(name));
        click("ExportButton");
        QFile file(*fake->saveFileAnswer);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(DayFinderWindowScriptTest, UnderATaiwanLocaleTheFinderShowsTraditionalTextsWhole) {
    openInLocalesScript();
    EXPECT_EQ(finder->windowTitle(), QStringLiteral("吉日查詢"));
    EXPECT_EQ(control<QLabel>("ActivityLabel")->text(), QStringLiteral("事項："));
    EXPECT_EQ(control<QLabel>("ToLabel")->text(), QStringLiteral("結束日期："));
    EXPECT_EQ(control<QAbstractButton>("ThreeMonthsButton")->text(), QStringLiteral("三個月內"));
    EXPECT_EQ(control<QAbstractButton>("YearBreakBox")->text(), QStringLiteral("避開歲破"));
    EXPECT_EQ(control<QComboBox>("Person1Kind")->itemText(2), QStringLiteral("按出生日期"));
    EXPECT_EQ(summary(),
              QStringLiteral("選擇或輸入事項（如 嫁娶、結婚、搬家），選好日期後按“查詢”。"));
    EXPECT_EQ(headers(), (QStringList{"日期", "星期", "農曆", "干支", "建除", "值神", "沖煞",
                                      "理由", "吉時"}));
    // Both checks return what they found, so an empty list means every text is in the script and
    // fits its widget.
    EXPECT_EQ(test::NotInScript(*finder, Script::Taiwan), QStringList());
    EXPECT_EQ(test::CutOff(*finder), QStringList());

    // 結婚 and the animal 豬 typed, then the rules' ticks.
    typeActivity(QStringLiteral("結婚"));
    // Down from the first kind selects the second, 按生肖, which is what enables the animal list.
    QTest::keyClick(control<QComboBox>("Person1Kind"), Qt::Key_Down);  // 按生肖
    QComboBox* animal = control<QComboBox>("Person1Animal");
    test::TypeCharacters(*animal, QStringLiteral("豬"));
    // 豬 is the last of the twelve animals, index 11 counting from 鼠 at 0.
    EXPECT_EQ(animal->currentIndex(), 11);
    click("QueryButton");
    EXPECT_EQ(control<QComboBox>("ActivityList")->currentText(), QStringLiteral("結婚"));
    // The excluded days add up to 1+1+1+0+1 = 4, and 6 − 4 leaves 2 days, 01-11 and 01-13.
    EXPECT_EQ(
        summary(),
        QStringLiteral("結婚（嫁娶）：共7天，宜嫁娶6天，其中忌1、彭祖百忌1、沖1、月破0、歲破1、"
                       "四離0、四絕0、楊公忌0、三娘煞0，剩2天"));
    EXPECT_TRUE(control<QLabel>("SummaryLabel")->toolTip().contains(QStringLiteral("沖")));
    // Unticking 彭祖百忌 brings back the 亥 day 01-08, and keeping only 黃道 days drops 01-13.
    click("PengZuBox");
    click("HuangDaoBox");
    ASSERT_EQ(dates(), (QStringList{"2027-01-08", "2027-01-11"}));
    EXPECT_EQ(row(1),
              (QStringList{"2027-01-11", "星期一", "臘月初四", "庚寅", "除", "金匱(黃道)",
                           "猴(甲申) 煞北", "宜嫁娶 · 黃道(金匱) · 不沖豬", "甲子時 乙丑時"}));
    // The 吉时 tip of the 庚寅 day: its 黄道 hours with the 丑 kept as the branch.
    const QAbstractItemModel& model = *control<QTableView>("ResultTable")->model();
    // Column 8 is 吉時, the ninth of the headers above.
    EXPECT_TRUE(model.index(1, 8)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("丁丑時 01:00-02:59 宜：丑宜 祭祀")));
    EXPECT_EQ(test::NotInScript(*finder, Script::Taiwan), QStringList());
    EXPECT_EQ(test::CutOff(*finder), QStringList());
    EXPECT_TRUE(fake->infos.empty());
}

// Whatever script the activity is typed in, the same days; every item of the
// list, shown converted, is read back as the term it stands for.
TEST_F(DayFinderWindowScriptTest, AnActivityTypedInEitherScriptFindsTheSameDays) {
    // Traditional and Simplified spellings must give the same days; 搬家 finds one day and 納采 none.
    open(Script::Taiwan);
    const struct {
        const char* typed;
        QStringList dates;
    } cases[] = {
        {"結婚", {"2027-01-11", "2027-01-13"}},
        {"结婚", {"2027-01-11", "2027-01-13"}},
        {"搬家", {"2027-01-11"}},
        {"納采", {}},
    };
    for (const auto& c : cases) {
        search(QString::fromUtf8(c.typed));
        EXPECT_EQ(dates(), c.dates) << c.typed;
    }
    // The summary is from the last case. A term searched as itself, 納采, has no prefix like 結婚's
    // (嫁娶).
    EXPECT_TRUE(summary().startsWith(QStringLiteral("共7天，宜納采0天")))
        << summary().toStdString();

    for (Script script : {Script::Taiwan, Script::HongKong}) {
        open(script);
        const QComboBox* list = control<QComboBox>("ActivityList");
        // The list has one item per term, in the terms' order, so item i must read back as term i.
        ASSERT_EQ(list->count(), static_cast<int>(almanac::kActivityTerms.size()));
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(TypedText(list->itemText(i)), almanac::kActivityTerms[i]) << i;
        // Found both in Taiwan script and in Hong Kong script.
        EXPECT_NE(list->findText(QStringLiteral("上樑")), -1);
    }
    EXPECT_TRUE(fake->infos.empty());
}

// What the finder says of bad input, in the script: an unknown word, a range
// the wrong way round, a birth on the day of 立春 without its time.
TEST_F(DayFinderWindowScriptTest, ItsMessagesAreInTheScript) {
    open(Script::Taiwan);
    search(QStringLiteral("飛機"));
    ASSERT_EQ(fake->infos.size(), 1u);
    EXPECT_TRUE(fake->infos[0].contains(QStringLiteral("飛機"))) << fake->infos[0].toStdString();

    // End selects the last kind, which turns on the birth date and time boxes for person two.
    QTest::keyClick(control<QComboBox>("Person2Kind"), Qt::Key_End);  // 按出生日期
    test::TypeInto(*control<DateBox>("Person2Birth"), QStringLiteral("1996-02-04"));
    EXPECT_EQ(control<QLabel>("Person2BirthAnimal")->text(), QStringLiteral("請填時間"));
    search(QStringLiteral("嫁娶"));
    ASSERT_EQ(fake->infos.size(), 2u);
    EXPECT_EQ(fake->infos[1],
              QStringLiteral("當事人二：1996-02-04 是立春，21:07:52 交節：此前出生屬豬，"
                             "此後屬鼠；請給出出生時間，或改為按生肖選定。"));
    // 21:08 is after the moment of 立春 at 21:07:52, so the birth falls in the 鼠 year.
    test::TypeInto(*control<QLineEdit>("Person2BirthTime"), QStringLiteral("21:08"));
    EXPECT_EQ(control<QLabel>("Person2BirthAnimal")->text(), QStringLiteral("屬鼠"));

    // The end date now lies before the start date of 2027-01-08, so the search is refused. That
    // refusal is infos[2], after the unknown word and the birth without a time; the export's
    // refusal is infos[3].
    test::TypeInto(*control<DateBox>("ToDate"), QStringLiteral("2027-01-01"));
    click("QueryButton");
    click("ExportButton");  // nothing to export: the range was refused
    ASSERT_EQ(fake->infos.size(), 4u);
    EXPECT_EQ(fake->infos[3], QStringLiteral("還沒有查詢結果：請先按“查詢”，再導出。"));
    // Each message must leave no Simplified character once it is read as Taiwan script.
    for (const QString& info : fake->infos)
        EXPECT_EQ(test::SimplifiedLeft(info.toStdString(), Script::Taiwan), "")
            << info.toStdString();
    EXPECT_EQ(test::NotInScript(*finder, Script::Taiwan), QStringList());
}

// The page printed and the files exported are in the script the window shows;
// an event keeps its UID in every script.
TEST_F(DayFinderWindowScriptTest, ThePrintedPageAndTheExportedFilesAreInTheScript) {
    // The Simplified export gives the UID that the Hong Kong export must match.
    open(Script::Simplified);
    search(QStringLiteral("搬家"));
    const test::Calendar simplified = test::ReadICalendar(exported("move.ics"));
    ASSERT_EQ(simplified.events.size(), 1u);

    open(Script::HongKong);
    search(QStringLiteral("搬家"));
    EXPECT_EQ(test::NotInScript(*finder, Script::HongKong), QStringList());
    click("PrintButton");
    ASSERT_EQ(fake->printedTexts.size(), 1u);
    // The printout starts with the summary, a blank line, and then the headers joined by two
    // spaces.
    EXPECT_TRUE(fake->printedTexts[0].startsWith(
        summary() + QStringLiteral("\n\n日期  星期  農曆  干支  建除  值神  沖煞  理由  吉時\n")))
        << fake->printedTexts[0].toStdString();

    const std::string csv = exported("move.csv");
    // The suggested name carries the word searched, not the term it stands for.
    EXPECT_EQ(fake->saveDialogs.back().suggestedName, QStringLiteral("吉日-搬家.csv"));
    EXPECT_EQ(test::SimplifiedLeft(fake->saveDialogs.back().filter.toStdString(), Script::HongKong),
              "");
    const auto rows = test::ReadCsv(csv);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (test::CsvRow{"日期", "星期", "農曆", "干支", "建除", "值神", "沖煞", "理由",
                                     "吉時"}));
    EXPECT_EQ(rows[1][2], "臘月初四");
    // Column 7 holds the reason; 搬家 is matched here through 移徙.
    EXPECT_EQ(rows[1][7], "宜移徙 · 黃道(金匱)");

    const test::Calendar calendar = test::ReadICalendar(exported("move.ics"));
    ASSERT_EQ(calendar.events.size(), 1u);
    const auto& event = calendar.events[0];
    EXPECT_EQ(event.at("SUMMARY"), "搬家 · 宜移徙");
    // The UID does not change with the script, so a calendar that imports both files sees one
    // event.
    EXPECT_EQ(event.at("UID"), simplified.events[0].at("UID"));
    EXPECT_EQ(event.at("DESCRIPTION"),
              "宜移徙 · 黃道(金匱)\n農曆臘月初四 庚寅日 除日 金匱(黃道)\n沖煞：猴(甲申) "
              "煞北\n吉時：甲子時 乙丑時");
    for (const std::string& text : {csv, event.at("DESCRIPTION")})
        EXPECT_EQ(test::SimplifiedLeft(text, Script::HongKong), "") << text;
    EXPECT_TRUE(fake->infos.empty());
}

}  // namespace
}  // namespace jx
