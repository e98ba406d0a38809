// The finder's result written as TSV, CSV and iCalendar, and read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "almanac/FinderExport.h"
#include "tests/almanac/FinderFileReaders.h"

namespace jx::almanac {
namespace {

using namespace std::chrono;

FoundDay Day(Date date, std::string term, std::string cong, std::vector<std::string> reasons) {
    FoundDay day;
    day.date = date;
    day.dateText = IsoDateText(date);
    day.weekday = "星期二";
    day.lunarDate = "腊月初三";
    day.dayCycle = "丙子";
    day.jianChu = "满";
    day.zhiShen = "青龙(黄道)";
    day.cong = std::move(cong);
    day.hours = "甲子时 乙丑时";
    day.term = std::move(term);
    day.reasons = std::move(reasons);
    return day;
}

FindResult TwoDays() {
    FindResult result;
    result.days.push_back(
        Day(year{2027} / 1 / 5, "嫁娶", "马(庚午) 煞南", {"宜嫁娶", "黄道(青龙)", "不冲猪"}));
    // Text that CSV must quote and iCalendar escape.
    result.days.push_back(
        Day(year{2027} / 12 / 31, "入宅", "鸡, \"酉\"; 煞西\\", {"宜入宅", "不冲猪、鸡"}));
    return result;
}

TEST(FinderExport, TsvHasOneTabSeparatedLinePerDay) {
    EXPECT_EQ(FoundDaysTsv(TwoDays()),
              "2027-01-05\t星期二\t腊月初三\t丙子\t满\t青龙(黄道)\t马(庚午) 煞南\t宜嫁娶 · "
              "黄道(青龙) · 不冲猪\n"
              "2027-12-31\t星期二\t腊月初三\t丙子\t满\t青龙(黄道)\t鸡, \"酉\"; 煞西\\\t宜入宅 · "
              "不冲猪、鸡\n");
    EXPECT_EQ(FoundDaysTsv({}), "");
}

TEST(FinderExport, CsvReadsBackToTheHeaderAndTheCells) {
    const std::string csv = FoundDaysCsv(TwoDays());
    const auto rows = test::ReadCsv(csv);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (test::CsvRow{"日期", "星期", "农历", "干支", "建除", "值神", "冲煞", "理由",
                                     "吉时"}));
    EXPECT_EQ(rows[1],
              (test::CsvRow{"2027-01-05", "星期二", "腊月初三", "丙子", "满", "青龙(黄道)",
                            "马(庚午) 煞南", "宜嫁娶 · 黄道(青龙) · 不冲猪", "甲子时 乙丑时"}));
    EXPECT_EQ(rows[2][6], "鸡, \"酉\"; 煞西\\");
    EXPECT_NE(csv.find("\"鸡, \"\"酉\"\"; 煞西\\\""), std::string::npos);
    EXPECT_EQ(test::ReadCsv(FoundDaysCsv({})).size(), 1u);
    // Excel reads UTF-8 only after the byte-order mark.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF日期,星期,"));
}

TEST(FinderExport, ICalendarHoldsOneAllDayEventPerDay) {
    const sys_seconds stamp = sys_days{year{2026} / 5 / 4} + hours{3} + minutes{2} + seconds{1};
    const std::string ics = FoundDaysICalendar(TwoDays(), "嫁娶", stamp);
    const test::Calendar calendar = test::ReadICalendar(ics);  // checks line ends and lengths
    EXPECT_EQ(calendar.properties.at("VERSION"), "2.0");
    EXPECT_TRUE(calendar.properties.contains("PRODID"));
    ASSERT_EQ(calendar.events.size(), 2u);
    const auto& first = calendar.events[0];
    EXPECT_EQ(first.at("DTSTART;VALUE=DATE"), "20270105");
    EXPECT_EQ(first.at("DTEND;VALUE=DATE"), "20270106");
    EXPECT_EQ(first.at("DTSTAMP"), "20260504T030201Z");
    EXPECT_EQ(first.at("SUMMARY"), "宜嫁娶");
    EXPECT_EQ(first.at("DESCRIPTION"),
              "宜嫁娶 · 黄道(青龙) · 不冲猪\n农历腊月初三 丙子日 满日 青龙(黄道)\n冲煞：马(庚午) "
              "煞南\n吉时：甲子时 乙丑时");
    const auto& second = calendar.events[1];
    EXPECT_EQ(second.at("DTSTART;VALUE=DATE"), "20271231");
    EXPECT_EQ(second.at("DTEND;VALUE=DATE"), "20280101");
    // Named by the activity searched where the day suits another term.
    EXPECT_EQ(second.at("SUMMARY"), "嫁娶 · 宜入宅");
    EXPECT_NE(second.at("DESCRIPTION").find("冲煞：鸡, \"酉\"; 煞西\\\n"), std::string::npos);
    EXPECT_NE(first.at("UID"), second.at("UID"));
    // The long description was folded, and the escapes are in the raw text.
    EXPECT_NE(ics.find("\r\n "), std::string::npos);
    EXPECT_NE(ics.find("鸡\\, \"酉\"\\; 煞西\\\\\\n"), std::string::npos);
}

// A file in another script: its texts converted whole, before the escapes and
// the folds, so that a conversion sees whole phrases and what it brings is
// escaped; the UID the same as in Simplified.
TEST(FinderExport, TheTextsGoThroughTheScriptBeforeTheyAreEscapedAndFolded) {
    // A stand-in for the conversion: a phrase, a character, and a separator
    // that iCalendar escapes.
    const TextInScript inScript = [](std::string_view text) {
        std::string converted(text);
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"农历", "農曆"}, {"冲", "沖"}, {" · ", ", "}})
            for (std::size_t at = 0; (at = converted.find(from, at)) != std::string::npos;
                 at += to.size())
                converted.replace(at, from.size(), to);
        return converted;
    };
    const std::string csv = FoundDaysCsv(TwoDays(), inScript);
    EXPECT_TRUE(csv.starts_with(kUtf8Bom));
    const auto rows = test::ReadCsv(csv);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][2], "農曆");
    EXPECT_EQ(rows[0][6], "沖煞");
    EXPECT_EQ(rows[1][7], "宜嫁娶, 黄道(青龙), 不沖猪");  // quoted for its commas

    const sys_seconds stamp = sys_days{year{2026} / 5 / 4};
    const std::string ics = FoundDaysICalendar(TwoDays(), "嫁娶", stamp, inScript);
    const test::Calendar converted = test::ReadICalendar(ics);
    const test::Calendar simplified =
        test::ReadICalendar(FoundDaysICalendar(TwoDays(), "嫁娶", stamp));
    ASSERT_EQ(converted.events.size(), 2u);
    EXPECT_EQ(converted.events[0].at("DESCRIPTION"),
              "宜嫁娶, 黄道(青龙), 不沖猪\n農曆腊月初三 丙子日 满日 青龙(黄道)\n沖煞：马(庚午) "
              "煞南\n吉时：甲子时 乙丑时");
    EXPECT_EQ(converted.events[1].at("SUMMARY"), "嫁娶, 宜入宅");
    EXPECT_NE(ics.find("嫁娶\\, 宜入宅"), std::string::npos);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(converted.events[i].at("UID"), simplified.events[i].at("UID"));
}

