// jixing-cli find on the generated SanBirth.dll: output, summary and exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/CliCommand.h"
#include "common/ConnectionStrings.h"
#include "tests/almanac/FinderFileReaders.h"
#include "tests/support/CliRun.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/SqliteFixture.h"

namespace jx::cli {
namespace {

using namespace std::chrono;

using Outcome = test::CliOutcome;
using test::Lines;

std::string GeneratedFolder() { return test::GeneratedDataFolder(); }

Outcome RunTool(const Arguments& args, const std::string& folder = GeneratedFolder(),
                year_month_day today = year{2027} / 1 / 1) {
    return test::RunCli(args, folder, today);
}

// Each day under the first rule it fails, then under every rule it fails.
constexpr const char* kQuarterSummary =
    "共90天，宜嫁娶32天，其中忌0、彭祖百忌0、冲3、月破0、岁破2、四离0、四绝0、杨公忌1、三娘煞3，"
    "剩23天\n"
    "各规则分别未通过的天数（一天可计入多条）：忌0、彭祖百忌0、冲3、月破0、岁破2、四离0、四绝0、"
    "杨公忌2、三娘煞4\n";

TEST(FindCommand, PrintsTheDaysAsTabSeparatedLinesAndTheSummaryOnStandardError) {
    // 1995-06-01 lies in the lunar year 乙亥, a 猪 year; 结婚 is looked up as 嫁娶.
    const Outcome o = RunTool(
        {"find", "结婚", "--from", "2027-01-01", "--to", "2027-03-31", "--born", "1995-06-01"});
    EXPECT_EQ(o.code, kExitOk) << o.err;
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[1],
              "2027-01-05\t星期二\t冬月廿八\t甲申\t危\t司命(黄道)\t虎(戊寅) 煞南\t宜嫁娶 · "
              "黄道(司命) · 不犯亥不嫁娶 · 不冲猪");
    EXPECT_EQ(o.err, kQuarterSummary);
    EXPECT_EQ(
        RunTool({"find", "嫁娶", "--from=2027-01-01", "--to=2027-03-31", "--animal", "猪"}).out,
        o.out);
}

TEST(FindCommand, DefaultsLooseRulesAndTheExtraRules) {
    // Today 2027-01-01: three months on, to 2027-04-01.
    EXPECT_TRUE(RunTool({"find", "嫁娶"}).err.starts_with("共91天，宜嫁娶"));
    // From a day of one's own, three months from it.
    EXPECT_TRUE(RunTool({"find", "嫁娶", "--from", "2027-02-01"}).err.starts_with("共90天，"));
    const Outcome loose =
        RunTool({"find", "嫁娶", "--from", "2027-01-01", "--to", "2027-03-31", "--loose"});
    EXPECT_EQ(Lines(loose.out).size(), 32u);
    EXPECT_EQ(loose.err,
              "共90天，宜嫁娶32天，其中忌0、冲0，剩32天\n"
              "各规则分别未通过的天数（一天可计入多条）：忌0、冲0\n");
    const Outcome weekend = RunTool({"find", "嫁娶", "--from", "2027-01-01", "--to", "2027-03-31",
                                     "--animal", "猪", "--huangdao", "--weekend"});
    EXPECT_EQ(weekend.code, kExitOk);
    for (const std::string& line : Lines(weekend.out)) {
        EXPECT_NE(line.find("(黄道)\t"), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with(" · 周六") || line.ends_with(" · 周日")) << line;
    }
    EXPECT_NE(weekend.err.find("、非黄道"), std::string::npos);
}

TEST(FindCommand, WritesCsvAndICalendarThatReadBack) {
    const Arguments range = {"find",       "嫁娶",     "--from", "2027-01-01", "--to",
                             "2027-03-31", "--animal", "猪",     "--format"};
    Arguments csvArgs = range;
    csvArgs.push_back("csv");
    const Outcome csv = RunTool(csvArgs);
    EXPECT_EQ(csv.code, kExitOk);
    const auto rows = test::ReadCsv(csv.out);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0][0], "日期");
    EXPECT_EQ(rows[2][0], "2027-01-05");
    EXPECT_EQ(rows[2][7], "宜嫁娶 · 黄道(司命) · 不犯亥不嫁娶 · 不冲猪");
    EXPECT_EQ(csv.err, kQuarterSummary);

    Arguments icsArgs = range;
    icsArgs.push_back("ics");
    const Outcome ics = RunTool(icsArgs);
    EXPECT_EQ(ics.code, kExitOk);
    const test::Calendar calendar = test::ReadICalendar(ics.out);
    ASSERT_EQ(calendar.events.size(), 23u);
    EXPECT_EQ(calendar.events[1].at("DTSTART;VALUE=DATE"), "20270105");
    EXPECT_EQ(calendar.events[1].at("SUMMARY"), "宜嫁娶");
    EXPECT_TRUE(calendar.events[1]
                    .at("DESCRIPTION")
                    .starts_with("宜嫁娶 · 黄道(司命) · 不犯亥不嫁娶 · 不冲猪\n"));

    // An everyday word names itself and the term each day suits.
    const Outcome move =
        RunTool({"find", "搬家", "--from", "2027/1/1", "--to", "20270331", "--format", "ics"});
    EXPECT_EQ(move.code, kExitOk) << move.err;
    const test::Calendar moves = test::ReadICalendar(move.out);
    ASSERT_FALSE(moves.events.empty());
    for (const auto& event : moves.events)
        EXPECT_TRUE(event.at("SUMMARY") == "搬家 · 宜移徙" ||
                    event.at("SUMMARY") == "搬家 · 宜入宅")
            << event.at("SUMMARY");
}

