// jixing-cli page and hours: their lines, their keys and their exit codes, on
// small files and on the generated SanBirth.dll against days read from
// published almanac pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "cli/CliCommand.h"
#include "common/ConnectionStrings.h"
#include "tests/almanac/DayFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/CliRun.h"
#include "tests/support/GeneratedData.h"

namespace jx::cli {
namespace {

using namespace std::chrono;
using Outcome = test::CliOutcome;
using test::Lines;

// "key<TAB>value" lines as a map, checking that each line has one tab.
std::map<std::string, std::string> PageMap(const std::string& out) {
    std::map<std::string, std::string> page;
    for (const std::string& line : Lines(out)) {
        const auto tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.find('\t', tab + 1), std::string::npos) << line;
        page[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return page;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

class PageCommandTest : public ::testing::Test {
protected:
    test::SqliteFixture files;

    Outcome run(const Arguments& args) { return test::RunCli(args, files.path("")); }
};

TEST_F(PageCommandTest, PrintsTheKeysInOrderWithTheFilesFieldsAndTheComputedOnes) {
    // The row of 2010-05-01 holds made-up texts with blanks around them: the
    // page shows them trimmed; what follows from the date is computed.
    files.create("SanBirth.dll", test::DayRows());
    const Outcome o = run({"page", "2010", "5", "1"});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    EXPECT_EQ(o.err, "");
    std::vector<std::string> keys;
    for (const std::string& line : Lines(o.out)) keys.push_back(line.substr(0, line.find('\t')));
    const std::vector<std::string> expectedKeys = {
        "公历", "农历",     "干支",   "生肖",   "节气", "宜",   "忌",      "冲煞", "值神",
        "建除", "二十八宿", "九星",   "胎神",   "彭祖", "纳音", "吉神",    "凶神", "喜神",
        "财神", "福神",     "阳贵神", "阴贵神", "月相", "物候", "三伏数九"};
    EXPECT_EQ(keys, expectedKeys);
    const auto page = PageMap(o.out);
    const std::map<std::string, std::string> expected = {
        {"公历", "2010-05-01 星期六"},
        {"农历", "三月十八"},
        {"干支", "庚寅年 辛巳月 丙午日"},  // as the file holds it
        {"生肖", "虎"},
        {"节气", "距立夏还有4天（5月5日 22:44）"},  // 立夏 began 2010-05-05 22:44:01
        {"宜", "祭祀 祈福"},
        {"忌", "动土 破土"},
        {"冲煞", "猴(戊申) 煞北"},
        {"值神", "玉堂(黄道)"},
        {"建除", "危"},
        {"二十八宿", "女土蝠 凶"},
        {"九星", "九紫火"},
        {"胎神", "占门碓外东南"},
        {"彭祖", "丙不修灶必见灾殃 午不苫盖屋主更张"},
        {"纳音", "钗钏金"},
        {"吉神", "天恩 母仓"},
        {"凶神", "五虚 九空"},
        {"喜神", "西南"},
        {"财神", "正东"},
        {"福神", "西北"},
        {"阳贵神", "东北"},
        {"阴贵神", "正南"},
        {"月相", "居待"},
        {"物候", "戴胜降于桑"},
        {"三伏数九", ""},
    };
    EXPECT_EQ(page, expected);
}

TEST_F(PageCommandTest, TheFuSchoolOptionChangesOnlyTheFuShen) {
    files.create("SanBirth.dll", test::DayRows());
    const auto second = PageMap(run({"page", "2010", "5", "1"}).out);
    EXPECT_EQ(PageMap(run({"page", "2010", "5", "1", "--fu-school", "2"}).out), second);
    auto first = PageMap(run({"page", "--fu-school=1", "2010", "5", "1"}).out);
    // A 辛 day: 西南 by the verse 庚辛 西南, 西北 by the mainstream school.
    EXPECT_EQ(first["福神"], "西南");
    first["福神"] = second.at("福神");
    EXPECT_EQ(first, second);
    // Without a date: today, as `day` does.
    EXPECT_EQ(PageMap(run({"page"}).out), second);
}

TEST_F(PageCommandTest, HoursPrintTwelveLinesOfTenFieldsFromTheRatToThePig) {
    files.create("SanBirth.dll", test::Joined(test::DayRows(), test::HourRows("辛亥")));
    const Outcome o = run({"hours", "2010", "5", "1"});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 12u);
    for (const std::string& line : lines) EXPECT_EQ(Cells(line).size(), 10u) << line;
    EXPECT_EQ(lines[0],
              "子时\t23:00-00:59\t戊子\t白虎\t黑道\t凶\t马(壬午)\t南\t子宜 祭祀\t子忌 动土");
    EXPECT_EQ(lines[1],
              "丑时\t01:00-02:59\t己丑\t玉堂\t黄道\t吉\t羊(癸未)\t东\t丑宜 祭祀\t丑忌 动土");
    EXPECT_EQ(lines[11],
              "亥时\t21:00-22:59\t己亥\t天德\t黄道\t吉\t蛇(癸巳)\t西\t亥宜 祭祀\t亥忌 动土");
}

TEST_F(PageCommandTest, BadInputMissingRowAndDataFailuresHaveTheirExitCodes) {
    files.create("SanBirth.dll", test::Joined(test::DayRows(), test::HourRows("辛亥")));
    struct Case {
        Arguments args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{"page", "2011", "2", "29"}, kExitBadInput, "请选择有效的日期!\n"},
        {{"hours", "2011", "2", "29"}, kExitBadInput, "请选择有效的日期!\n"},
        {{"page", "", "2", "1"}, kExitBadInput, "请选择年!\n"},
        {{"page", "1900", "12", "31"}, kExitBadInput, "年份超出范围: 1900"},
        {{"hours", "2051", "1", "1"}, kExitBadInput, "年份超出范围: 2051"},
        {{"page", "2010", "5"}, kExitBadInput, "用法: jixing-cli page"},
        {{"hours", "2010", "5", "1", "2"}, kExitBadInput, "用法: jixing-cli hours"},
        {{"page", "2010", "5", "1", "--fu-school", "3"}, kExitBadInput, "福神的流派只能是 1 或 2"},
        {{"page", "2010", "5", "1", "--fu-school"}, kExitBadInput, "福神的流派只能是 1 或 2"},
        {{"hours", "2010", "5", "1", "--fu-school", "1"}, kExitBadInput, "未知选项：--fu-school"},
        {{"page", "2010", "5", "1", "--hours"}, kExitBadInput, "未知选项：--hours"},
        {{"page", "2030", "1", "1"}, kExitNotFound, "黄历中没有 2030-1-1 这一天的记录"},
        {{"hours", "2030", "1", "1"}, kExitNotFound, "黄历中没有 2030-1-1 这一天的记录"},
        // The file has no hours for 2010-04-05, a 乙酉 day.
        {{"hours", "2010", "4", "5"}, kExitDataError, "数据文件中乙酉日的时辰宜忌不全"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << test::ArgumentsCaseName(c.args) << ": " << o.err;
        EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "") << o.out;
    }
}

TEST_F(PageCommandTest, AFileWithoutTheHourTableStillGivesThePageButNotTheHours) {
    files.create("SanBirth.dll", test::DayRows());
    EXPECT_EQ(run({"page", "2010", "5", "1"}).code, kExitOk);
    const Outcome hours = run({"hours", "2010", "5", "1"});
    EXPECT_EQ(hours.code, kExitDataError);
    EXPECT_NE(hours.err.find("shichen"), std::string::npos) << hours.err;
    EXPECT_EQ(hours.out, "");

    std::remove(files.path("SanBirth.dll").c_str());
    for (const char* command : {"page", "hours"}) {
        const Outcome missing = run({command, "2010", "5", "1"});
        EXPECT_EQ(missing.code, kExitDataError) << command;
        EXPECT_NE(missing.err.find("SanBirth.dll"), std::string::npos) << missing.err;
    }
}

// --- the generated file against published almanac pages -------------------

std::string GeneratedFolder() { return test::GeneratedDataFolder(); }

struct PublishedDay {
    const char* date;    // as typed: year month day
    const char* source;  // where it was read
    std::map<std::string, std::string> fields;
};

// What the pages print, in the page's keys. The pages name 泉中水 井泉水 and
// write 酉不宴客, variants of the same texts, and one misprints 玉堂 as 五堂:
// those fields are left out here.
const PublishedDay kPublishedDays[] = {
    {"2024 9 21",
     "huangli.0564bbs.cn/huangli/2024-09-21.html",
     {{"宜", "祭祀 沐浴 修饰垣墙 平治道涂 余事勿取"},
      {"忌", "诸事不宜"},
      {"干支", "甲辰年 癸酉月 戊子日"},
      {"生肖", "龙"},
      {"农历", "八月十九"},
      {"冲煞", "马(壬午) 煞南"},
      {"财神", "正北"},
      {"喜神", "东南"},
      {"福神", "东北"},
      {"胎神", "房床碓外正北"},
      {"凶神", "河魁 死神 天吏 致死 往亡"},
      {"吉神", "时德 阳德 民日 玉宇 司命"},
      {"值神", "司命(黄道)"},
      {"纳音", "霹雳火"},
      {"建除", "平"},
      {"九星", "六白金"},
      {"二十八宿", "氐土貉 凶"},
      {"彭祖", "戊不受田田主不祥 子不问卜自惹祸殃"}}},
    {"2024 9 18",
     "huangli.0564bbs.cn/huangli/2024-09-18.html",
     {{"宜", "祭祀 出行 扫舍 余事勿取"},
      {"忌", "诸事不宜"},
      {"干支", "甲辰年 癸酉月 乙酉日"},
      {"冲煞", "兔(己卯) 煞东"},
      {"财神", "东北"},
      {"喜神", "西北"},
      {"福神", "西南"},
      {"胎神", "碓磨门外西北"},
      {"凶神", "月建 小时 土府 月刑 厌对 招摇 五离"},
      {"值神", "玉堂(黄道)"},
      {"建除", "建"},
      {"九星", "九紫火"},
      {"二十八宿", "轸水蚓 吉"}}},
    {"2024 5 2",
     "www.sfjie.com/hl/20240502.html",
     {{"建除", "开"}, {"值神", "司命(黄道)"}, {"二十八宿", "角木蛟 吉"}}},
    {"2025 1 6",
     "www.sfjie.com/hl/20250106.html",
     {{"建除", "开"}, {"值神", "明堂(黄道)"}, {"二十八宿", "张月鹿 吉"}}},
    {"2025 1 23",
     "www.sfjie.com/hl/20250123.html",
     {{"建除", "平"}, {"值神", "白虎(黑道)"}, {"二十八宿", "奎木狼 凶"}}},
};

Arguments WithDate(const char* command, const char* date) {
    Arguments args = {command};
    std::string part;
    for (const char* c = date;; ++c) {
        if (*c == ' ' || *c == '\0') {
            args.push_back(part);
            part.clear();
            if (*c == '\0') break;
        } else {
            part += *c;
        }
    }
    return args;
}

// 节气 gives a term's moment on its day and the next term's on the others. A
// 宜 that contradicts itself (the 辰 month's 丙子) is printed as the table has
// it, and the note goes to standard error so that the lines keep their keys.
TEST(PageContract, TheTermsMomentAndTheNoteOnASelfContradictingYi) {
    const auto page = [](const char* date) {
        return test::RunCli(WithDate("page", date), GeneratedFolder());
    };
    const std::pair<const char*, const char*> terms[] = {
        {"2024 12 6", "大雪 12月6日 23:17"},
        {"2024 12 5", "距大雪还有1天（12月6日 23:17）"},
        {"1917 12 7", "大雪 12月8日 00:01"},  // the calendar's day, the moment as it is
        {"1979 1 21", "大寒 1月21日 00:00"},  // 1979-01-20 23:59:54, rounded
    };
    for (const auto& [date, text] : terms)
        EXPECT_EQ(PageMap(page(date).out).at("节气"), text) << date;

    const Outcome contradicting = page("2026 5 2");
    EXPECT_EQ(contradicting.code, kExitOk);
    EXPECT_EQ(Lines(contradicting.out).size(), 25u);
    EXPECT_EQ(PageMap(contradicting.out).at("宜"),
              "祭祀 祈福 求嗣 斋醮 纳采 订盟 开光 竖柱 上梁 开仓 出货财 盖屋 起基 定磉 安门 "
              "诸事不宜 破土 入殓 启钻 谢土");
    EXPECT_EQ(contradicting.err,
              "此日宜忌表自相矛盾：宜中既有“诸事不宜”，又列有具体事项；吉日查询不取此日。\n");
    EXPECT_EQ(page("2026 5 3").err, "");
    EXPECT_EQ(page("2027 3 14").err, "");  // ends in 诸事不宜: "宜塞穴…，余事勿取"
}

TEST(PublishedDays, TheGeneratedPageAgreesWithPrintedAlmanacs) {
    for (const PublishedDay& day : kPublishedDays) {
        SCOPED_TRACE(day.source);
        const Outcome o = test::RunCli(WithDate("page", day.date), GeneratedFolder());
        ASSERT_EQ(o.code, kExitOk) << o.err;
        const auto page = PageMap(o.out);
        for (const auto& [key, value] : day.fields) EXPECT_EQ(page.at(key), value) << key;
    }
}

// The hours of 2025-12-29 (壬申) as twtemple.net/almanac_day_show.php prints
// them, in simplified characters: god, clash and 煞 of each, its 宜 and 忌.
// The site adds the hour's lucky star to one list (青龙) and the charms that
// overcome 朱雀 and 白虎 (凤凰符, 麒麟符) to the 忌; the almanac's own lists are
// compared without them. For the hour that clashes with the day the site shows
// 日破 in place of a god, an empty 宜 and 诸事不宜.
TEST(PublishedDays, TheGeneratedHoursAgreeWithAPrintedHourTable) {
    const Outcome o = test::RunCli({"hours", "2025", "12", "29"}, GeneratedFolder());
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 12u);
    struct Hour {
        const char* god;
        const char* clash;
        const char* sha;
        const char* yi;
        const char* ji;
    };
    const Hour printed[] = {
        {"青龙", "马(甲午)", "南", "祈福 求嗣 订婚 嫁娶 出行 求财 开市 交易 安床", "修造 动土"},
        {"明堂", "羊(乙未)", "东", "祈福 嫁娶 修造 造庙 作灶 入宅 安葬 赴任 见贵 求财 出行", "无"},
        {nullptr, "猴(丙申)", "北", "无", "诸事不宜"},
        {"朱雀", "鸡(丁酉)", "西", "酬神 求财 见贵 订婚 嫁娶 修造 安葬",
         "祭祀 祈福 斋醮 开光 赴任 出行"},
        {"金匮", "狗(戊戌)", "南", "祈福 求嗣 订婚 嫁娶 出行 求财 开市 交易 安床 祭祀 赴任 见贵",
         "无"},
        {"天德", "猪(己亥)", "东", "祈福 求嗣 出行 求财 嫁娶 安葬 祭祀", "无"},
        {"白虎", "鼠(庚子)", "北", "祈福 求嗣 订婚 嫁娶 出行 求财 开市 交易 安床 赴任",
         "上梁 盖屋 入殓"},
        {"玉堂", "牛(辛丑)", "西", "修造 入宅 安葬 祭祀 祈福 求嗣 斋醮 订婚 嫁娶 出行 赴任", "无"},
        {"天牢", "虎(壬寅)", "南", "嫁娶 入宅 开市 交易 安葬",
         "赴任 修造 移徙 出行 词讼 祈福 求嗣 乘船"},
        {"玄武", "兔(癸卯)", "东", "祈福 求嗣 订婚 嫁娶 入宅 求财 开市 交易 安葬",
         "赴任 出行 修造 动土"},
    };
    for (std::size_t i = 0; i < std::size(printed); ++i) {
        const auto cells = Cells(lines[i]);
        ASSERT_EQ(cells.size(), 10u) << lines[i];
        if (printed[i].god != nullptr) {
            EXPECT_EQ(cells[3], printed[i].god) << i;
        }
        EXPECT_EQ(cells[6], printed[i].clash) << i;
        EXPECT_EQ(cells[7], printed[i].sha) << i;
        EXPECT_EQ(cells[8], printed[i].yi) << i;
        EXPECT_EQ(cells[9], printed[i].ji) << i;
    }
}

}  // namespace
}  // namespace jx::cli
