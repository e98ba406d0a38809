#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "almanac/huangdao.h"
#include "tests/almanac/DayFixture.h"
#include "tests/almanac/DayViewFixture.h"
#include "tests/support/ContextMenu.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/LiveObjects.h"
#include "tests/support/Typing.h"

namespace jx {
namespace {

using namespace std::chrono;

QStringList memoLines(const TFormHuangdao& view) {
    return test::Find<QPlainTextEdit>(view, "Memo1")->toPlainText().split(QLatin1Char('\n'));
}

using DayViewTest = test::DayViewFixture;

TEST_F(DayViewTest, OpensOnTodayWithHoursAndTrimmedValues) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    EXPECT_EQ(view->windowTitle(), QStringLiteral("黄道吉日"));
    EXPECT_TRUE(test::Find<QCheckBox>(*view, "RzCheckBox1")->isChecked());
    EXPECT_EQ(test::Find<QComboBox>(*view, "SYear")->currentText(), QStringLiteral("2010"));
    EXPECT_EQ(test::Find<QLabel>(*view, "Label1")->text(),
              QStringLiteral("2010-05-01  农历三月十八 星期六 玉堂(黄道)"));
    const QStringList lines = memoLines(*view);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], QStringLiteral("岁次:庚寅年 辛巳月 丙午日"));
    EXPECT_EQ(lines[12], QStringLiteral("宜:祭祀 祈福"));
    EXPECT_EQ(lines[16], QStringLiteral("忌:动土 破土"));
    EXPECT_EQ(lines[18], QStringLiteral("本日吉时如下:"));
    EXPECT_EQ(lines[19], QStringLiteral("甲子时 乙丑时"));
    EXPECT_TRUE(fake->infos.empty());
    EXPECT_TRUE(fake->errors.empty());
    EXPECT_EQ(
        test::Find<QPlainTextEdit>(*view, "Memo2")->toPlainText().split(QLatin1Char('\n')).size(),
        34);
    EXPECT_TRUE(test::Find<QPlainTextEdit>(*view, "Memo2")->isReadOnly());
}

TEST_F(DayViewTest, UntickedHoursGiveSeventeenLinesAndTheDateIsShownAsTyped) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    QTest::mouseClick(test::Find<QCheckBox>(*view, "RzCheckBox1"), Qt::LeftButton);
    ASSERT_FALSE(test::Find<QCheckBox>(*view, "RzCheckBox1")->isChecked());
    lookUp(*view, QStringLiteral("2010"), QStringLiteral("5"), QStringLiteral("1"));
    EXPECT_EQ(test::Find<QLabel>(*view, "Label1")->text(),
              QStringLiteral("2010-5-1  农历三月十八 星期六 玉堂(黄道)"));
    const QStringList lines = memoLines(*view);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.last(), QStringLiteral("忌:动土 破土"));

    lookUp(*view, QStringLiteral("2010"), QStringLiteral("4"), QStringLiteral("5"));
    EXPECT_EQ(test::Find<QLabel>(*view, "Label1")->text(),
              QStringLiteral("2010-4-5  "));  // blank nn
}

TEST_F(DayViewTest, TypedDatesAreLookedUpExactlyAsTyped) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    QComboBox* day = test::Find<QComboBox>(*view, "Sday");
    // Tab from list to list, Enter in the last: Enter adds no item and runs the
    // lookup as "测算" does, on the texts as typed (1 is not the item 10).
    test::TypeInto(*test::Find<QComboBox>(*view, "SYear"), QStringLiteral("2010"));
    test::PressKey(Qt::Key_Tab);
    test::TypeHere(QStringLiteral("5"));
    test::PressKey(Qt::Key_Tab);
    test::TypeHere(QStringLiteral("1"));
    EXPECT_EQ(day->currentText(), QStringLiteral("1"));
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(test::Find<QComboBox>(*view, "SMonth")->currentText(), QStringLiteral("5"));
    EXPECT_EQ(day->currentText(), QStringLiteral("1"));
    EXPECT_EQ(day->count(), 31);
    EXPECT_EQ(test::Find<QLabel>(*view, "Label1")->text(),
              QStringLiteral("2010-5-1  农历三月十八 星期六 玉堂(黄道)"));

    // 20 / 2 / 3 is a date of its own, not 2010 / 2 / 30, which would be refused.
    lookUp(*view, QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("3"));
    EXPECT_EQ(test::Find<QComboBox>(*view, "SYear")->currentText(), QStringLiteral("20"));
    EXPECT_EQ(day->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(fake->infos.empty());
    EXPECT_EQ(test::Find<QComboBox>(*view, "SYear")->count(), 11);
    EXPECT_EQ(day->count(), 31);
}

