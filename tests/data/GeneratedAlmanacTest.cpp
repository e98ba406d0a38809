// Whole-range properties of the generated SanBirth.dll beside the executables.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/AlmanacRules.h"
#include "almanac/DayReport.h"
#include "calendar/DateCn.h"
#include "common/ConnectionStrings.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"
#include "platform/store/Tables.h"

namespace jx {
namespace {

using namespace std::chrono;

constexpr std::array<const char*, 12> kColumns = {
    "gn", "nn", "suici", "tszf", "wuhang", "cong", "pzbj", "jsyq", "yi", "xsyq", "ji", "jishi"};
constexpr std::array<std::string_view, 12> kJianChu = {"建", "除", "满", "平", "定", "执",
                                                       "破", "危", "成", "收", "开", "闭"};
constexpr std::array<std::string_view, 12> kZhiShen = {
    "青龙", "明堂", "天刑", "朱雀", "金匮", "天德", "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"};

using Row = std::array<std::string, 12>;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

template <std::size_t N>
int IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int CycleIndex(std::string_view name) {
    for (int i = 0; i < 60; ++i)
        if (almanac::CycleName(i) == name) return i;
    return -1;
}

class GeneratedAlmanac : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        path_ = ExecutableFolder() + "SanBirth.dll";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
            << path_;
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(db, "SELECT * FROM huangdao ORDER BY gn", -1, &statement, nullptr),
            SQLITE_OK)
            << sqlite3_errmsg(db);
        ASSERT_EQ(sqlite3_column_count(statement), 12);
        for (int i = 0; i < 12; ++i) EXPECT_STREQ(sqlite3_column_name(statement, i), kColumns[i]);
        rows_ = new std::vector<Row>;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int i = 0; i < 12; ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                row[static_cast<std::size_t>(i)] = text ? reinterpret_cast<const char*>(text) : "";
            }
            rows_->push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    static void TearDownTestSuite() {
        delete rows_;
        rows_ = nullptr;
    }
    static std::string path_;
    static std::vector<Row>* rows_;
};
std::string GeneratedAlmanac::path_;
std::vector<Row>* GeneratedAlmanac::rows_ = nullptr;