// Words people use for a funeral and a foundation stone: 出殡 is 移柩 or 安葬,
// 奠基 is 起基 or 动土.
TEST(FindCommand, KnowsTheWordsForAFuneralAndAFoundation) {
    for (const char* word : {"出殡", "奠基"}) {
        const Outcome o = RunTool({"find", word, "--from", "2027-01-01", "--to", "2027-03-31"});
        EXPECT_EQ(o.code, kExitOk) << o.err;
        EXPECT_FALSE(o.out.empty()) << word;
    }
    EXPECT_TRUE(RunTool({"find", "出殡", "--from", "2027-01-01", "--to", "2027-03-31"})
                    .err.starts_with("共90天，宜移柩或安葬"));
    EXPECT_TRUE(RunTool({"find", "奠基", "--from", "2027-01-01", "--to", "2027-03-31"})
                    .err.starts_with("共90天，宜起基或动土"));
}

TEST(FindCommand, NoDayIsExitOne) {
    // 2027-01-14 suits 嫁娶 but clashes with 猪.
    const Outcome o =
        RunTool({"find", "嫁娶", "--from", "2027-01-14", "--to", "2027-01-14", "--animal", "猪"});
    EXPECT_EQ(o.code, kExitNotFound);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(o.err.starts_with("共1天，宜嫁娶1天，其中忌0、彭祖百忌0、冲1、")) << o.err;
    // It is 腊月初七, a 三娘煞 day too.
    EXPECT_NE(o.err.find("剩0天\n"), std::string::npos);
    EXPECT_TRUE(o.err.ends_with("冲1、月破0、岁破0、四离0、四绝0、杨公忌0、三娘煞1\n")) << o.err;
}