TEST_F(DayViewTest, AStoredOverviewThatLooksLikeMarkupIsShownAsStored) {
    std::vector<std::string> rows = test::DayRows();
    rows.push_back(
        "INSERT INTO huangdao VALUES ('2010-06-01', '<h1>abc', '<i>me</i>', 'b', 'c', 'd', 'e', "
        "'f', 'g', 'h', 'i', 'j')");
    files.create("SanBirth.dll", rows);
    auto view = open("SanBirth.dll", "2010", "06", "01");
    auto* overview = test::Find<QLabel>(*view, "Label1");
    EXPECT_EQ(overview->text(), QStringLiteral("2010-06-01  <h1>abc"));
    EXPECT_EQ(overview->textFormat(), Qt::PlainText);
    EXPECT_LE(overview->sizeHint().height(), QFontMetrics(overview->font()).height() + 2);
    EXPECT_EQ(memoLines(*view)[0], QStringLiteral("岁次:<i>me</i>"));
}

TEST_F(DayViewTest, ThePanelFillsTheViewAndEveryButtonStaysInViewDownToTheSmallestSize) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    const QWidget* panel = test::Find(*view, "RzPanel1");
    const QRect query = test::Find(*view, "RzBitBtn1")->geometry();
    // The default size, or the screen's room if that is less.
    const QSize room = view->screen()->availableGeometry().size();
    EXPECT_EQ(view->width(), std::min(1000, std::max(room.width() - 16, view->minimumWidth())));
    for (const QSize size : {QSize(1200, 900), view->minimumSize(), QSize(1040, 860)}) {
        view->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(view->size(), size.expandedTo(view->minimumSize()));
        EXPECT_EQ(panel->geometry(), view->rect());
        EXPECT_EQ(test::Find(*view, "RzBitBtn1")->geometry(), query);
        // Every button lies wholly inside the window.
        for (const QPushButton* button : view->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(view.get())) continue;
            const QRect inWindow(button->mapTo(view.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(view->rect().contains(inWindow))
                << button->objectName().toStdString() << " at " << size.width() << "x"
                << size.height();
        }
    }
}

TEST_F(DayViewTest, TabLeavesTheEditableMemoAndPrintPrintsItAsEdited) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    auto* tabs = test::Find<QTabWidget>(*view, "PageTabs");
    EXPECT_EQ(tabs->currentIndex(), 0);  // the page first
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("黄历"));
    tabs->setCurrentIndex(1);
    auto* memo = test::Find<QPlainTextEdit>(*view, "Memo1");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral(" (checked)"));
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_FALSE(memo->hasFocus());
    EXPECT_FALSE(memo->toPlainText().contains(QLatin1Char('\t')));
    QTest::mouseClick(test::Find<QPushButton>(*view, "RzBitBtn3"), Qt::LeftButton);
    ASSERT_EQ(fake->printedTexts.size(), 1u);
    EXPECT_TRUE(fake->printedTexts[0].endsWith(QStringLiteral("甲子时 乙丑时 (checked)")));
}