TEST(FinderExport, FoldingNeverSplitsACharacterAndKeepsLinesWithin75Octets) {
    for (std::size_t length : {0u, 10u, 74u, 75u, 76u, 200u}) {
        for (std::string_view unit : {std::string_view("a"), std::string_view("宜")}) {
            std::string line = "DESCRIPTION:";
            while (line.size() < length) line += unit;
            const std::string folded = FoldICalendarLine(line);
            std::string joined;
            std::size_t start = 0;
            while (true) {
                const std::size_t end = folded.find("\r\n", start);
                const std::string part = folded.substr(start, end - start);
                EXPECT_LE(part.size(), 75u);
                EXPECT_TRUE(test::IsUtf8(start == 0 ? part : part.substr(1))) << part;
                if (start > 0) {
                    EXPECT_EQ(part[0], ' ');
                }
                joined += start == 0 ? part : part.substr(1);
                if (end == std::string::npos) break;
                start = end + 2;
            }
            EXPECT_EQ(joined, line);
        }
    }
    EXPECT_EQ(EscapeICalendarText("a,b;c\\d\ne\r\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
}

TEST(FinderExport, TheReportHasTheSummaryTheHeadsAndALinePerDay) {
    const std::string report = FoundDaysReport("共2天，剩2天", TwoDays());
    EXPECT_TRUE(
        report.starts_with("共2天，剩2天\n\n日期  星期  农历  干支  建除  值神  冲煞  理由  "
                           "吉时\n2027-01-05  星期二  腊月初三  丙子"));
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 4);
}

}  // namespace
}  // namespace jx::almanac
