#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "almanac/DayReport.h"
#include "platform/store/Tables.h"
#include "tests/support/TableDigest.h"

namespace jx {
namespace {

using Row = std::map<std::string, std::string, std::less<>>;

Row sampleRow() {
    return {{"nn", "农历三月十八"},    {"suici", "庚寅年"},
            {"tszf", "占门碓外东南"},  {"wuhang", "涧下水"},
            {"cong", "猴(戊申) 煞北"}, {"pzbj", "丙不修灶"},
            {"jsyq", "天恩"},          {"yi", "祭祀"},
            {"xsyq", "五虚"},          {"ji", "动土"},
            {"jishi", "甲子时"}};
}

// Reads a row as the query object does: a column the row lacks throws.
DayFieldReader readerOf(const Row& row) {
    return [&row](std::string_view column) {
        const auto it = row.find(column);
        if (it == row.end()) throw std::out_of_range(std::string(column));
        return it->second;
    };
}

TEST(BuildDayReport, SeventeenLinesWithoutHoursTwentyWith) {
    const Row row = sampleRow();
    const DayReport without = BuildDayReport("2010-05-01", readerOf(row), false);
    const std::vector<std::string> expected17{"岁次:庚寅年",
                                              "",
                                              "每日胎神占方:占门碓外东南",
                                              "",
                                              "五行:涧下水",
                                              "",
                                              "冲:猴(戊申) 煞北",
                                              "",
                                              "彭祖百忌:丙不修灶",
                                              "",
                                              "吉神宜趋:天恩",
                                              "",
                                              "宜:祭祀",
                                              "",
                                              "凶神宜忌:五虚",
                                              "",
                                              "忌:动土"};
    EXPECT_EQ(without.lines, expected17);
    EXPECT_EQ(without.overview, "2010-05-01  农历三月十八");

    std::vector<std::string> expected20 = expected17;
    expected20.insert(expected20.end(), {"", "本日吉时如下:", "甲子时"});
    EXPECT_EQ(BuildDayReport("2010-05-01", readerOf(row), true).lines, expected20);
}

TEST(BuildDayReport, BlankOverviewKeepsTheTwoBlanks) {
    Row row = sampleRow();
    row["nn"].clear();
    EXPECT_EQ(BuildDayReport("2010-4-5", readerOf(row), false).overview, "2010-4-5  ");
}

TEST(AddDayLines, AFailingReadLeavesTheLinesBeforeIt) {
    Row row = sampleRow();
    row.erase("pzbj");
    std::vector<std::string> lines;
    EXPECT_THROW(AddDayLines(readerOf(row), [&lines](std::string l) { lines.push_back(l); }),
                 std::out_of_range);
    EXPECT_EQ(lines, (std::vector<std::string>{"岁次:庚寅年", "", "每日胎神占方:占门碓外东南", "",
                                               "五行:涧下水", "", "冲:猴(戊申) 煞北", ""}));
}

TEST(DayReportLines, NameOnlyColumnsOfTheAlmanacTable) {
    for (const DayReportLine& line : kDayReportLines)
        EXPECT_NE(std::find(kHuangdaoColumns.begin(), kHuangdaoColumns.end(), line.column),
                  kHuangdaoColumns.end())
            << line.column;
}

// Computed once from the glossary as the system's own description gives it,
// one line a line.
TEST(Glossary, TheThirtyFourLinesAreTheOnesTranscribed) {
    const std::string text =
        test::JoinLines(kGlossaryLines, [](std::string_view line) { return std::string(line); });
    EXPECT_EQ(test::Sha256Hex(text),
              "19d2d30af77806373d86f9cf1bf9d70575aa658c084687d24a33d7a5ba975a10")
        << "the glossary differs from its source";
}

TEST(Glossary, HasThirtyFourLinesAndOnlyTheContinuedOnesLackTheTrailingBlank) {
    ASSERT_EQ(kGlossaryLines.size(), 34u);
    for (std::size_t i = 0; i < kGlossaryLines.size(); ++i) {
        const bool continued = i == 11 || i == 17 || i == 33;
        EXPECT_EQ(kGlossaryLines[i].back() == ' ', !continued) << "line " << i + 1;
        const bool continuation = i == 12 || i == 18;
        EXPECT_EQ(kGlossaryLines[i].find(" ：") != std::string_view::npos, !continuation)
            << "line " << i + 1;
    }
}

}  // namespace
}  // namespace jx
