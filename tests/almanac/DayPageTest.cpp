// The almanac page of the day view, driven as a user drives it: typing a date,
// turning the page, choosing the school of 福神, printing; read back from the
// page's labels and the cells of its hour table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>

#include "almanac/huangdao.h"
#include "common/ConnectionStrings.h"
#include "tests/almanac/DayFixture.h"
#include "tests/almanac/DayViewFixture.h"
#include "tests/support/Find.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/Typing.h"

namespace jx {
namespace {

using namespace std::chrono;

QString LabelText(const QWidget& view, const char* name) {
    return test::Find<QLabel>(view, name)->text();
}

QString Cell(const QWidget& view, int row, int column) {
    return test::Find<QTableWidget>(view, "HourTable")->item(row, column)->text();
}

std::string GeneratedFile() {
    return MakeConnectionString(test::GeneratedDataFolder(), "SanBirth.dll");
}

class DayPageTest : public test::DayViewFixture {};

TEST_F(DayPageTest, ShowsTheWholeDayFromTheFileAndTheRules) {
    files.create("SanBirth.dll", test::Joined(test::DayRows(), test::HourRows("辛亥")));
    auto view = open("SanBirth.dll");
    EXPECT_EQ(LabelText(*view, "PageMonth"), QStringLiteral("2010年5月"));
    EXPECT_EQ(LabelText(*view, "PageDayNumber"), QStringLiteral("1"));
    EXPECT_EQ(LabelText(*view, "PageWeekday"), QStringLiteral("星期六"));
    EXPECT_EQ(LabelText(*view, "PageLunar"), QStringLiteral("农历三月十八"));
    // 干支 as the file holds it (this fixture's row is made up), the animal by the lunar year.
    EXPECT_EQ(LabelText(*view, "PageGanZhi"), QStringLiteral("庚寅年 辛巳月 丙午日 【虎年】"));
    // 立夏 begins on 2010-05-05 at 22:44:01.
    EXPECT_EQ(LabelText(*view, "PageSolarTerm"), QStringLiteral("距立夏还有4天（5月5日 22:44）"));
    EXPECT_FALSE(test::Find<QLabel>(*view, "YiContradictionNote")->isVisibleTo(view.get()));
    EXPECT_EQ(LabelText(*view, "PageYi"), QStringLiteral("祭祀 祈福"));
    EXPECT_EQ(LabelText(*view, "PageJi"), QStringLiteral("动土 破土"));
    const std::pair<const char*, const char*> fields[] = {
        {"冲煞", "猴(戊申) 煞北"},
        {"值神", "玉堂(黄道)"},
        {"建除", "危"},
        {"二十八宿", "女土蝠 凶"},
        {"九星", "九紫火"},
        {"纳音", "钗钏金"},
        {"胎神", "占门碓外东南"},
        {"彭祖", "丙不修灶必见灾殃 午不苫盖屋主更张"},
        {"吉神", "天恩 母仓"},
        {"凶神", "五虚 九空"},
        {"喜神", "西南"},
        {"财神", "正东"},
        {"福神", "西北"},
        {"阳贵神", "东北"},
        {"阴贵神", "正南"},
        {"月相", "居待"},
        {"物候", "戴胜降于桑（谷雨三候）"},
        {"三伏数九", "—"},
    };
    for (const auto& [key, value] : fields)
        EXPECT_EQ(LabelText(*view, key), QString::fromUtf8(value)) << key;

    auto* hours = test::Find<QTableWidget>(*view, "HourTable");
    ASSERT_EQ(hours->rowCount(), 12);
    const QStringList first = {QStringLiteral("子时"),      QStringLiteral("23:00-00:59"),
                               QStringLiteral("戊子"),      QStringLiteral("白虎"),
                               QStringLiteral("黑道"),      QStringLiteral("凶"),
                               QStringLiteral("马(壬午)"),  QStringLiteral("南"),
                               QStringLiteral("子宜 祭祀"), QStringLiteral("子忌 动土")};
    for (int c = 0; c < static_cast<int>(first.size()); ++c) EXPECT_EQ(Cell(*view, 0, c), first[c]);
    EXPECT_EQ(Cell(*view, 11, 0), QStringLiteral("亥时"));
    EXPECT_EQ(Cell(*view, 11, 2), QStringLiteral("己亥"));
    EXPECT_EQ(Cell(*view, 11, 3), QStringLiteral("天德"));
    // The 子 row says how the hour before midnight is read.
    EXPECT_TRUE(hours->item(0, 0)->toolTip().contains(QStringLiteral("23:00–23:59")));
    EXPECT_FALSE(test::Find<QLabel>(*view, "HoursNote")->isVisibleTo(view.get()));
    EXPECT_TRUE(fake->errors.empty());
}

TEST_F(DayPageTest, TheWholePageFitsTheDefaultWindowWithoutScrolling) {
    // Sixty days in a row bring every day 干支, and with it every set of hours;
    // 1902-01-01 has the longest 宜 of the file, and the days before 2009's
    // 冬至 the tallest page: four hours of two lines beside a leaf whose
    // next term's moment takes a line of its own.
    struct Start {
        const char* year;
        const char* month;
        const char* day;
    };
    for (const Start start : {Start{"1902", "01", "01"}, Start{"2009", "11", "20"}}) {
        auto view = openOn(GeneratedFile(), start.year, start.month, start.day);
        view->resize(1040, 860);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        auto* scroll = test::Find<QScrollArea>(*view, "PageScroll");
        int tallest = 0;
        QString tallestDay;
        for (int day = 0; day <= 60; ++day) {
            QApplication::processEvents();
            const int needed = scroll->widget()->minimumSizeHint().height();
            if (needed > tallest) {
                tallest = needed;
                tallestDay = test::Find<QLabel>(*view, "Label1")->text().left(10);
            }
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
                << test::Find<QLabel>(*view, "Label1")->text().toStdString();
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
            QTest::mouseClick(test::Find<QPushButton>(*view, "NextDayButton"), Qt::LeftButton);
        }
        EXPECT_LE(tallest, scroll->viewport()->height()) << tallestDay.toStdString();
        // Smaller than that, the page scrolls rather than cutting anything off.
        view->resize(view->minimumSize());
        QApplication::processEvents();
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    }
}

TEST_F(DayPageTest, TheHourTableKeepsItsColumnsWithinItsWidthAtAnySize) {
    auto view = openOn(GeneratedFile(), "1902", "01", "01");
    auto* hours = test::Find<QTableWidget>(*view, "HourTable");
    for (const QSize size : {QSize(1000, 800), QSize(1000, 700), view->minimumSize(),
                             QSize(1400, 900), QSize(1000, 800)}) {
        view->resize(size);
        QApplication::processEvents();
        int columns = 0;
        for (int c = 0; c < hours->columnCount(); ++c) columns += hours->columnWidth(c);
        EXPECT_LE(columns, hours->viewport()->width()) << size.width() << "x" << size.height();
        EXPECT_GE(columns, hours->viewport()->width() - 2) << size.width() << "x" << size.height();
        // The rows are as high as their lists: nothing is cut at the bottom.
        int rows = hours->horizontalHeader()->height();
        for (int r = 0; r < hours->rowCount(); ++r) rows += hours->rowHeight(r);
        EXPECT_LE(rows, hours->viewport()->height() + hours->horizontalHeader()->height());
    }
}

TEST_F(DayPageTest, TypingADateShowsItsPageAsAlmanacsPrintIt) {
    // 2024-09-21 as huangli.0564bbs.cn prints it (see the published days of
    // the terminal tool's tests).
    auto view = openOn(GeneratedFile());
    lookUp(*view, QStringLiteral("2024"), QStringLiteral("9"), QStringLiteral("21"));
    EXPECT_EQ(LabelText(*view, "PageDayNumber"), QStringLiteral("21"));
    EXPECT_EQ(LabelText(*view, "PageYi"), QStringLiteral("祭祀 沐浴 修饰垣墙 平治道涂 余事勿取"));
    EXPECT_EQ(LabelText(*view, "PageJi"), QStringLiteral("诸事不宜"));
    EXPECT_EQ(LabelText(*view, "冲煞"), QStringLiteral("马(壬午) 煞南"));
    EXPECT_EQ(LabelText(*view, "值神"), QStringLiteral("司命(黄道)"));
    EXPECT_EQ(LabelText(*view, "九星"), QStringLiteral("六白金"));
    EXPECT_EQ(LabelText(*view, "二十八宿"), QStringLiteral("氐土貉 凶"));
    EXPECT_EQ(LabelText(*view, "财神"), QStringLiteral("正北"));
    EXPECT_EQ(LabelText(*view, "福神"), QStringLiteral("东北"));
    // Its hours: 壬子 … 癸亥, the gods from 金匮.
    EXPECT_EQ(Cell(*view, 0, 2), QStringLiteral("壬子"));
    EXPECT_EQ(Cell(*view, 0, 3), QStringLiteral("金匮"));
    EXPECT_EQ(Cell(*view, 5, 3), QStringLiteral("玄武"));
    EXPECT_EQ(Cell(*view, 11, 2), QStringLiteral("癸亥"));
    // The 宜 and 忌 of a 戊子 day's hours, as the file holds them.
    EXPECT_EQ(Cell(*view, 0, 8), QStringLiteral("求财 见贵 祭祀 酬神"));
    EXPECT_EQ(Cell(*view, 4, 9), QStringLiteral("诸事不宜"));
}

// On a term's day the leaf gives the moment the term begins, to the minute, in
// Beijing time; the day is the calendar's, the moment as it is: 1917's 大雪
// falls on 12-07 by the calendar and began at 00:00:59 on the 8th.
TEST_F(DayPageTest, TheSolarTermFieldGivesTheMomentOfTheTerm) {
    auto view = openOn(GeneratedFile());
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* text;
    };
    const Case cases[] = {
        {"2024", "12", "6", "大雪 12月6日 23:17"},
        {"2024", "12", "7", "距冬至还有14天（12月21日 17:21）"},
        {"2024", "9", "22", "秋分 9月22日 20:44"},
        {"1917", "12", "7", "大雪 12月8日 00:01"},
        {"1917", "12", "8", "距冬至还有14天（12月22日 17:46）"},
        {"2050", "12", "31", "距小寒还有5天（1月5日 18:02）"},
    };
    auto* label = test::Find<QLabel>(*view, "PageSolarTerm");
    const QWidget* leaf = test::Find<QWidget>(*view, "PageLeaf");
    for (const Case& c : cases) {
        lookUp(*view, QString::fromUtf8(c.year), QString::fromUtf8(c.month),
               QString::fromUtf8(c.day));
        QApplication::processEvents();
        // The next term's moment may go on a line of its own; nothing is cut.
        EXPECT_EQ(label->text().remove(QLatin1Char('\n')), QString::fromUtf8(c.text))
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        EXPECT_TRUE(leaf->rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_TRUE(fake->infos.empty());
}

// The table lists 诸事不宜 among the activities of the 辰 month's 丙子 days
// (2026-05-02): the page shows the list as it is, says it contradicts itself
// under it, and prints the note too. The day after has no such note.
TEST_F(DayPageTest, ASelfContradictingYiIsShownAsItIsWithANote) {
    auto view = openOn(GeneratedFile());
    lookUp(*view, QStringLiteral("2026"), QStringLiteral("5"), QStringLiteral("2"));
    EXPECT_TRUE(LabelText(*view, "PageYi").contains(QStringLiteral("安门 诸事不宜 破土")));
    auto* note = test::Find<QLabel>(*view, "YiContradictionNote");
    EXPECT_TRUE(note->isVisibleTo(view.get()));
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("此日宜忌表自相矛盾")))
        << note->text().toStdString();
    // Between the lists it speaks of.
    EXPECT_GT(note->mapTo(view.get(), QPoint()).y(),
              test::Find<QLabel>(*view, "PageYi")->mapTo(view.get(), QPoint()).y());
    EXPECT_LT(note->mapTo(view.get(), QPoint()).y(),
              test::Find<QLabel>(*view, "PageJi")->mapTo(view.get(), QPoint()).y());
    QTest::mouseClick(test::Find<QPushButton>(*view, "PrintPageButton"), Qt::LeftButton);
    ASSERT_EQ(fake->printedDocuments.size(), 1u);
    EXPECT_TRUE(fake->printedDocuments[0].text.contains(QStringLiteral("此日宜忌表自相矛盾")));
    test::Find<QTableWidget>(*view, "HourTable")->setFocus();
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_FALSE(note->isVisibleTo(view.get()));
    // Ending in 诸事不宜 (the 卯 month's 壬辰) reads as almanacs write "宜塞穴，
    // 余事勿取": no note.
    lookUp(*view, QStringLiteral("2027"), QStringLiteral("3"), QStringLiteral("14"));
    EXPECT_TRUE(LabelText(*view, "PageYi").endsWith(QStringLiteral(" 诸事不宜")))
        << LabelText(*view, "PageYi").toStdString();
    EXPECT_FALSE(note->isVisibleTo(view.get()));
}

TEST_F(DayPageTest, PageDownPageUpAndHomeTurnThePageAndTheButtonsDoTheSame) {
    auto view = openOn(GeneratedFile(), "2024", "09", "21");
    const auto shown = [&] {
        return test::Find<QComboBox>(*view, "SYear")->currentText() + QLatin1Char('-') +
               test::Find<QComboBox>(*view, "SMonth")->currentText() + QLatin1Char('-') +
               test::Find<QComboBox>(*view, "Sday")->currentText() + QLatin1Char(' ') +
               LabelText(*view, "PageDayNumber");
    };
    test::Find<QTableWidget>(*view, "HourTable")->setFocus();
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_EQ(shown(), QStringLiteral("2024-09-22 22"));
    EXPECT_EQ(test::Find<QLabel>(*view, "Label1")->text().left(10), QStringLiteral("2024-09-22"));
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    EXPECT_EQ(shown(), QStringLiteral("2024-09-20 20"));
    QTest::keyClick(view.get(), Qt::Key_Home);
    EXPECT_EQ(shown(), QStringLiteral("2010-05-01 1"));  // today
    QTest::mouseClick(test::Find<QPushButton>(*view, "NextDayButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("2010-05-02 2"));
    QTest::mouseClick(test::Find<QPushButton>(*view, "PreviousDayButton"), Qt::LeftButton);
    QTest::mouseClick(test::Find<QPushButton>(*view, "PreviousDayButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("2010-04-30 30"));
    QTest::mouseClick(test::Find<QPushButton>(*view, "TodayButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("2010-05-01 1"));
    // Month and year ends roll over; the calendar's last day goes no further.
    lookUp(*view, QStringLiteral("2050"), QStringLiteral("12"), QStringLiteral("31"));
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_EQ(shown(), QStringLiteral("2050-12-31 31"));
    EXPECT_EQ(fake->beeps, 1);
    lookUp(*view, QStringLiteral("1901"), QStringLiteral("1"), QStringLiteral("1"));
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    EXPECT_EQ(fake->beeps, 2);
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_EQ(shown(), QStringLiteral("1901-01-02 2"));
    EXPECT_TRUE(fake->errors.empty());
    EXPECT_TRUE(fake->infos.empty());
}

TEST_F(DayPageTest, TheChosenSchoolOfFuShenIsShownAndRemembered) {
    files.create("SanBirth.dll", test::Joined(test::DayRows(), test::HourRows("辛亥")));
    auto view = open("SanBirth.dll");
    auto* school = test::Find<QComboBox>(*view, "FuSchoolList");
    EXPECT_EQ(school->currentText(), QStringLiteral("通行说"));
    EXPECT_EQ(LabelText(*view, "福神"), QStringLiteral("西北"));
    // A user picks the other school with the keyboard.
    school->setFocus();
    QTest::keyClick(school, Qt::Key_Up);
    EXPECT_EQ(school->currentText(), QStringLiteral("歌诀说"));
    EXPECT_EQ(LabelText(*view, "福神"), QStringLiteral("西南"));  // 庚辛 西南
    EXPECT_EQ(fake->settings[QStringLiteral("DayView/FuSchool")], QStringLiteral("1"));
    // The next view opens with it, and the page follows it.
    auto next = open("SanBirth.dll");
    EXPECT_EQ(test::Find<QComboBox>(*next, "FuSchoolList")->currentText(),
              QStringLiteral("歌诀说"));
    EXPECT_EQ(LabelText(*next, "福神"), QStringLiteral("西南"));
    // The other fields stay as they were.
    EXPECT_EQ(LabelText(*next, "喜神"), QStringLiteral("西南"));
}

TEST_F(DayPageTest, PrintingThePageGoesThroughThePrintDialogWithEveryPart) {
    files.create("SanBirth.dll", test::Joined(test::DayRows(), test::HourRows("辛亥")));
    auto view = open("SanBirth.dll");
    QTest::mouseClick(test::Find<QPushButton>(*view, "PrintPageButton"), Qt::LeftButton);
    ASSERT_EQ(fake->printedDocuments.size(), 1u);
    const auto& printed = fake->printedDocuments[0];
    EXPECT_EQ(printed.title, QStringLiteral("2010年5月1日黄历"));
    for (const char* part :
         {"2010年5月1日 星期六", "农历三月十八", "祭祀 祈福", "动土 破土", "女土蝠 凶", "九紫火",
          "戴胜降于桑", "时辰宜忌", "子宜 祭祀", "亥忌 动土", "马(壬午)", "民俗"}) {
        EXPECT_TRUE(printed.text.contains(QString::fromUtf8(part))) << part;
    }
    // "打印" prints the result lines as before, without a dialog.
    EXPECT_TRUE(fake->printedTexts.empty());
}

TEST_F(DayPageTest, AFileWithoutTheHoursListsSaysSoAndShowsTheRest) {
    files.create("SanBirth.dll", test::DayRows());
    auto view = open("SanBirth.dll");
    EXPECT_TRUE(test::Find<QLabel>(*view, "HoursNote")->isVisibleTo(view.get()));
    EXPECT_EQ(Cell(*view, 0, 2), QStringLiteral("戊子"));
    EXPECT_EQ(Cell(*view, 0, 8), QString());
    EXPECT_EQ(LabelText(*view, "PageYi"), QStringLiteral("祭祀 祈福"));
    EXPECT_TRUE(fake->errors.empty());
}

TEST_F(DayPageTest, AnInvalidDateLeavesThePageAsItWas) {
    files.create("SanBirth.dll", test::Joined(test::DayRows(), test::HourRows("辛亥")));
    auto view = open("SanBirth.dll");
    lookUp(*view, QStringLiteral("2011"), QStringLiteral("2"), QStringLiteral("29"));
    lookUp(*view, QStringLiteral("2030"), QStringLiteral("1"), QStringLiteral("1"));  // no row
    EXPECT_EQ(LabelText(*view, "PageDayNumber"), QStringLiteral("1"));
    EXPECT_EQ(LabelText(*view, "PageYi"), QStringLiteral("祭祀 祈福"));
    EXPECT_EQ(fake->infos, std::vector<QString>{QStringLiteral("请选择有效的日期!")});
}

}  // namespace
}  // namespace jx