TEST_F(DayViewTest, TheMemosContextMenusAreChinese) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    for (const char* memo : {"Memo1", "Memo2"}) {
        const QStringList texts = test::ContextMenuTexts(*test::Find<QPlainTextEdit>(*view, memo));
        EXPECT_TRUE(texts.contains(QStringLiteral("复制(&C)"))) << texts.join(',').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("全选"))) << texts.join(',').toStdString();
    }
}

TEST_F(DayViewTest, NoRowOnAFreshWindowShowsNothingAndSaysNothing) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll", "2030", "01", "01");
    EXPECT_TRUE(test::Find<QLabel>(*view, "Label1")->text().isEmpty());
    EXPECT_TRUE(test::Find<QPlainTextEdit>(*view, "Memo1")->toPlainText().isEmpty());
    EXPECT_TRUE(fake->infos.empty());
    EXPECT_TRUE(fake->errors.empty());

    QTest::mouseClick(test::Find<QPushButton>(*view, "RzBitBtn3"),
                      Qt::LeftButton);  // nothing to print
    EXPECT_TRUE(fake->printedTexts.empty());
    // Typed as a key press carrying text, as an input method delivers it.
    QTest::sendKeyEvent(QTest::Click, test::Find<QPlainTextEdit>(*view, "Memo1"), Qt::Key_unknown,
                        QStringLiteral("手记"), Qt::NoModifier);
    QTest::mouseClick(test::Find<QPushButton>(*view, "RzBitBtn3"), Qt::LeftButton);
    EXPECT_EQ(fake->printedTexts, std::vector<QString>{QStringLiteral("手记")});
}

TEST_F(DayViewTest, AnInvalidDateOrAMissingRowLeavesThePreviousResult) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    const QString overview = test::Find<QLabel>(*view, "Label1")->text();
    const QString result = test::Find<QPlainTextEdit>(*view, "Memo1")->toPlainText();
    lookUp(*view, QStringLiteral("2011"), QStringLiteral("02"), QStringLiteral("30"));
    lookUp(*view, QStringLiteral("2011"), QStringLiteral("02"), QStringLiteral("28"));
    EXPECT_EQ(fake->infos, std::vector<QString>{QStringLiteral("请选择有效的日期!")});
    EXPECT_EQ(test::Find<QLabel>(*view, "Label1")->text(), overview);
    EXPECT_EQ(test::Find<QPlainTextEdit>(*view, "Memo1")->toPlainText(), result);
}

TEST_F(DayViewTest, AMissingFileReachesTheErrorDisplayAndKeepsTheTexts) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    const QString result = test::Find<QPlainTextEdit>(*view, "Memo1")->toPlainText();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(files.path("SanBirth.dll"))));
    QTest::mouseClick(test::Find<QPushButton>(*view, "RzBitBtn1"), Qt::LeftButton);
    ASSERT_EQ(fake->errors.size(), 1u);
    EXPECT_EQ(fake->errors[0].caption, QStringLiteral("吉星择日"));
    EXPECT_TRUE(fake->errors[0].text.contains(QStringLiteral("SanBirth.dll")));
    EXPECT_EQ(test::Find<QPlainTextEdit>(*view, "Memo1")->toPlainText(), result);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(files.path("SanBirth.dll"))));
}

TEST_F(DayViewTest, ARowWithoutHoursStillShowsTheRestSilently) {
    std::string columns = test::kAllColumns;
    columns.erase(columns.find(", jishi TEXT"));
    files.create("SanBirth.dll", test::DayRows(columns));
    auto view = open("SanBirth.dll");
    const QStringList lines = memoLines(*view);
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines.last(), QStringLiteral("本日吉时如下:"));
    EXPECT_TRUE(fake->errors.empty());
}

