// The day finder's rules, each alone on a few hand-made rows of huangdao,
// read through the store's query object as the window and the terminal tool
// read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "almanac/DayFinder.h"
#include "calendar/DateCn.h"
#include "common/DateSelection.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"
#include "tests/almanac/DayFixture.h"

namespace jx::almanac {
namespace {

using namespace std::chrono;
using Dates = std::vector<std::string>;

Date D(int y, unsigned m, unsigned d) { return year{y} / month{m} / day{d}; }

using Row = test::FinderRow;

std::vector<std::string> Table(const std::vector<Row>& rows) { return test::FinderRows(rows); }

Dates DatesOf(const FindResult& result) {
    Dates dates;
    for (const FoundDay& day : result.days) dates.push_back(day.dateText);
    return dates;
}

// The rows' days the search did not keep.
Dates RemovedDays(const std::vector<test::FinderRow>& rows, const FindResult& result) {
    const Dates kept = DatesOf(result);
    Dates removed;
    for (const test::FinderRow& row : rows)
        if (std::find(kept.begin(), kept.end(), row.gn) == kept.end()) removed.push_back(row.gn);
    return removed;
}

int Removed(const FindResult& result, Rule rule) {
    return result.summary.removed[static_cast<std::size_t>(rule)];
}

class DayFinderTest : public ::testing::Test {
protected:
    test::SqliteFixture files;

    void write(const std::vector<Row>& rows) { files.create("SanBirth.dll", Table(rows)); }

    FindResult find(std::vector<std::string> terms, Date from, Date to,
                    FindOptions options = FindOptions::Loose(), std::vector<int> animals = {}) {
        Query query;
        query.setConnectionString(files.connectionString("SanBirth.dll"));
        OpenDayRange(query, kFinderColumns, IsoDateText(from), IsoDateText(to));
        return FindDays({std::move(terms), {from, to}, std::move(animals), options}, query);
    }

