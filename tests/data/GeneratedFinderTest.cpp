// The day finder on the generated SanBirth.dll: one known search, worked out
// by hand for a few of its days.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "almanac/Activities.h"
#include "almanac/AlmanacDay.h"
#include "almanac/DayFinder.h"
#include "common/ConnectionStrings.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"
#include "tests/support/GeneratedData.h"

namespace jx::almanac {
namespace {

using namespace std::chrono;

std::string DataFolder() { return test::GeneratedDataFolder(); }

FindResult Find(const FindRequest& request) {
    Query query;
    query.setConnectionString(MakeConnectionString(DataFolder(), "SanBirth.dll"));
    OpenDayRange(query, kFinderColumns, IsoDateText(request.range.from),
                 IsoDateText(request.range.to));
    return FindDays(request, query);
}

constexpr int kPig = 11;

// 嫁娶 from 2027-01-01 to 03-31 for a person born in a 猪 year, default rules.
//
// By hand, from the calendar's tables and the traditional rules:
// - The lunar record of 2027 is 18B49B00: 1 January is day 0x18 = 24 of the
//   11th month (冬月), which has 30 days (mask bit 15); 腊月 (bit 14) has 29,
//   正月 (bit 13) 30. So 腊月初一 is 01-08, 正月初一 02-06, 二月初一 03-08.
// - The solar-term bytes of 2027 put 小寒 on 01-05 (A5), 立春 on 02-04 (B4)
//   and 惊蛰 on 03-06 (96): the 丑 month from 01-05, the 寅 month from 02-04,
//   the 卯 month from 03-06. The 太岁 year is 丙午 (岁破 a 子 day) up to
//   02-03 and 丁未 (岁破 a 丑 day) from 02-04.
// - 2000-01-01 was 戊午 (54); 2027-01-05 is 9866 days later, (54 + 9866) mod
//   60 = 20, 甲申.
//
// 2027-01-05, kept: 甲申 in the 丑 month, whose 建 is 丑 and 青龙 falls on 戌:
//   申 is seven on from 丑, 危, and ten on from 戌, 司命, 黄道. 申 clashes with
//   寅 (虎, 甲 + 4 = 戊: 虎(戊寅) 煞南), not 猪; no 月破 (未) nor 岁破 (子);
//   冬月廿八 is neither 杨公忌 nor 三娘煞, and 01-06 holds no term.
// 2027-01-14, removed by 冲: nine days on, 癸巳, which clashes with 亥, 猪(丁亥);
//   it is also 腊月初七, a 三娘煞 day, but the clash is the earlier rule.
// 2027-03-11, removed by 岁破: 65 days after 01-05, (20 + 65) mod 60 = 25, 己丑,
//   after 立春 in the 丁未 year.
// 2027-03-18, removed by 杨公忌: ten days after 二月初一, 二月十一.
TEST(GeneratedFinder, AWeddingInTheFirstQuarterOf2027ForAPig) {
    const FindResult result =
        Find({{"嫁娶"}, {year{2027} / 1 / 1, year{2027} / 3 / 31}, {kPig}, FindOptions{}});
    std::vector<std::string> dates;
    for (const FoundDay& day : result.days) dates.push_back(day.dateText);
    EXPECT_EQ(dates, (std::vector<std::string>{
                         "2027-01-01", "2027-01-05", "2027-01-12", "2027-01-15", "2027-01-17",
                         "2027-01-23", "2027-01-24", "2027-01-31", "2027-02-05", "2027-02-06",
                         "2027-02-09", "2027-02-14", "2027-02-17", "2027-02-20", "2027-02-21",
                         "2027-02-26", "2027-03-05", "2027-03-06", "2027-03-08", "2027-03-13",
                         "2027-03-16", "2027-03-17", "2027-03-28"}));
    EXPECT_EQ(SummaryText({{"嫁娶"}, {}, {kPig}, FindOptions{}}, result.summary),
              "共90天，宜嫁娶32天，其中忌0、彭祖百忌0、冲3、月破0、岁破2、四离0、四绝0、杨公忌1、"
              "三娘煞3，剩23天");

    ASSERT_GE(result.days.size(), 2u);
    const FoundDay& fifth = result.days[1];
    EXPECT_EQ(fifth.weekday, "星期二");
    EXPECT_EQ(fifth.lunarDate, "冬月廿八");
    EXPECT_EQ(fifth.dayCycle, "甲申");
    EXPECT_EQ(fifth.jianChu, "危");
    EXPECT_EQ(fifth.zhiShen, "司命(黄道)");
    EXPECT_EQ(fifth.cong, "虎(戊寅) 煞南");
    EXPECT_EQ(ReasonsText(fifth), "宜嫁娶 · 黄道(司命) · 不犯亥不嫁娶 · 不冲猪");
    EXPECT_FALSE(fifth.hours.empty());

    // The removed days of the hand derivation are there without the rules.
    const FindResult loose =
        Find({{"嫁娶"}, {year{2027} / 1 / 1, year{2027} / 3 / 31}, {}, FindOptions::Loose()});
    std::vector<std::string> looseDates;
    for (const FoundDay& day : loose.days) looseDates.push_back(day.dateText);
    EXPECT_EQ(looseDates.size(), 32u);
    for (const char* removed : {"2027-01-14", "2027-03-11", "2027-03-18"})
        EXPECT_NE(std::find(looseDates.begin(), looseDates.end(), removed), looseDates.end())
            << removed;
}

// The table suits one 亥 row to 嫁娶, the 丑 month's 乙亥 (from 小寒 to 立春),
// although its own 彭祖百忌 says 亥不嫁娶: 72 days of 1901–2050, 44 of which
// the other rules kept. 彭祖百忌 takes those 44 away, and nothing else.
TEST(GeneratedFinder, PengZuTakesAwayTheFortyFourWeddingsOfTheOxMonthsYiHaiDays) {
    const DateRange all{kFirstFindDay, kLastFindDay};
    FindOptions without;
    without.pengZu = false;
    const FindResult usual = Find({{"嫁娶"}, all, {}, FindOptions{}});
    const FindResult unchecked = Find({{"嫁娶"}, all, {}, without});
    EXPECT_EQ(usual.summary.removed[static_cast<std::size_t>(Rule::PengZu)], 72);
    std::vector<std::string> kept;
    for (const FoundDay& day : usual.days) kept.push_back(day.dateText);
    int taken = 0;
    for (const FoundDay& day : unchecked.days) {
        if (std::binary_search(kept.begin(), kept.end(), day.dateText)) continue;
        ++taken;
        EXPECT_EQ(day.dayCycle, "乙亥") << day.dateText;
        EXPECT_EQ(SolarMonthOf(day.date).branch, 1) << day.dateText;  // 丑
    }
    EXPECT_EQ(taken, 44);
    EXPECT_EQ(unchecked.days.size(), usual.days.size() + 44);
}

// 77 days of 1901–2050, the 辰 month's 丙子, name activities after 诸事不宜:
// the finder keeps them for none of these, the page notes it.
TEST(GeneratedFinder, TheSelfContradictingDaysSuitNothing) {
    Query query;
    query.setConnectionString(MakeConnectionString(DataFolder(), "SanBirth.dll"));
    OpenDayRange(query, "gn,suici,yi", "1901-01-01", "2050-12-31");
    std::vector<std::string> contradicting;
    for (; !query.atEnd(); query.next()) {
        if (!YiContradictsItself(query.field("yi"))) continue;
        contradicting.push_back(query.field("gn"));
        const std::string suici = query.field("suici");
        EXPECT_NE(suici.find("辰月 丙子日"), std::string::npos) << suici;
    }
    EXPECT_EQ(contradicting.size(), 77u);
    for (const char* term : {"祭祀", "安门", "破土"}) {
        const FindResult found =
            Find({{term}, {kFirstFindDay, kLastFindDay}, {}, FindOptions::Loose()});
        for (const FoundDay& day : found.days)
            EXPECT_FALSE(
                std::binary_search(contradicting.begin(), contradicting.end(), day.dateText))
                << term << " " << day.dateText;
    }
}

TEST(GeneratedFinder, TheWholeRangeIsReadInOneQueryAndEveryDayHasARow) {
    const FindResult result =
        Find({{"嫁娶"}, {kFirstFindDay, kLastFindDay}, {}, FindOptions::Loose()});
    EXPECT_EQ(result.summary.days, 54787);
    EXPECT_EQ(result.summary.withoutRow, 0);
    EXPECT_GT(result.summary.kept, 10000);
    EXPECT_EQ(result.days.front().dateText.substr(0, 4), "1901");
    EXPECT_EQ(result.days.back().dateText.substr(0, 4), "2050");
}

}  // namespace
}  // namespace jx::almanac