TEST_F(DayViewTest, AMissingColumnKeepsTheLinesWrittenBeforeIt) {
    files.create("SanBirth.dll",
                 {"CREATE TABLE huangdao (gn TEXT, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT)",
                  "INSERT INTO huangdao VALUES ('2010-05-01', 'n', 's', 't', 'w')"});
    auto view = open("SanBirth.dll");
    ASSERT_EQ(fake->errors.size(), 1u);
    EXPECT_TRUE(fake->errors[0].text.contains(QStringLiteral("cong")));
    EXPECT_EQ(test::Find<QLabel>(*view, "Label1")->text(), QStringLiteral("2010-05-01  n"));
    EXPECT_EQ(memoLines(*view),
              (QStringList{QStringLiteral("岁次:s"), QString(), QStringLiteral("每日胎神占方:t"),
                           QString(), QStringLiteral("五行:w"), QString()}));
}

TEST_F(DayViewTest, PrintsTheResultAndReportsAMissingPrinter) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    QTest::mouseClick(test::Find<QPushButton>(*view, "RzBitBtn3"), Qt::LeftButton);
    ASSERT_EQ(fake->printedTexts.size(), 1u);
    EXPECT_EQ(fake->printedTexts[0], test::Find<QPlainTextEdit>(*view, "Memo1")->toPlainText());

    fake->printerAvailable = false;
    QTest::mouseClick(test::Find<QPushButton>(*view, "RzBitBtn3"), Qt::LeftButton);
    ASSERT_EQ(fake->errors.size(), 1u);
    EXPECT_TRUE(fake->errors[0].text.contains(QStringLiteral("打印")));
}

TEST_F(DayViewTest, OpenDayViewRecordsTheNewestAndClosingClearsIt) {
    files.create("SanBirth.dll", test::DayRows());
    TFormHuangdao* first =
        OpenDayView("2010", "05", "01", nullptr, files.connectionString("SanBirth.dll"));
    TFormHuangdao* second =
        OpenDayView("2010", "4", "5", nullptr, files.connectionString("SanBirth.dll"));
    EXPECT_EQ(FormHuangdao, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(test::Find<QLabel>(*second, "Label1")->text(), QStringLiteral("2010-4-5  "));
    QPointer<TFormHuangdao> gone = second;
    QTest::mouseClick(test::Find<QPushButton>(*second, "RzBitBtn2"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FormHuangdao, nullptr);
    EXPECT_TRUE(gone.isNull());  // freed on close
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closed views give back what they held: their widgets and other objects,
// their SQLite connection, and no picture of their own (Qt caches an icon's
// pixmaps per icon, so an icon made per view stayed behind in that cache).
TEST_F(DayViewTest, ClosingViewsReleasesWhatTheyHeld) {
    files.create("SanBirth.dll", test::DayRows());
    QWidget owner;  // as the main window owns the views it opens
    owner.show();
    const auto openAndClose = [&](int views) {
        std::vector<TFormHuangdao*> open;
        for (int i = 0; i < views; ++i)
            open.push_back(
                OpenDayView("2010", "5", "1", &owner, files.connectionString("SanBirth.dll")));
        for (TFormHuangdao* view : open) {
            EXPECT_EQ(test::Find<QPushButton>(*view, "RzBitBtn2")->icon().cacheKey(),
                      test::Find<QPushButton>(*open.front(), "RzBitBtn2")->icon().cacheKey());
            QTest::mouseClick(test::Find<QPushButton>(*view, "RzBitBtn2"), Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    openAndClose(10);  // Qt makes its shared helpers on first use
    test::LiveObjectCount objects;
    const qsizetype widgets = QApplication::allWidgets().size();
    const sqlite3_int64 sqliteBytes = sqlite3_memory_used();
    for (int round = 0; round < 3; ++round) {
        openAndClose(10);
        EXPECT_EQ(objects.alive(), 0) << round;
        EXPECT_EQ(QApplication::allWidgets().size(), widgets) << round;
        EXPECT_EQ(sqlite3_memory_used(), sqliteBytes) << round;
    }
    EXPECT_TRUE(fake->errors.empty());
}

}  // namespace
}  // namespace jx
