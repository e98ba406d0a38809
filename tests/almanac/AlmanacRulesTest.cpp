/*
 * Checks the sexagenary-cycle arithmetic and the classical day tables of the almanac rules, each
 * test standing alone with no fixture. Cycle indices run from 0 (甲子) to 59 (癸亥), with stem index
 * cycle % 10 and branch index cycle % 12. 纳音, 彭祖百忌 and 胎神 are compared for all sixty days against
 * tables kept in this file. 建除, 值神, 冲煞 and the auspicious hours are checked at the places fixed by
 * their verses. The lunar month and weekday names are checked last.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>

#include "almanac/AlmanacRules.h"
#include "calendar/CycleNames.h"

namespace jx::almanac {
namespace {

// The set must reach 60 names, so no two indices share one. CycleOf must rebuild every index from
// its stem and branch. CycleName(60) giving 甲子 shows the name wraps modulo 60.
TEST(SexagenaryCycle, NamesSixtyDistinctPairsAndFindsEachBack) {
    std::set<std::string> names;
    for (int i = 0; i < 60; ++i) {
        names.insert(CycleName(i));
        EXPECT_EQ(CycleOf(StemOf(i), BranchOf(i)), i) << CycleName(i);
    }
    EXPECT_EQ(names.size(), 60u);
    EXPECT_EQ(CycleName(0), "甲子");
    EXPECT_EQ(CycleName(59), "癸亥");
    EXPECT_EQ(CycleName(60), "甲子");
}

TEST(SexagenaryCycle, YearsFollowTheKnownCycle) {
    // 1984 and 1924 began a cycle; 2010 was 庚寅, 1901 辛丑, 2050 庚午.
    EXPECT_EQ(CycleName(YearCycle(1984)), "甲子");
    // 1924 and 1984 lie sixty years apart and both give index 0.
    EXPECT_EQ(CycleName(YearCycle(1924)), "甲子");
    // 2010 is 26 years after 1984: stem 26 % 10 = 6 (庚) and branch 26 % 12 = 2 (寅).
    EXPECT_EQ(CycleName(YearCycle(2010)), "庚寅");
    // 1901 lies before 1984, so the offset is negative: -83 wraps to 37, which is stem 7 (辛) and
    // branch 1 (丑).
    EXPECT_EQ(CycleName(YearCycle(1901)), "辛丑");
    EXPECT_EQ(CycleName(YearCycle(2050)), "庚午");
}

// The classical tables, copied from lunar-javascript 1.7.7 (LunarUtil.NAYIN,
// PENGZU_GAN, PENGZU_ZHI and POSITION_TAI_DAY, MIT licence) as an independent
// source; its 胎神 entries put a blank between the place and the direction,
// which the almanac's day line leaves out.
// clang-format off
constexpr std::array<std::string_view, 30> kNaYinByPair = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水",
};
constexpr std::array<std::string_view, 10> kPengZuOfStem = {
    "甲不开仓财物耗散", "乙不栽植千株不长", "丙不修灶必见灾殃", "丁不剃头头必生疮",
    "戊不受田田主不祥", "己不破券二比并亡", "庚不经络织机虚张", "辛不合酱主人不尝",
    "壬不泱水更难提防", "癸不词讼理弱敌强",
};
constexpr std::array<std::string_view, 12> kPengZuOfBranch = {
    "子不问卜自惹祸殃", "丑不冠带主不还乡", "寅不祭祀神鬼不尝", "卯不穿井水泉不香",
    "辰不哭泣必主重丧", "巳不远行财物伏藏", "午不苫盖屋主更张", "未不服药毒气入肠",
    "申不安床鬼祟入房", "酉不会客醉坐颠狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎",
};
constexpr std::array<std::string_view, 60> kTaiShenOfDay = {
    "占门碓外东南", "碓磨厕外东南", "厨灶炉外正南", "仓库门外正南", "房床栖外正南", "占门床外正南",
    "占碓磨外正南", "厨灶厕外西南", "仓库炉外西南", "房床门外西南", "占门栖外西南", "碓磨床外西南",
    "厨灶碓外西南", "仓库厕外正西", "房床炉外正西", "占大门外正西", "碓磨栖外正西", "厨灶床外正西",
    "仓库碓外西北", "房床厕外西北", "占门炉外西北", "碓磨门外西北", "厨灶栖外西北", "仓库床外西北",
    "房床碓外正北", "占门厕外正北", "碓磨炉外正北", "厨灶门外正北", "仓库栖外正北", "占房床房内北",
    "占门碓房内北", "碓磨厕房内北", "厨灶炉房内北", "仓库门房内北", "房床栖房内中", "占门床房内中",
    "占碓磨房内南", "厨灶厕房内南", "仓库炉房内南", "房床门房内西", "占门栖房内东", "碓磨床房内东",
    "厨灶碓房内东", "仓库厕房内东", "房床炉房内中", "占大门外东北", "碓磨栖外东北", "厨灶床外东北",
    "仓库碓外东北", "房床厕外东北", "占门炉外东北", "碓磨门外正东", "厨灶栖外正东", "仓库床外正东",
    "房床碓外正东", "占门厕外正东", "碓磨炉外东南", "厨灶门外东南", "仓库栖外东南", "占房床外东南",
};
// clang-format on

TEST(ClassicalTables, NaYinOfEveryDayMatchesTheIndependentCopy) {
    for (int cycle = 0; cycle < 60; ++cycle)
        EXPECT_EQ(NaYin(cycle), kNaYinByPair[static_cast<std::size_t>(cycle / 2)])
            << "纳音 of " << CycleName(cycle);
}

TEST(ClassicalTables, PengZuOfEveryDayMatchesTheIndependentCopy) {
    // For 47, the stem sentence is 47 % 10 = 7 (辛) and the branch sentence is 47 % 12 = 11 (亥),
    // joined by one blank.
    for (int cycle = 0; cycle < 60; ++cycle)
        EXPECT_EQ(PengZu(cycle),
                  std::string(kPengZuOfStem[static_cast<std::size_t>(cycle % 10)]) + " " +
                      std::string(kPengZuOfBranch[static_cast<std::size_t>(cycle % 12)]))
            << "彭祖百忌 of " << CycleName(cycle);
}

TEST(ClassicalTables, TaiShenOfEveryDayMatchesTheIndependentCopy) {
    // Unlike 纳音, 胎神 has its own entry for each of the sixty days.
    for (int cycle = 0; cycle < 60; ++cycle)
        EXPECT_EQ(TaiShen(cycle), kTaiShenOfDay[static_cast<std::size_t>(cycle)])
            << "胎神 of " << CycleName(cycle);
}

TEST(NaYin, PairsOfDaysShareOneElement) {
    // 甲子乙丑海中金, 丙寅丁卯炉中火, 壬戌癸亥大海水 (六十甲子纳音歌).
    EXPECT_EQ(NaYin(0), "海中金");
    EXPECT_EQ(NaYin(1), "海中金");
    EXPECT_EQ(NaYin(2), "炉中火");
    EXPECT_EQ(NaYin(12), "涧下水");  // 丙子
    EXPECT_EQ(NaYin(30), "沙中金");  // 甲午
    EXPECT_EQ(NaYin(59), "大海水");
    std::set<std::string_view> elements;
    for (int i = 0; i < 60; i += 2) elements.insert(NaYin(i));
    EXPECT_EQ(elements.size(), 30u);
}

TEST(JianChu, JianFallsOnTheMonthsBranchAndTheRestFollowInOrder) {
    for (int month = 0; month < 12; ++month) {
        // month + 11 exceeds 11 for every month above 0, so JianChuIndex must take the day branch
        // modulo 12. For example, month 5 and day 16 gives 闭.
        EXPECT_EQ(JianChuName(JianChuIndex(month, month)), "建");
        EXPECT_EQ(JianChuName(JianChuIndex(month, month + 1)), "除");
        EXPECT_EQ(JianChuName(JianChuIndex(month, month + 6)), "破");  // the clashing day
        EXPECT_EQ(JianChuName(JianChuIndex(month, month + 11)), "闭");
    }
}

// 青龙 of each month by the verse 寅申需加子，卯酉却居寅，辰戌龙位上，巳亥午中寻，
// 子午临申地，丑未戌上行: month branch, day branch of 青龙.
struct QingLongStart {
    int month;
    int day;
};
// Opposite month branches share a 青龙 branch, so 寅 (2) and 申 (8) both start at 子 (0).
constexpr QingLongStart kQingLong[] = {{2, 0}, {8, 0},  {3, 2}, {9, 2}, {4, 4},  {10, 4},
                                       {5, 6}, {11, 6}, {0, 8}, {6, 8}, {1, 10}, {7, 10}};

TEST(ZhiShen, QingLongStartsWhereTheVerseSays) {
    for (const auto& row : kQingLong) {
        EXPECT_EQ(ZhiShenName(ZhiShenIndex(row.month, row.day)), "青龙")
            << "month " << BranchName(row.month);
        // row.day + 11 can reach 21, so here too the day branch wraps: the eleventh branch after
        // 青龙 is 勾陈.
        EXPECT_EQ(ZhiShenName(ZhiShenIndex(row.month, row.day + 11)), "勾陈");
    }
}

TEST(ZhiShen, SixOfTheTwelveAreHuangDao) {
    std::set<std::string_view> huangDao;
    for (int i = 0; i < 12; ++i)
        if (IsHuangDao(i)) huangDao.insert(ZhiShenName(i));
    // Comparing names as a set requires exactly six distinct 黄道 names among the twelve indices.
    EXPECT_EQ(huangDao,
              (std::set<std::string_view>{"青龙", "明堂", "金匮", "天德", "玉堂", "司命"}));
}

TEST(ChongSha, ClashesTheOppositeBranchAndNamesTheShaOfTheTriad) {
    // 申子辰煞南，寅午戌煞北，亥卯未煞西，巳酉丑煞东.
    struct Row {
        const char* day;
        const char* expected;
    };
    const Row rows[] = {
        {"甲子", "马(戊午) 煞南"}, {"甲寅", "猴(戊申) 煞北"}, {"乙卯", "鸡(己酉) 煞西"},
        {"丁丑", "羊(辛未) 煞东"}, {"庚辰", "狗(甲戌) 煞南"}, {"辛亥", "蛇(乙巳) 煞西"},
        {"癸酉", "兔(丁卯) 煞东"}, {"壬午", "鼠(丙子) 煞北"},
    };
    // Each day name is found by scanning all sixty cycle names.
    for (const auto& row : rows) {
        int cycle = -1;
        for (int i = 0; i < 60; ++i)
            if (CycleName(i) == row.day) cycle = i;
        // In every row the clashing pillar is four stems and six branches on. For example, 庚辰 (6,
        // 4) gives 甲戌: (6 + 4) % 10 = 0 and 4 + 6 = 10.
        EXPECT_EQ(ChongSha(cycle), row.expected) << row.day;
    }
}

TEST(PengZu, JoinsTheStemsAndTheBranchsSentence) {
    EXPECT_EQ(PengZu(0), "甲不开仓财物耗散 子不问卜自惹祸殃");
    EXPECT_EQ(PengZu(47), "辛不合酱主人不尝 亥不嫁娶不利新郎");  // 辛亥
    EXPECT_EQ(PengZu(59), "癸不词讼理弱敌强 亥不嫁娶不利新郎");
}

TEST(AuspiciousHours, SixHuangDaoHoursWithTheStemsOfTheFiveRatsRule) {
    // 五鼠遁: 甲己还加甲，乙庚丙作初，丙辛从戊起，丁壬庚子居，戊癸何方发，壬子是真途.
    const char* ziHour[] = {"甲", "丙", "戊", "庚", "壬", "甲", "丙", "戊", "庚", "壬"};
    for (int day = 0; day < 60; ++day) {
        const std::string hours = AuspiciousHours(day);
        std::istringstream words(hours);
        std::string word;
        int count = 0;
        while (words >> word) {
            ++count;
            // "时" takes three bytes in UTF-8, so the check reads the last three bytes of each
            // word.
            EXPECT_EQ(word.substr(word.size() - 3), "时");
        }
        // Words are split on whitespace, and each day must have exactly six of them.
        EXPECT_EQ(count, 6) << CycleName(day) << ": " << hours;
        // The rule repeats every five stems: 甲 and 己 (0 and 5) both start the 子 hour at 甲.
        EXPECT_EQ(StemName(ZiHourStem(StemOf(day))), ziHour[StemOf(day)]);
    }
    // 子 and 午 days: 青龙 at 申, so 子 (金匮), 丑 (天德), 卯 (玉堂), 午 (司命),
    // 申 (青龙) and 酉 (明堂) are 黄道.
    EXPECT_EQ(AuspiciousHours(0), "甲子时 乙丑时 丁卯时 庚午时 壬申时 癸酉时");
}

TEST(Names, LunarMonthsAndWeekdays) {
    EXPECT_EQ(LunarMonthNumeral(1), "正");
    EXPECT_EQ(LunarMonthNumeral(11), "冬");
    EXPECT_EQ(LunarMonthNumeral(12), "腊");
    // Months outside 1 to 12 give an empty string, not an error.
    EXPECT_EQ(LunarMonthNumeral(0), "");
    EXPECT_EQ(LunarMonthNumeral(13), "");
    // The list starts on Sunday, at index 0.
    EXPECT_EQ(kWeekdayNames[0], "星期日");
    EXPECT_EQ(kWeekdayNames[6], "星期六");
}

}  // namespace
}  // namespace jx::almanac