    // The rule alone: every switchable rule off but this one.
    static FindOptions Only(bool FindOptions::*rule) {
        FindOptions options = FindOptions::Loose();
        options.*rule = true;
        return options;
    }
};

TEST_F(DayFinderTest, SuitsOnlyWhereAWholeItemOfYiNamesTheActivity) {
    write({
        {"2027-06-01", "祭祀 嫁娶 出行"},
        {"2027-06-02", "诸事不宜 嫁娶 祭祀"},  // never suits, whatever it lists
        {"2027-06-03", "祭祀祈福 沐浴"},       // 祭祀 only begins an item
        {"2027-06-04", "  嫁娶\t祭祀 "},
        {"2027-06-05", "嫁娶祭祀"},
        {"2027-06-06", "祭祀 余事勿取"},
    });
    const FindResult wedding = find({"嫁娶"}, D(2027, 6, 1), D(2027, 6, 6));
    EXPECT_EQ(DatesOf(wedding), (Dates{"2027-06-01", "2027-06-04"}));
    EXPECT_EQ(wedding.summary.days, 6);
    EXPECT_EQ(wedding.summary.suitable, 2);
    EXPECT_EQ(Removed(wedding, Rule::Suits), 4);
    EXPECT_EQ(wedding.days[0].term, "嫁娶");
    EXPECT_EQ(wedding.days[0].reasons.front(), "宜嫁娶");

    EXPECT_EQ(DatesOf(find({"祭祀"}, D(2027, 6, 1), D(2027, 6, 6))),
              (Dates{"2027-06-01", "2027-06-04", "2027-06-06"}));
    EXPECT_EQ(DatesOf(find({"出行"}, D(2027, 6, 2), D(2027, 6, 6))), Dates{});
}

TEST_F(DayFinderTest, AvoidedRemovesADayWhoseJiNamesAnyTermOfTheActivity) {
    write({
        {"2027-06-01", "嫁娶 祭祀", "嫁娶 安葬"},
        {"2027-06-02", "嫁娶", "嫁娶日 动土"},  // not a whole item of ji
        {"2027-06-03", "移徙 入宅", "移徙"},
        {"2027-06-04", "移徙", "移徙 入宅"},
        {"2027-06-05", "入宅 移徙", ""},
        {"2027-06-06", "移徙", "入宅"},  // a move that may not end in the new house
        {"2027-06-07", "祭祀 入宅", ""},
    });
    const FindResult wedding = find({"嫁娶"}, D(2027, 6, 1), D(2027, 6, 2));
    EXPECT_EQ(DatesOf(wedding), Dates{"2027-06-02"});
    EXPECT_EQ(wedding.summary.suitable, 2);
    EXPECT_EQ(Removed(wedding, Rule::Avoided), 1);

    // 搬家: a day suiting either term and forbidding neither; the term is the
    // first the day suits.
    const FindResult move = find({"移徙", "入宅"}, D(2027, 6, 3), D(2027, 6, 7));
    ASSERT_EQ(DatesOf(move), (Dates{"2027-06-05", "2027-06-07"}));
    EXPECT_EQ(move.days[0].term, "移徙");
    EXPECT_EQ(move.days[0].reasons.front(), "宜移徙");
    EXPECT_EQ(move.days[1].term, "入宅");
    EXPECT_EQ(Removed(move, Rule::Avoided), 3);
    EXPECT_TRUE(SummaryText({{"移徙", "入宅"}, {}, {}, {}}, move.summary)
                    .starts_with("共5天，宜移徙或入宅5天，其中忌3、"));
}

// 破屋 and 坏垣 are done on 破日, which 月破 would remove: the rule passes them
// by, and the summary says so.
TEST_F(DayFinderTest, TheWorkOfTheBreakingDayIsNotKeptFromIt) {
    const std::vector<Row> rows = {
        {"2010-04-30", "破屋 坏垣 祭祀", "", "", "庚寅年 庚辰月 庚戌日"},  // 戌 against 辰: 破
        {"2010-05-01", "破屋 祭祀", "", "", "庚寅年 庚辰月 辛亥日"},
    };
    write(rows);
    const FindOptions usual;
    for (const char* term : {"破屋", "坏垣"}) {
        const FindResult result = find({term}, D(2010, 4, 30), D(2010, 5, 1), usual);
        EXPECT_EQ(DatesOf(result).front(), "2010-04-30") << term;
        EXPECT_EQ(Removed(result, Rule::MonthBreak), 0) << term;
    }
    const FindResult house = find({"破屋"}, D(2010, 4, 30), D(2010, 5, 1), usual);
    EXPECT_EQ(SummaryText({{"破屋"}, {}, {}, usual}, house.summary),
              "共2天，宜破屋2天，其中忌0、冲0、岁破0、四离0、四绝0、杨公忌0，剩2天"
              "（破屋是破日之事，不避月破）");
    // Any other work of the day keeps the rule.
    const FindResult offering = find({"祭祀"}, D(2010, 4, 30), D(2010, 5, 1), usual);
    EXPECT_EQ(DatesOf(offering), Dates{"2010-05-01"});
    EXPECT_EQ(Removed(offering, Rule::MonthBreak), 1);
    EXPECT_EQ(SummaryText({{"破屋"}, {}, {}, FindOptions::Loose()}, house.summary).find("不避"),
              std::string::npos);
}

TEST_F(DayFinderTest, ClashRemovesADayThatClashesWithAnyPersonsAnimal) {
    write({
        {"2027-06-01", "嫁娶", "", "猪(丁亥) 煞东", "", "白虎(黑道)"},
        {"2027-06-02", "嫁娶", "", "鸡(己酉) 煞东", "", "朱雀(黑道)"},
        {"2027-06-03", "嫁娶", "", "", "", "天牢(黑道)"},
    });
    const auto kept = [&](std::vector<int> animals) {
        return DatesOf(
            find({"嫁娶"}, D(2027, 6, 1), D(2027, 6, 3), FindOptions::Loose(), std::move(animals)));
    };
    constexpr int kRooster = 9, kPig = 11, kRat = 0;
    EXPECT_EQ(kept({}), (Dates{"2027-06-01", "2027-06-02", "2027-06-03"}));
    EXPECT_EQ(kept({kPig}), (Dates{"2027-06-02", "2027-06-03"}));
    EXPECT_EQ(kept({kRooster}), (Dates{"2027-06-01", "2027-06-03"}));
    EXPECT_EQ(kept({kRooster, kPig}), Dates{"2027-06-03"});
    EXPECT_EQ(kept({kRat}), (Dates{"2027-06-01", "2027-06-02", "2027-06-03"}));

    const FindResult two =
        find({"嫁娶"}, D(2027, 6, 1), D(2027, 6, 3), FindOptions::Loose(), {kRat, kRooster});
    EXPECT_EQ(Removed(two, Rule::Clash), 1);
    EXPECT_EQ(two.days[0].cong, "猪(丁亥) 煞东");
    EXPECT_EQ(ReasonsText(two.days[0]), "宜嫁娶 · 不冲鼠、鸡");
}

// Real days of 2010 with their 岁次 as the calendar gives them. 立夏 fell on
// 5 May, so 1 May lies in the 辰 month and 13 May in the 巳 month. The 辰
// month's 月破 is a 戌 day, the 巳 month's a 亥 day: 30 April (庚戌) and
// 13 May (癸亥) are 月破; 1 May (辛亥) is a 亥 day of the 辰 month and is not;
// 7 May (丁巳) is 建 of the 巳 month.
TEST_F(DayFinderTest, MonthBreakRemovesTheDayOppositeTheMonthsBranch) {
    const std::vector<Row> rows = {
        {"2010-04-30", "嫁娶", "", "", "庚寅年 庚辰月 庚戌日"},
        {"2010-05-01", "嫁娶", "", "", "庚寅年 庚辰月 辛亥日"},
        {"2010-05-07", "嫁娶", "", "", "庚寅年 辛巳月 丁巳日"},
        {"2010-05-13", "嫁娶", "", "", "庚寅年 辛巳月 癸亥日"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ComputeDayHead(*ParseDateText(row.gn)).suici, row.suici) << row.gn;
    write(rows);
    const FindResult result =
        find({"嫁娶"}, D(2010, 4, 30), D(2010, 5, 13), Only(&FindOptions::monthBreak));
    EXPECT_EQ(DatesOf(result), (Dates{"2010-05-01", "2010-05-07"}));
    EXPECT_EQ(Removed(result, Rule::MonthBreak), 2);
    EXPECT_EQ(result.summary.withoutRow, 10);
    EXPECT_EQ(result.days[0].jianChu, "危");  // 亥 is the eighth from 辰
    EXPECT_EQ(result.days[1].jianChu, "建");
    EXPECT_EQ(result.days[1].dayCycle, "丁巳");
    EXPECT_EQ(find({"嫁娶"}, D(2010, 4, 30), D(2010, 5, 13)).days.size(), 4u);
}

// 2023: 春节 on 22 January, 立春 on 4 February. 岁次 names 癸卯 (卯) from 22
// January, but the 太岁 year 癸卯 begins at 立春: before it the year is still
// 壬寅 (寅), whose 岁破 is a 申 day; after it 癸卯's 岁破 is a 酉 day.
TEST_F(DayFinderTest, YearBreakTakesTheYearFromTheBeginningOfSpring) {
    const std::vector<Row> rows = {
        {"2023-01-14", "嫁娶", "", "", "壬寅年 癸丑月 壬申日"},  // before 春节: 申 is 岁破
        {"2023-01-26", "嫁娶", "", "", "癸卯年 癸丑月 甲申日"},  // after 春节, before 立春: 岁破
        {"2023-01-27", "嫁娶", "", "", "癸卯年 癸丑月 乙酉日"},  // 酉 is not, yet
        {"2023-02-07", "嫁娶", "", "", "癸卯年 甲寅月 丙申日"},  // after 立春: 申 no more
        {"2023-02-08", "嫁娶", "", "", "癸卯年 甲寅月 丁酉日"},  // 酉 is 岁破 now
    };
    for (const Row& row : rows)
        EXPECT_EQ(ComputeDayHead(*ParseDateText(row.gn)).suici, row.suici) << row.gn;
    EXPECT_EQ(SolarTermDay(2023, 3), 4);
    EXPECT_EQ(LunarDate(D(2023, 1, 22)), 101);
    write(rows);
    const FindResult result =
        find({"嫁娶"}, D(2023, 1, 1), D(2023, 2, 28), Only(&FindOptions::yearBreak));
    EXPECT_EQ(DatesOf(result), (Dates{"2023-01-27", "2023-02-07"}));
    EXPECT_EQ(Removed(result, Rule::YearBreak), 3);
}

// The eight terms of 2027 fall on 立春 2-4, 春分 3-21, 立夏 5-6, 夏至 6-21,
// 立秋 8-8, 秋分 9-23, 立冬 11-7, 冬至 12-22 (the solar-term table's bytes
// B4, 96, 96, 96, 78, 78, 87, 87). The eve of each is removed, as 四绝 for the
// four 立 and as 四离 for the equinoxes and solstices; the day itself and the
// day before the eve are kept.
TEST_F(DayFinderTest, SeparationAndEndingRemoveTheEvesOfTheEightTerms) {
    struct Term {
        const char* name;
        unsigned month;
        unsigned day;
        Rule rule;
    };
    const Term terms[] = {
        {"立春", 2, 4, Rule::Ending},  {"春分", 3, 21, Rule::Separation},
        {"立夏", 5, 6, Rule::Ending},  {"夏至", 6, 21, Rule::Separation},
        {"立秋", 8, 8, Rule::Ending},  {"秋分", 9, 23, Rule::Separation},
        {"立冬", 11, 7, Rule::Ending}, {"冬至", 12, 22, Rule::Separation},
    };
    std::vector<Row> rows;
    Dates kept;
    for (const Term& term : terms) {
        const sys_days day{D(2027, term.month, term.day)};
        EXPECT_EQ(SolarTerm(Date{day}), term.name);
        for (int before : {2, 1, 0}) {
            const std::string gn = IsoDateText(Date{day - days{before}});
            rows.push_back({gn});
            if (before != 1) kept.push_back(gn);
        }
    }
    write(rows);
    const FindResult result =
        find({"嫁娶"}, D(2027, 1, 1), D(2027, 12, 31), Only(&FindOptions::separationAndEnding));
    EXPECT_EQ(DatesOf(result), kept);
    EXPECT_EQ(Removed(result, Rule::Separation), 4);
    EXPECT_EQ(Removed(result, Rule::Ending), 4);
    for (const Term& term : terms) {
        const Date eve{sys_days{D(2027, term.month, term.day)} - days{1}};
        std::remove(files.path("SanBirth.dll").c_str());
        write({{IsoDateText(eve)}});
        const FindResult one = find({"嫁娶"}, eve, eve, Only(&FindOptions::separationAndEnding));
        EXPECT_EQ(Removed(one, term.rule), 1) << term.name;
    }
}

// Yang Gong's thirteen days in the lunar year 庚子 (春节 25 January 2020),
// which had a leap fourth month: its 初七 (29 May) is avoided as the fourth
// month's is. The day after each is kept.
TEST_F(DayFinderTest, YangGongRemovesTheThirteenDaysInLeapMonthsToo) {
    struct Avoided {
        Date date;
        int lunar;
    };
    const Avoided avoided[] = {
        {D(2020, 2, 6), 113},   {D(2020, 3, 4), 211},   {D(2020, 4, 1), 309},
        {D(2020, 4, 29), 407},  {D(2020, 5, 29), -407}, {D(2020, 6, 25), 505},
        {D(2020, 7, 23), 603},  {D(2020, 8, 19), 701},  {D(2020, 9, 16), 729},
        {D(2020, 10, 13), 827}, {D(2020, 11, 10), 925}, {D(2020, 12, 7), 1023},
        {D(2021, 1, 4), 1121},  {D(2021, 1, 31), 1219},
    };
    std::vector<Row> rows;
    Dates kept;
    for (const Avoided& a : avoided) {
        EXPECT_EQ(LunarDate(a.date), a.lunar) << IsoDateText(a.date);
        const std::string after = IsoDateText(Date{sys_days{a.date} + days{1}});
        rows.push_back({IsoDateText(a.date)});
        rows.push_back({after});
        kept.push_back(after);
    }
    write(rows);
    const FindResult result =
        find({"祭祀"}, D(2020, 1, 1), D(2021, 2, 28), Only(&FindOptions::yangGong));
    EXPECT_EQ(DatesOf(result), kept);
    EXPECT_EQ(Removed(result, Rule::YangGong), 14);
    EXPECT_EQ(result.days[4].lunarDate, "闰四月初八");
}

// 正月 of 2020 began on 25 January: 初三 27 Jan, 初七 31 Jan, 十三 6 Feb, 十八
// 11 Feb, 廿二 15 Feb, 廿七 20 Feb; 初四 28 Jan is no 三娘煞 day.
TEST_F(DayFinderTest, SanNiangRemovesItsSixLunarDaysForMarriagesOnly) {
    const std::pair<Date, int> sanNiang[] = {{D(2020, 1, 27), 103}, {D(2020, 1, 31), 107},
                                             {D(2020, 2, 6), 113},  {D(2020, 2, 11), 118},
                                             {D(2020, 2, 15), 122}, {D(2020, 2, 20), 127}};
    std::vector<Row> rows;
    for (const auto& [date, lunar] : sanNiang) {
        EXPECT_EQ(LunarDate(date), lunar);
        rows.push_back({IsoDateText(date), "嫁娶 纳采 祭祀"});
    }
    rows.push_back({"2020-01-28", "嫁娶 纳采 祭祀"});
    write(rows);
    const auto run = [&](std::vector<std::string> terms, FindOptions options) {
        return find(std::move(terms), D(2020, 1, 25), D(2020, 2, 23), options);
    };
    const FindOptions only = Only(&FindOptions::sanNiang);
    for (const char* marriage : {"嫁娶", "纳采"}) {
        const FindResult result = run({marriage}, only);
        EXPECT_EQ(DatesOf(result), Dates{"2020-01-28"}) << marriage;
        EXPECT_EQ(Removed(result, Rule::SanNiang), 6);
    }
    EXPECT_EQ(run({"祭祀"}, only).days.size(), 7u);
    EXPECT_EQ(run({"嫁娶"}, FindOptions::Loose()).days.size(), 7u);
    EXPECT_EQ(SummaryText({{"祭祀"}, {}, {}, only}, run({"祭祀"}, only).summary).find("三娘煞"),
              std::string::npos);
}

TEST_F(DayFinderTest, HuangDaoAndWeekendAreOffUntilAsked) {
    write({
        {"2027-01-08", "嫁娶", "", "", "丙午年 辛丑月 丁亥日", "农历腊月初一 星期五 明堂(黄道)"},
        {"2027-01-09", "嫁娶", "", "", "丙午年 辛丑月 戊子日", "农历腊月初二 星期六 天刑(黑道)"},
        {"2027-01-10", "嫁娶", "", "", "丙午年 辛丑月 己丑日", "农历腊月初三 星期日 朱雀(黑道)"},
        // Without a 值神 in nn it follows from the month and the day: the 丑
        // month's 青龙 falls on 戌, and 寅 is the fifth branch on, 金匮, 黄道.
        {"2027-01-11", "嫁娶", "", "", "丙午年 辛丑月 庚寅日", ""},
    });
    const Date from = D(2027, 1, 8), to = D(2027, 1, 11);
    EXPECT_EQ(find({"嫁娶"}, from, to).days.size(), 4u);
    FindOptions huangDao = FindOptions::Loose();
    huangDao.huangDaoOnly = true;
    const FindResult yellow = find({"嫁娶"}, from, to, huangDao);
    ASSERT_EQ(DatesOf(yellow), (Dates{"2027-01-08", "2027-01-11"}));
    EXPECT_EQ(yellow.days[0].zhiShen, "明堂(黄道)");
    EXPECT_EQ(yellow.days[1].zhiShen, "金匮(黄道)");
    EXPECT_EQ(ReasonsText(yellow.days[0]), "宜嫁娶 · 黄道(明堂)");
    EXPECT_EQ(Removed(yellow, Rule::HuangDao), 2);

    FindOptions weekend = FindOptions::Loose();
    weekend.weekendOnly = true;
    const FindResult saturdayAndSunday = find({"嫁娶"}, from, to, weekend);
    ASSERT_EQ(DatesOf(saturdayAndSunday), (Dates{"2027-01-09", "2027-01-10"}));
    EXPECT_EQ(saturdayAndSunday.days[0].weekday, "星期六");
    EXPECT_EQ(saturdayAndSunday.days[0].zhiShen, "天刑(黑道)");
    EXPECT_EQ(ReasonsText(saturdayAndSunday.days[0]), "宜嫁娶 · 周六");
    EXPECT_EQ(ReasonsText(saturdayAndSunday.days[1]), "宜嫁娶 · 周日");
    EXPECT_EQ(Removed(saturdayAndSunday, Rule::Weekend), 2);
}

// A day failing several rules counts against the first; the summary names the
// rules that are on, in order, and adds up. The rows are the real days of
// 2027-01-08 to 01-14 (腊月初一 to 初七, the 丑 month, before 立春, so the
// 太岁 year is 丙午 and its 岁破 a 子 day), for a person born in a 猪 year.
TEST_F(DayFinderTest, TheSummaryCountsEachDayAgainstTheFirstRuleItFails) {
    const std::vector<Row> rows = {
        {"2027-01-08", "嫁娶", "", "蛇(辛巳) 煞西", "丙午年 辛丑月 丁亥日"},      // kept
        {"2027-01-09", "嫁娶", "", "马(壬午) 煞南", "丙午年 辛丑月 戊子日"},      // 岁破
        {"2027-01-10", "嫁娶", "嫁娶", "羊(癸未) 煞东", "丙午年 辛丑月 己丑日"},  // 忌
        {"2027-01-10", "嫁娶", "", "羊(癸未) 煞东", "丙午年 辛丑月 己丑日"},      // a second row
        {"2027-01-11", "祭祀", "", "猴(甲申) 煞北", "丙午年 辛丑月 庚寅日"},      // not 宜
        {"2027-01-13", "嫁娶", "", "狗(丙戌) 煞南", "丙午年 辛丑月 壬辰日"},      // kept
        // 腊月初七 is 三娘煞 too, but the clash comes first.
        {"2027-01-14", "嫁娶", "", "猪(丁亥) 煞东", "丙午年 辛丑月 癸巳日"},
        {"2026-12-31", "嫁娶"},  // before the range
        {"", "嫁娶"},
    };
    for (const Row& row : rows) {
        if (row.suici.empty()) continue;
        EXPECT_EQ(ComputeDayHead(*ParseDateText(row.gn)).suici, row.suici) << row.gn;
        EXPECT_EQ(ChongSha(ComputeDayHead(*ParseDateText(row.gn)).dayCycle), row.cong) << row.gn;
    }
    write(rows);
    constexpr int kPig = 11;
    const FindRequest request{{"嫁娶"}, {D(2027, 1, 8), D(2027, 1, 14)}, {kPig}, {}};
    Query query;
    query.setConnectionString(files.connectionString("SanBirth.dll"));
    OpenDayRange(query, kFinderColumns, "2027-01-08", "2027-01-14");
    const FindResult result = FindDays(request, query);
    EXPECT_EQ(DatesOf(result), (Dates{"2027-01-13"}));
    EXPECT_EQ(result.summary.days, 7);
    EXPECT_EQ(result.summary.withoutRow, 1);  // the 12th
    EXPECT_EQ(Removed(result, Rule::Suits), 1);
    EXPECT_EQ(
        SummaryText(request, result.summary),
        "共7天（其中1天无黄历记录），宜嫁娶5天，其中忌1、彭祖百忌1、冲1、月破0、岁破1、四离0、"
        "四绝0、杨公忌0、三娘煞0，剩1天");
    // Counted under every rule it fails, the 10th is 忌 and 三娘煞 (初三), the
    // 14th 冲 and 三娘煞 (初七).
    EXPECT_EQ(RuleTotalsText(request, result.summary),
              "忌1、彭祖百忌1、冲1、月破0、岁破1、四离0、四绝0、杨公忌0、三娘煞2");
    ASSERT_EQ(result.days.size(), 1u);
    const FoundDay& kept = result.days[0];
    EXPECT_EQ(kept.weekday, "星期三");
    EXPECT_EQ(kept.lunarDate, "腊月初六");
    EXPECT_EQ(kept.dayCycle, "壬辰");
    EXPECT_EQ(kept.jianChu, "平");          // 辰 is three branches on from 丑, the month's 建
    EXPECT_EQ(kept.zhiShen, "白虎(黑道)");  // computed: nn is empty
    EXPECT_EQ(kept.hours, "甲子时 乙丑时");
    EXPECT_EQ(ReasonsText(kept), "宜嫁娶 · 不犯亥不嫁娶 · 不冲猪");
    // Without 彭祖百忌 the 8th, 丁亥, is kept with its 黄道.
    FindOptions without;
    without.pengZu = false;
    OpenDayRange(query, kFinderColumns, "2027-01-08", "2027-01-14");
    const FindResult more = FindDays({{"嫁娶"}, request.range, {kPig}, without}, query);
    ASSERT_EQ(DatesOf(more), (Dates{"2027-01-08", "2027-01-13"}));
    EXPECT_EQ(ReasonsText(more.days[0]), "宜嫁娶 · 黄道(明堂) · 不冲猪");
}

// Each line of the day's 彭祖百忌 forbids its deed, as an extra 忌: the real
// days 2027-01-08 丁亥 to 01-16 乙未, each suiting every term asked for.
TEST_F(DayFinderTest, PengZuRemovesADayWhoseLinesForbidAnyTermOfTheActivity) {
    const Date first = D(2027, 1, 8);
    EXPECT_EQ(CycleName(DayCycle(first)), "丁亥");
    std::vector<Row> rows;
    for (int i = 0; i <= 8; ++i)
        rows.push_back({IsoDateText(Date{sys_days{first} + days{i}}),
                        "嫁娶 纳采 订盟 理发 祭祀 立券 交易 出行 词讼 "
                        "求医 治病 冠笄 开市 掘井 放水 经络"});
    write(rows);
    struct Case {
        std::vector<std::string> terms;
        Dates removed;
        const char* reason;  // of a kept day; empty when the rule does not apply
    };
    const Case cases[] = {
        {{"嫁娶"}, {"2027-01-08"}, "不犯亥不嫁娶"},          // 亥不嫁娶
        {{"订盟", "纳采"}, {"2027-01-08"}, "不犯亥不嫁娶"},  // its marriage terms, once
        {{"理发"}, {"2027-01-08"}, "不犯丁不剃头"},          // 丁不剃头
        {{"冠笄"}, {"2027-01-10"}, "不犯丑不冠带"},          // 己丑
        {{"立券", "交易"}, {"2027-01-10"}, "不犯己不破券"},  // 己丑
        {{"祭祀"}, {"2027-01-11"}, "不犯寅不祭祀"},          // 庚寅
        {{"经络"}, {"2027-01-11"}, "不犯庚不经络"},
        {{"掘井"}, {"2027-01-12"}, "不犯卯不穿井"},  // 辛卯
        {{"放水"}, {"2027-01-13"}, "不犯壬不泱水"},  // 壬辰
        {{"出行"}, {"2027-01-14"}, "不犯巳不远行"},  // 癸巳
        {{"词讼"}, {"2027-01-14"}, "不犯癸不词讼"},
        {{"求医", "治病"}, {"2027-01-16"}, "不犯未不服药"},  // 乙未: 治病 alone is forbidden
        {{"求医"}, {}, ""},
        {{"开市"}, {}, ""},
    };
    const FindOptions only = Only(&FindOptions::pengZu);
    for (const Case& c : cases) {
        const std::string what = c.terms.front();
        const FindResult result = find(c.terms, first, D(2027, 1, 16), only);
        EXPECT_EQ(RemovedDays(rows, result), c.removed) << what;
        EXPECT_EQ(Removed(result, Rule::PengZu), static_cast<int>(c.removed.size())) << what;
        ASSERT_FALSE(result.days.empty()) << what;
        const std::string reasons = ReasonsText(result.days.front());
        const std::string summary = SummaryText({c.terms, {}, {}, only}, result.summary);
        if (*c.reason == '\0') {
            EXPECT_EQ(reasons.find("不犯"), std::string::npos) << what;
            EXPECT_EQ(summary.find("彭祖百忌"), std::string::npos) << what;
        } else {
            EXPECT_NE(reasons.find(std::string(" · ") + c.reason), std::string::npos) << reasons;
            EXPECT_NE(summary.find("彭祖百忌" + std::to_string(c.removed.size())),
                      std::string::npos)
                << summary;
        }
    }
    // Off, as under --loose, it removes nothing.
    EXPECT_EQ(find({"嫁娶"}, first, D(2027, 1, 16)).days.size(), 9u);
}

// 冲日柱: a person born on a 丙寅 day avoids 申 days, one born on a 壬午 day
// 子 days; only people given by birth have a day pillar.
TEST_F(DayFinderTest, DayPillarClashRemovesTheDaysOppositeThePeoplesDayBranches) {
    const Date first = D(2027, 1, 8);  // 丁亥: 01-09 戊子, 01-17 丙申, 01-21 庚子
    std::vector<Row> rows;
    for (int i = 0; i <= 20; ++i) rows.push_back({IsoDateText(Date{sys_days{first} + days{i}})});
    write(rows);
    const int bingYin = CycleIndex("丙寅");
    const int renWu = CycleIndex("壬午");
    const auto run = [&](std::vector<int> pillars, bool on) {
        Query query;
        query.setConnectionString(files.connectionString("SanBirth.dll"));
        OpenDayRange(query, kFinderColumns, "2027-01-08", "2027-01-28");
        FindOptions options = FindOptions::Loose();
        options.dayPillarClash = on;
        FindRequest request{{"祭祀"}, {first, D(2027, 1, 28)}, {}, options, std::move(pillars)};
        FindResult result = FindDays(request, query);
        return std::pair{request, result};
    };
    const auto removedDays = [&](const FindResult& result) { return RemovedDays(rows, result); };
    const auto [one, oneResult] = run({bingYin}, true);
    EXPECT_EQ(removedDays(oneResult), (Dates{"2027-01-17"}));  // 丙申
    EXPECT_EQ(Removed(oneResult, Rule::DayPillarClash), 1);
    EXPECT_EQ(ReasonsText(oneResult.days.front()), "宜祭祀 · 黄道(明堂) · 不冲日柱(丙寅)");
    EXPECT_EQ(SummaryText(one, oneResult.summary),
              "共21天，宜祭祀21天，其中忌0、冲0、冲日柱1，剩20天");

    const auto [two, twoResult] = run({bingYin, renWu, bingYin}, true);
    EXPECT_EQ(removedDays(twoResult), (Dates{"2027-01-09", "2027-01-17", "2027-01-21"}));
    EXPECT_EQ(ReasonsText(twoResult.days.front()), "宜祭祀 · 黄道(明堂) · 不冲日柱(丙寅、壬午)");

    // Off by default; on without a birth it has nothing to compare and says so.
    EXPECT_TRUE(removedDays(run({bingYin}, false).second).empty());
    const auto [none, noneResult] = run({}, true);
    EXPECT_TRUE(removedDays(noneResult).empty());
    EXPECT_EQ(SummaryText(none, noneResult.summary),
              "共21天，宜祭祀21天，其中忌0、冲0，剩21天（冲日柱要按出生日期给出当事人）");
}

TEST(DayFinderOptions, LooseSwitchesOffTheTraditionalAvoidancesAndLeavesTheExtrasOff) {
    const FindOptions loose = FindOptions::Loose();
    EXPECT_FALSE(loose.pengZu || loose.monthBreak || loose.yearBreak || loose.separationAndEnding ||
                 loose.yangGong || loose.sanNiang || loose.dayPillarClash || loose.huangDaoOnly ||
                 loose.weekendOnly);
    const FindOptions usual;
    EXPECT_TRUE(usual.pengZu && usual.monthBreak && usual.yearBreak && usual.separationAndEnding &&
                usual.yangGong && usual.sanNiang);
    EXPECT_FALSE(usual.dayPillarClash || usual.huangDaoOnly || usual.weekendOnly);
    FindOptions extras;
    extras.huangDaoOnly = extras.weekendOnly = true;
    EXPECT_EQ(
        SummaryText({{"祭祀"}, {}, {}, extras}, {}),
        "共0天，宜祭祀0天，其中忌0、彭祖百忌0、冲0、月破0、岁破0、四离0、四绝0、杨公忌0、非黄道0、"
        "非周末0，剩0天");
    EXPECT_EQ(
        FirstRuleNote(),
        "每个除去的日子只计入它未通过的第一条规则，次序为忌、彭祖百忌、冲、冲日柱、月破、岁破、"
        "四离、四绝、杨公忌、三娘煞、非黄道、非周末。");
}

}  // namespace
}  // namespace jx::almanac