TEST(FindCommand, BadInputIsExitTwoWithAMessage) {
    struct Case {
        Arguments args;
        std::string message;
    };
    const Case cases[] = {
        {{"find"}, "缺少事项"},
        {{"find", "飞天"}, "未找到该事项：飞天\n可查询的事项：开市 交易 嫁娶"},
        {{"find", "嫁娶", "祭祀"}, "只能查询一个事项"},
        {{"find", "嫁娶", "--animal", "猫"}, "未知生肖：猫"},
        {{"find", "嫁娶", "--animal"}, "选项 --animal 缺少取值"},
        {{"find", "嫁娶", "--born", "1995-13-01"}, "出生日期无效：1995-13-01"},
        {{"find", "嫁娶", "--born", "1899-01-01"}, "出生日期只能在 1901-01-01 至 2050-12-31"},
        {{"find", "嫁娶", "--animal", "猪", "--animal", "鸡", "--born", "1995-06-01"},
         "最多只能给出两人"},
        {{"find", "嫁娶", "--from", "2027-02-30"}, "起始日期无效：2027-02-30"},
        {{"find", "嫁娶", "--from", "2027-03-01", "--to", "2027-02-01"},
         "结束日期 2027-02-01 早于起始日期 2027-03-01"},
        {{"find", "嫁娶", "--from", "2050-12-01", "--to", "2051-01-01"},
         "只能查询 1901-01-01 至 2050-12-31 之间的日期"},
        {{"find", "嫁娶", "--format", "xml"}, "未知格式：xml"},
        {{"find", "嫁娶", "--fast"}, "未知选项：--fast"},
        {{"find", "嫁娶", "--loose=yes"}, "选项 --loose 不带取值"},
        {{"find", "嫁娶", "--day-pillar=1"}, "选项 --day-pillar 不带取值"},
        {{"find", "嫁娶", "--day-pillar"}, "--day-pillar 要用 --born 给出当事人的出生日期"},
        {{"find", "嫁娶", "--day-pillar", "--animal", "猪"},
         "--day-pillar 要用 --born 给出当事人的出生日期"},
        {{"find", "嫁娶", "--born", "1988-02-04T24:00"},
         "出生时间无效：24:00（应为 HH:MM，如 08:30）"},
        {{"find", "嫁娶", "--born", "1988-02-04T8"}, "出生时间无效：8（应为 HH:MM，如 08:30）"},
        // The day of 立春 needs the time, and says how to give it.
        {{"find", "嫁娶", "--born", "1988-02-04"},
         "1988-02-04 是立春，22:42:49 交节：此前出生属兔，此后属龙；请给出出生时间"
         "（如 --born 1988-02-04T08:30）\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunTool(c.args);
        EXPECT_EQ(o.code, kExitBadInput) << c.message;
        EXPECT_EQ(o.out, "") << c.message;
        EXPECT_TRUE(o.err.starts_with(c.message)) << o.err;
    }
}

// A person's animal is the year pillar's: 1988-02-10 falls after 立春 (02-04
// 22:42:49) and before 春节 (02-17), a 龙 and not a 兔; the day of 立春 is told
// by the minute of birth. --day-pillar also avoids the days that clash with
// the person's day pillar (1988-02-04 己丑: 未 days; 02-10 乙未: 丑 days).
TEST(FindCommand, ABirthIsReadByTheBeginningOfSpringAndItsDayPillar) {
    const auto run = [](Arguments more) {
        Arguments args = {"find", "搬家", "--from", "2027-01-01", "--to", "2027-03-31"};
        args.insert(args.end(), more.begin(), more.end());
        return RunTool(args);
    };
    struct Case {
        Arguments born;
        const char* spared;
    };
    const Case cases[] = {
        {{"--born", "1988-02-10"}, "不冲龙"},
        {{"--born", "1988/2/10"}, "不冲龙"},
        {{"--born", "1988-02-04T22:42"}, "不冲兔"},
        {{"--born", "1988-02-04T22:43"}, "不冲龙"},
        {{"--born=1988-02-04 22:43"}, "不冲龙"},
        {{"--born", "1988-02-04T22:42", "--born", "1988-02-04T22:43"}, "不冲兔、龙"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.born);
        EXPECT_EQ(o.code, kExitOk) << c.born.back() << o.err;
        for (const std::string& line : Lines(o.out))
            EXPECT_TRUE(line.ends_with(std::string(" · ") + c.spared)) << line;
    }
    EXPECT_EQ(run({"--born", "1988-02-10"}).out, run({"--animal", "龙"}).out);

    const Outcome pillar = run({"--born", "1988-02-04T22:42", "--day-pillar"});
    EXPECT_EQ(pillar.code, kExitOk);
    for (const std::string& line : Lines(pillar.out)) {
        EXPECT_TRUE(line.ends_with(" · 不冲兔 · 不冲日柱(己丑)")) << line;
        EXPECT_EQ(line.find("未\t"), std::string::npos) << line;  // no 未 day
    }
    EXPECT_TRUE(pillar.err.starts_with("共90天，宜移徙或入宅25天，其中忌0、冲1、冲日柱3、"))
        << pillar.err;
    // 23:00 and after take the next day's pillar.
    EXPECT_NE(run({"--born", "1988-02-04T23:00", "--day-pillar"}).out.find("不冲日柱(庚寅)"),
              std::string::npos);
}

TEST(FindCommand, PengZuIsOnUnlessLooseOrNoPengZu) {
    const auto run = [](Arguments more) {
        Arguments args = {"find", "签约", "--from", "2027-01-01", "--to", "2027-03-31"};
        args.insert(args.end(), more.begin(), more.end());
        return RunTool(args);
    };
    // 2027-03-01, 己卯, suits 立券, but 己不破券.
    const Outcome usual = run({});
    EXPECT_TRUE(usual.err.starts_with("共90天，宜立券或交易31天，其中忌0、彭祖百忌1、"))
        << usual.err;
    EXPECT_EQ(usual.out.find("2027-03-01"), std::string::npos);
    EXPECT_EQ(Lines(usual.out).size(), 26u);
    EXPECT_TRUE(Lines(usual.out)[0].ends_with("宜立券 · 不犯己不破券"));
    for (const Outcome& without : {run({"--no-pengzu"}), run({"--loose"})}) {
        EXPECT_NE(without.out.find("2027-03-01\t星期一\t正月廿四\t己卯"), std::string::npos);
        EXPECT_EQ(without.err.find("彭祖"), std::string::npos) << without.err;
        EXPECT_EQ(without.out.find("不犯"), std::string::npos);
    }
}

TEST(FindCommand, AnUnreadableFileIsExitThree) {
    test::SqliteFixture files;
    const Outcome missing = RunTool({"find", "嫁娶"}, files.path(""));
    EXPECT_EQ(missing.code, kExitDataError);
    EXPECT_NE(missing.err.find("SanBirth.dll"), std::string::npos);
    EXPECT_EQ(missing.out, "");

    std::ofstream(files.path("SanBirth.dll")) << "not a database";
    EXPECT_EQ(RunTool({"find", "嫁娶"}, files.path("")).code, kExitDataError);

    std::remove(files.path("SanBirth.dll").c_str());
    files.create("SanBirth.dll", {"CREATE TABLE huangdao (gn TEXT, yi TEXT)",
                                  "INSERT INTO huangdao VALUES ('2027-01-02', '嫁娶')"});
    const Outcome noColumn = RunTool({"find", "嫁娶"}, files.path(""));
    EXPECT_EQ(noColumn.code, kExitDataError);
    EXPECT_NE(noColumn.err.find("缺少列 nn"), std::string::npos) << noColumn.err;
}

TEST(FindCommand, HelpListsFindAndFindsHelpExplainsTheOutput) {
    const Outcome help = RunTool({"--help"});
    EXPECT_NE(help.out.find("  find 事项 [--from 日期]"), std::string::npos);
    EXPECT_NE(help.out.find("[--born 日期[T时间]]... [--loose] [--no-pengzu] [--day-pillar]"),
              std::string::npos);
    const Outcome own = RunTool({"find", "--help"});
    EXPECT_EQ(own.code, kExitOk);
    for (const char* part :
         {"开头带字节顺序标记（BOM）",
          "每个除去的日子只计入它未通过的第一条规则，次序为忌、彭祖百忌、冲、冲日柱、",
          "各规则分别未通过的天数（一天可计入多条）", "破屋、坏垣是破日之事，不避月破",
          "生肖按立春换年", "立春当天出生要带时间", "--no-pengzu 只不避彭祖百忌",
          "--day-pillar 还避开与当事人日柱"})
        EXPECT_NE(own.out.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace jx::cli
