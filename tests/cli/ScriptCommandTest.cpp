// jixing-cli in the Traditional scripts: --script, the locale's script by
// default, input in either script, and the exit codes as before.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CliCommand.h"
#include "common/ScriptConversion.h"
#include "tests/support/CliRun.h"
#include "tests/support/GeneratedData.h"

namespace jx::cli {
namespace {

using namespace std::chrono;

test::CliOutcome RunIn(Script script, const Arguments& args,
                       const std::string& folder = test::GeneratedDataFolder()) {
    std::ostringstream out, err;
    Context context{folder, year{2027} / 1 / 1, out, err, script};
    const int code = cli::Run(args, context);
    return {code, out.str(), err.str()};
}

test::CliOutcome RunTool(const Arguments& args) { return RunIn(Script::Simplified, args); }

TEST(ScriptCommand, ScriptWritesTheDayInTaiwansScript) {
    const test::CliOutcome day = RunTool({"--script", "tw", "day", "2010", "5", "1"});
    EXPECT_EQ(day.code, kExitOk) << day.err;
    EXPECT_EQ(test::Lines(day.out),
              (std::vector<std::string>{"2010-5-1  農曆三月十八 星期六 玉堂(黃道)",
                                        "歲次:庚寅年 庚辰月 辛亥日",
                                        "",
                                        "每日胎神占方:廚灶床外東北",
                                        "",
                                        "五行:釵釧金 危執位",
                                        "",
                                        "沖:蛇(乙巳) 煞西",
                                        "",
                                        "彭祖百忌:辛不合醬主人不嘗 亥不嫁娶不利新郎",
                                        "",
                                        "吉神宜趨:天恩 母倉 玉堂",
                                        "",
                                        "宜:塞穴 掃舍 餘事勿取",
                                        "",
                                        "凶神宜忌:遊禍 天賊 重日",
                                        "",
                                        "忌:諸事不宜",
                                        "",
                                        "本日吉時如下:",
                                        "己丑時 壬辰時 甲午時 乙未時 戊戌時 己亥時"}));
}

// Hong Kong's forms where the two differ (牀, 説); the same day otherwise.
TEST(ScriptCommand, HongKongsScriptKeepsItsOwnForms) {
    const test::CliOutcome tw = RunTool({"--script=tw", "day", "2010", "5", "1"});
    const test::CliOutcome hk = RunTool({"--script=hk", "day", "2010", "5", "1"});
    EXPECT_NE(tw.out.find("廚灶床外東北"), std::string::npos);
    EXPECT_NE(hk.out.find("廚灶牀外東北"), std::string::npos) << hk.out;
    const test::CliOutcome dream = RunTool({"--script", "hk", "dream", "蛇"});
    EXPECT_NE(dream.out.find("舊説"), std::string::npos) << dream.out;
}

// Without --script the locale decides (main hands it on as Context::script);
// --script overrides it, "hans" included.
TEST(ScriptCommand, TheLocalesScriptUnlessScriptSaysOtherwise) {
    const test::CliOutcome local = RunIn(Script::HongKong, {"page", "2024", "9", "21"});
    EXPECT_NE(local.out.find("農曆\t八月十九"), std::string::npos) << local.out;
    const test::CliOutcome simplified =
        RunIn(Script::HongKong, {"--script", "hans", "page", "2024", "9", "21"});
    EXPECT_EQ(simplified.out, RunTool({"page", "2024", "9", "21"}).out);
    EXPECT_NE(simplified.out.find("农历\t八月十九"), std::string::npos);
}

// Activities, animals, signs and dreams typed in Traditional script are read
// in their Simplified form: the same answer as typed in Simplified.
TEST(ScriptCommand, ArgumentsAreReadInEitherScript) {
    const Arguments range = {"--from", "2027-01-01", "--to", "2027-03-31"};
    Arguments traditional = {"find", "結婚", "--animal", "豬"};
    Arguments simplified = {"find", "结婚", "--animal", "猪"};
    traditional.insert(traditional.end(), range.begin(), range.end());
    simplified.insert(simplified.end(), range.begin(), range.end());
    const test::CliOutcome a = RunTool(traditional);
    const test::CliOutcome b = RunTool(simplified);
    EXPECT_EQ(a.code, kExitOk) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
    for (const auto& [typed, read] : std::vector<std::pair<Arguments, Arguments>>{
             {{"pair", "豬", "龍"}, {"pair", "猪", "龙"}},
             {{"pair-sign", "獅子座", "天蠍"}, {"pair-sign", "狮子座", "天蝎"}},
             {{"dream", "夢見大蛇追我"}, {"dream", "梦见大蛇追我"}},
             {{"find", "搬家"}, {"find", "搬家"}},
             {{"netname", "龍騰"}, {"netname", "龙腾"}}}) {
        const test::CliOutcome x = RunTool(typed);
        const test::CliOutcome y = RunTool(read);
        EXPECT_EQ(x.code, y.code) << typed[1];
        EXPECT_EQ(x.out, y.out) << typed[1];
        EXPECT_FALSE(x.out.empty()) << typed[1];
    }
}

// The exit codes and messages are the commands' own, in the script.
TEST(ScriptCommand, ExitCodesAsBeforeAndMessagesInTheScript) {
    const test::CliOutcome unknown = RunTool({"--script", "tw", "find", "開飛機"});
    EXPECT_EQ(unknown.code, kExitBadInput);
    EXPECT_NE(unknown.err.find("開飛機"), std::string::npos) << unknown.err;
    EXPECT_EQ(test::Lines(unknown.err).size(), test::Lines(RunTool({"find", "开飞机"}).err).size());
    const test::CliOutcome badDate = RunTool({"--script", "tw", "day", "2010", "2", "30"});
    EXPECT_EQ(badDate.code, RunTool({"day", "2010", "2", "30"}).code);
    EXPECT_EQ(badDate.err, "請選擇有效的日期!\n");
    const test::CliOutcome none = RunTool({"--script", "hk", "dream", "咖啡"});
    EXPECT_EQ(none.code, kExitNotFound);
    EXPECT_EQ(test::Lines(none.err)[0].substr(0, 15), "沒有找到與");
}

TEST(ScriptCommand, ABadScriptIsBadInput) {
    for (const Arguments& args : std::vector<Arguments>{
             {"--script", "big5", "day"}, {"--script"}, {"--script="}, {"--script", "TW", "day"}}) {
        const test::CliOutcome outcome = RunTool(args);
        EXPECT_EQ(outcome.code, kExitBadInput) << args.size();
        EXPECT_NE(outcome.err.find("--script 须是 hans、tw 或 hk"), std::string::npos)
            << outcome.err;
        EXPECT_TRUE(outcome.out.empty());
    }
    // After the command it is the command's unknown option.
    EXPECT_EQ(RunTool({"day", "--script", "tw"}).code, kExitBadInput);
}

// Files a user can open elsewhere keep their form: the CSV's byte-order mark,
// the iCalendar file's lines.
TEST(ScriptCommand, ExportsKeepTheirFormInTheScript) {
    const Arguments csv = {"--script",   "tw",   "find",       "搬家",     "--from",
                           "2027-01-01", "--to", "2027-01-10", "--format", "csv"};
    const test::CliOutcome file = RunTool(csv);
    ASSERT_EQ(file.code, kExitOk) << file.err;
    EXPECT_EQ(file.out.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(file.out.find("沖煞"), std::string::npos);
    Arguments ics = csv;
    ics.back() = "ics";
    const test::CliOutcome calendar = RunTool(ics);
    for (const std::string& line : test::Lines(calendar.out)) {
        EXPECT_LE(line.size(), 76u) << line;  // 75 octets and the CR
        EXPECT_EQ(line.back(), '\r') << line;
    }
    EXPECT_NE(calendar.out.find("SUMMARY:搬家 · 宜移徙"), std::string::npos) << calendar.out;
}

// Without its conversion files a Traditional script cannot be written: a data
// file failure naming the file, and Simplified still works.
TEST(ScriptCommand, MissingConversionFilesAreADataFileFailure) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "jixing-cli-no-opencc";
    std::filesystem::create_directories(empty);
    const test::CliOutcome outcome = RunIn(
        Script::Simplified, {"--script", "tw", "lunar", "2024", "2", "10"}, empty.string() + "/");
    EXPECT_EQ(outcome.code, kExitDataError);
    EXPECT_NE(outcome.err.find("jixing-s2tw.json"), std::string::npos) << outcome.err;
    EXPECT_EQ(RunIn(Script::Simplified, {"lunar", "2024", "2", "10"}, empty.string() + "/").code,
              kExitOk);
}

TEST(ScriptCommand, HelpNamesTheOption) {
    const test::CliOutcome help = RunTool({"--help"});
    EXPECT_NE(help.out.find("jixing-cli [--script hans|tw|hk] 命令"), std::string::npos);
    EXPECT_NE(help.out.find("LC_ALL、LC_MESSAGES、LANG"), std::string::npos);
    EXPECT_EQ(RunTool({"--script", "tw", "--help"}).code, kExitOk);
}

// An iCalendar file folds its lines at 75 octets, which may fall inside a word
// the conversion reads whole (农|历 would come out 農歷), so its texts are
// converted before the folding: unfolded, every line is the Simplified line
// converted whole; only the moment of export may differ. (No fold of today's
// texts parts such a word; the check holds for texts to come.)
TEST(ScriptCommand, AnICalendarFileIsConvertedBeforeItsLinesAreFolded) {
    const Arguments find = {"find", "搬家",       "--from",   "2027-01-01",
                            "--to", "2027-12-31", "--format", "ics"};
    const auto unfolded = [](std::string text) {
        for (std::size_t fold; (fold = text.find("\r\n ")) != std::string::npos;)
            text.erase(fold, 3);
        std::vector<std::string> lines;
        for (const std::string& line : test::Lines(text))
            if (!line.starts_with("DTSTAMP")) lines.push_back(line);
        return lines;
    };
    const test::CliOutcome simplified = RunTool(find);
    Arguments inTaiwan = find;
    inTaiwan.insert(inTaiwan.begin(), {"--script", "tw"});
    const test::CliOutcome taiwan = RunTool(inTaiwan);
    ASSERT_EQ(simplified.code, kExitOk) << simplified.err;
    ASSERT_EQ(taiwan.code, kExitOk) << taiwan.err;
    const std::vector<std::string> expected = unfolded(simplified.out);
    const std::vector<std::string> shown = unfolded(taiwan.out);
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shown[i], ToScript(expected[i], Script::Taiwan)) << "line " << i;
}

}  // namespace
}  // namespace jx::cli