TEST_F(GeneratedAlmanac, HasOneRowForEveryDayFrom1901To2050WithNoEmptyField) {
    ASSERT_EQ(rows_->size(), 54787u);
    sys_days expected{1901y / January / 1};
    for (const Row& row : *rows_) {
        const year_month_day date{expected};
        char gn[16];
        std::snprintf(gn, sizeof gn, "%04d-%02u-%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        ASSERT_EQ(row[0], gn);
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_FALSE(row[i].empty()) << row[0] << " " << kColumns[i];
        expected += days{1};
    }
}

TEST_F(GeneratedAlmanac, DayCycleAdvancesByOneEveryDay) {
    int previous = -1;
    for (const Row& row : *rows_) {
        const auto words = Words(row[2]);  // 庚寅年 庚辰月 辛亥日
        ASSERT_EQ(words.size(), 3u) << row[0];
        const int cycle = CycleIndex(words[2].substr(0, words[2].size() - 3));
        ASSERT_GE(cycle, 0) << row[0];
        if (previous >= 0) {
            ASSERT_EQ(cycle, (previous + 1) % 60) << row[0];
        }
        previous = cycle;
    }
    // 1949-10-01 was a 甲子 day.
    const auto index = (sys_days{1949y / October / 1} - sys_days{1901y / January / 1}).count();
    EXPECT_EQ(Words((*rows_)[static_cast<std::size_t>(index)][2])[2], "甲子日");
}

TEST_F(GeneratedAlmanac, JianChuAndZhiShenAdvanceDailyAndTheMonthTurnsOnItsJie) {
    int previousJianChu = -1, previousZhiShen = -1;
    std::string previousMonth;
    int monthStarts = 0;
    for (const Row& row : *rows_) {
        const std::string month = Words(row[2])[1];
        const auto wuhang = Words(row[4]);  // 钗钏金 危执位
        ASSERT_EQ(wuhang.size(), 2u) << row[0];
        const int jianChu = IndexIn(kJianChu, wuhang[1].substr(0, wuhang[1].size() - 6));
        const auto nn = Words(row[1]);  // 农历三月十八 星期六 玉堂(黄道)
        ASSERT_EQ(nn.size(), 3u) << row[0];
        const std::string zhiShenName = nn[2].substr(0, nn[2].find('('));
        const int zhiShen = IndexIn(kZhiShen, zhiShenName);
        ASSERT_GE(jianChu, 0) << row[0];
        ASSERT_GE(zhiShen, 0) << row[0];
        EXPECT_EQ(nn[2].substr(zhiShenName.size()),
                  almanac::IsHuangDao(zhiShen) ? "(黄道)" : "(黑道)");

        const int y = std::stoi(row[0].substr(0, 4));
        const int m = std::stoi(row[0].substr(5, 2));
        const int d = std::stoi(row[0].substr(8, 2));
        const bool jieDay = SolarTermIndex(y, m, d) == 2 * m - 1;
        if (!previousMonth.empty()) {
            EXPECT_EQ(month != previousMonth, jieDay) << row[0];
            if (jieDay) {
                ++monthStarts;
                // The month's branch and the day's both step on: 建除 repeats,
                // and 值神, whose start moves two places, falls back one.
                EXPECT_EQ(jianChu, previousJianChu) << row[0];
                EXPECT_EQ(zhiShen, (previousZhiShen + 11) % 12) << row[0];
            } else {
                EXPECT_EQ(jianChu, (previousJianChu + 1) % 12) << row[0];
                EXPECT_EQ(zhiShen, (previousZhiShen + 1) % 12) << row[0];
            }
        }
        previousMonth = month;
        previousJianChu = jianChu;
        previousZhiShen = zhiShen;
    }
    EXPECT_EQ(monthStarts, 150 * 12);
}

TEST_F(GeneratedAlmanac, NoActivityBothSuitsAndDoesNotSuitADay) {
    for (const Row& row : *rows_) {
        const auto yi = Words(row[8]);
        const auto jiWords = Words(row[10]);
        const std::set<std::string> ji(jiWords.begin(), jiWords.end());
        for (const auto& word : yi)
            if (word != "无") {
                EXPECT_EQ(ji.count(word), 0u) << row[0] << " " << word;
            }
    }
}

TEST_F(GeneratedAlmanac, EveryDayHasSixAuspiciousHoursStartingWithItsOwnZiHour) {
    for (const Row& row : *rows_) {
        const auto hours = Words(row[11]);
        ASSERT_EQ(hours.size(), 6u) << row[0];
        const std::string dayName = Words(row[2])[2];
        const int day = CycleIndex(dayName.substr(0, dayName.size() - 3));
        // The stems run on from the 子 hour's without a break.
        for (const auto& hour : hours) {
            const std::string branch = hour.substr(3, 3);
            int h = 0;
            while (almanac::BranchName(h) != branch) ++h;
            EXPECT_EQ(hour.substr(0, 3), almanac::StemName(almanac::ZiHourStem(day % 10) + h))
                << row[0];
        }
    }
}

TEST_F(GeneratedAlmanac, TheYearOfSuiciChangesOnTheFirstOfTheFirstLunarMonth) {
    std::string previousYear;
    int changes = 0;
    for (const Row& row : *rows_) {
        const std::string year = Words(row[2])[0];
        if (!previousYear.empty() && year != previousYear) {
            ++changes;
            EXPECT_EQ(Words(row[1])[0], "农历正月初一") << row[0];
        }
        previousYear = year;
    }
    EXPECT_EQ(changes, 150);  // every 春节 from 1901 to 2050
}

// Whole rows of known days, read as the day view reads them. 干支 of year,
// month and day and the lunar date agree with the Hong Kong Observatory's
// Gregorian–lunar tables; 纳音, 建除, 值神, 胎神, 冲煞, 彭祖 and 吉时 follow from
// them by the classical tables (the month's 建 on its own branch, 青龙 of the
// 寅 month on 子, 五鼠遁 for the hours' stems, the clashed stem the one the
// day's stem overcomes). 吉神, 宜, 凶神 and 忌 are the line of
// data/almanac-table.txt for the month's branch and the day's 干支, looked up by
// hand and copied here.
struct KnownRow {
    const char* typed;  // the date as a user types it
    const char* source;
    std::array<const char*, 12>
        columns;  // gn, nn, suici, tszf, wuhang, cong, pzbj, jsyq, yi, xsyq, ji, jishi
};

// clang-format off
const KnownRow kKnownRows[] = {
    {"1949-10-1", "开国大典, a 甲子 day: table line 酉 甲子",
     {"1949-10-01", "农历八月初十 星期六 司命(黄道)", "己丑年 癸酉月 甲子日", "占门碓外东南",
      "海中金 平执位", "马(戊午) 煞南", "甲不开仓财物耗散 子不问卜自惹祸殃",
      "月空 天恩 时德 阳德 民日 玉宇 司命", "祭祀 祈福 修饰垣墙 平治道涂 入殓 移柩",
      "河魁 死神 天吏 致死 往亡", "嫁娶 入宅 上梁 安门",
      "甲子时 乙丑时 丁卯时 庚午时 壬申时 癸酉时"}},
    {"2000-1-1", "the millennium's first day, 戊午: table line 子 戊午",
     {"2000-01-01", "农历冬月廿五 星期六 司命(黄道)", "己卯年 丙子月 戊午日", "房床碓外正东",
      "天上火 破执位", "鼠(壬子) 煞北", "戊不受田田主不祥 午不苫盖屋主更张",
      "阳德 六仪 续世 解神 司命", "破屋 坏垣 祭祀 沐浴 余事勿取",
      "月破 大耗 灾煞 天火 厌对 招摇 五虚 血忌", "诸事不宜",
      "壬子时 癸丑时 乙卯时 戊午时 庚申时 辛酉时"}},
    {"2008-8-8", "the Beijing Olympics' opening, 庚辰: table line 申 庚辰",
     {"2008-08-08", "农历七月初八 星期五 金匮(黄道)", "戊子年 庚申月 庚辰日", "碓磨栖外正西",
      "白蜡金 成执位", "狗(甲戌) 煞南", "庚不经络织机虚张 辰不哭泣必主重丧",
      "天恩 母仓 三合 天喜 天医 续世 金匮",
      "嫁娶 祭祀 祈福 斋醮 普渡 移徙 入宅 动土 治病 开市 交易 立券 开光 修造 造车器 安香 安床 捕捉 畋猎 结网",
      "月厌 地火 四击 大煞 血忌 复日 大会", "纳采 订盟 经络 行丧 安葬 探病",
      "戊寅时 庚辰时 辛巳时 甲申时 乙酉时 丁亥时"}},
    {"2010-5-1", "三月十八, the day the system's own example names: table line 辰 辛亥",
     {"2010-05-01", "农历三月十八 星期六 玉堂(黄道)", "庚寅年 庚辰月 辛亥日", "厨灶床外东北",
      "钗钏金 危执位", "蛇(乙巳) 煞西", "辛不合酱主人不尝 亥不嫁娶不利新郎", "天恩 母仓 玉堂",
      "塞穴 扫舍 余事勿取", "游祸 天贼 重日", "诸事不宜",
      "己丑时 壬辰时 甲午时 乙未时 戊戌时 己亥时"}},
    {"2010-5-5", "立夏, a 节 day that opens the 巳 month: table line 巳 乙卯",
     {"2010-05-05", "农历三月廿二 星期三 玄武(黑道)", "庚寅年 辛巳月 乙卯日", "碓磨门外正东",
      "大溪水 开执位", "鸡(己酉) 煞西", "乙不栽植千株不长 卯不穿井水泉不香",
      "月德合 母仓 阴德 时阴 生气 普护 五合 鸣吠对",
      "嫁娶 祭祀 祈福 求嗣 斋醮 订盟 纳采 解除 出行 动土 破土 习艺 针灸 理发 会亲友 起基 修造 竖柱 定磉 安床 拆卸 纳畜 牧养 放水 除服 成服 修坟 立碑",
      "灾煞 天火 四耗 元武", "开市 入宅 探病 出火 盖屋",
      "丙子时 戊寅时 己卯时 壬午时 癸未时 乙酉时"}},
    {"2020-5-23", "闰四月初一, a leap-month day: table line 巳 丙寅",
     {"2020-05-23", "农历闰四月初一 星期六 天牢(黑道)", "庚子年 辛巳月 丙寅日", "厨灶炉外正南",
      "炉中火 收执位", "猴(庚申) 煞北", "丙不修灶必见灾殃 寅不祭祀神鬼不尝",
      "天德合 天恩 母仓 敬安 五合 鸣吠对", "嫁娶 纳采 出行 移徙 入宅",
      "天罡 劫煞 月害 土符 复日 天牢", "动土 破土 安葬",
      "戊子时 己丑时 壬辰时 癸巳时 乙未时 戊戌时"}},
    {"2021-2-3", "立春: the 寅 month of 辛丑 in the lunar year 庚子: table line 寅 壬午",
     {"2021-02-03", "农历腊月廿二 星期三 白虎(黑道)", "庚子年 庚寅月 壬午日", "仓库碓外西北",
      "杨柳木 定执位", "鼠(丙子) 煞北", "壬不泱水更难提防 午不苫盖屋主更张",
      "天德合 月空 天恩 时德 民日 三合 临日 天马 时阴 鸣吠",
      "祈福 求嗣 斋醮 纳采 嫁娶 伐木 修造 动土 移徙 入宅 造庙 安机械 开市 入殓 除服 成服 移柩 安葬 破土 谢土",
      "死气 白虎", "置产 盖屋 合脊 开光 探病 安门 作灶",
      "庚子时 辛丑时 癸卯时 丙午时 戊申时 己酉时"}},
    {"2024-2-10", "春节 of 甲辰: table line 寅 甲辰",
     {"2024-02-10", "农历正月初一 星期六 金匮(黄道)", "甲辰年 丙寅月 甲辰日", "占门栖房内东",
      "覆灯火 满执位", "狗(戊戌) 煞南", "甲不开仓财物耗散 辰不哭泣必主重丧",
      "守日 天巫 福德 六仪 金堂 金匮", "嫁娶 开光 求嗣 会亲友 安床 牧养 塑绘 针灸",
      "厌对 招摇 九空 九坎 九焦 复日",
      "入宅 移徙 出火 分居 安香 作灶 开市 交易 立券 安葬 动土 伐木",
      "丙寅时 戊辰时 己巳时 壬申时 癸酉时 乙亥时"}},
};
// clang-format on

TEST_F(GeneratedAlmanac, KnownDaysReadWholeThroughTheDayViewsStatement) {
    for (const KnownRow& known : kKnownRows) {
        SCOPED_TRACE(known.source);
        Query query;
        query.setConnectionString(SanBirthConnectionString());
        OpenDay(query, known.typed);
        ASSERT_FALSE(query.isEmpty()) << known.typed;
        for (std::size_t i = 0; i < kHuangdaoColumns.size(); ++i)
            EXPECT_EQ(query.field(kHuangdaoColumns[i]), known.columns[i])
                << known.typed << " column " << kHuangdaoColumns[i];
    }
}

TEST_F(GeneratedAlmanac, TheDayViewsStatementFindsTheDayThroughAnIndex) {
    Query query;
    query.setConnectionString(SanBirthConnectionString());
    query.setStatement(DayQueryText("2010-5-1"));
    query.open();
    ASSERT_FALSE(query.isEmpty());
    EXPECT_EQ(query.field("gn"), "2010-05-01");
    EXPECT_EQ(query.field("nn"), "农历三月十八 星期六 玉堂(黄道)");
    EXPECT_EQ(query.field("jishi"), query.field(11));
    query.close();

    query.setStatement(DayQueryText("1900-12-31"));
    query.open();
    EXPECT_TRUE(query.isEmpty());

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* plan = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "EXPLAIN QUERY PLAN SELECT * FROM huangdao WHERE gn = ? LIMIT 1", -1,
                           &plan, nullptr),
        SQLITE_OK);
    std::string steps;
    while (sqlite3_step(plan) == SQLITE_ROW)
        steps += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)) + std::string("\n");
    sqlite3_finalize(plan);
    sqlite3_close(db);
    EXPECT_EQ(steps.find("SCAN"), std::string::npos) << steps;
    EXPECT_NE(steps.find("SEARCH"), std::string::npos) << steps;
}

}  // namespace
}  // namespace jx
