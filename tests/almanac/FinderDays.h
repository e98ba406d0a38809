#pragma once
// The week of days the finder's window tests search.
#include <string>
#include <vector>

#include "tests/almanac/DayFixture.h"

namespace jx::test {

// The real days 2027-01-08 to 01-14: 腊月初一 to 初七, the 丑 month, before
// 立春 (the 太岁 year 丙午, whose 岁破 is a 子 day). With 嫁娶 and the default
// rules: 01-08 (丁亥) is 亥不嫁娶 (彭祖百忌), 01-09 (戊子) is 岁破, 01-10 forbids
// 嫁娶 (忌), 01-12 does not suit it, 01-14 (初七) is 三娘煞 and clashes with 猪;
// 01-11 and 01-13 are kept. 01-11 (庚寅) is a 寅 day, which takes no 祭祀.
// A move (移徙 or 入宅) suits 01-11 and 01-13, which forbids 入宅.
inline std::vector<std::string> FinderDays() {
    // gn, yi, ji, cong, suici, nn
    return FinderRows({
        {"2027-01-08", "嫁娶 祭祀", "动土", "蛇(辛巳) 煞西", "丙午年 辛丑月 丁亥日",
         "农历腊月初一 星期五 明堂(黄道)"},
        {"2027-01-09", "嫁娶", "", "马(壬午) 煞南", "丙午年 辛丑月 戊子日",
         "农历腊月初二 星期六 天刑(黑道)"},
        {"2027-01-10", "嫁娶", "嫁娶", "羊(癸未) 煞东", "丙午年 辛丑月 己丑日",
         "农历腊月初三 星期日 朱雀(黑道)"},
        {"2027-01-11", "祭祀 嫁娶 移徙", "", "猴(甲申) 煞北", "丙午年 辛丑月 庚寅日",
         "农历腊月初四 星期一 金匮(黄道)"},
        {"2027-01-12", "祭祀", "", "鸡(乙酉) 煞西", "丙午年 辛丑月 辛卯日",
         "农历腊月初五 星期二 天德(黄道)"},
        {"2027-01-13", "嫁娶 移徙", "入宅", "狗(丙戌) 煞南", "丙午年 辛丑月 壬辰日",
         "农历腊月初六 星期三 白虎(黑道)"},
        {"2027-01-14", "嫁娶", "", "猪(丁亥) 煞东", "丙午年 辛丑月 癸巳日",
         "农历腊月初七 星期四 玉堂(黄道)"},
    });
}

}  // namespace jx::test
