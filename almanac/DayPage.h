#pragma once
// One day's almanac page: what the day view's page shows and `jixing-cli page`
// and `hours` print. The fields the data file holds (干支, 宜, 忌, 冲煞, 胎神,
// 彭祖, 吉神, 凶神, and each hour's 宜 and 忌) come from it as stored; the rest
// follows from the date.
#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "almanac/DayReport.h"
#include "almanac/DoubleHours.h"
#include "almanac/GodDirections.h"

namespace jx::almanac {

struct PageHour {
    DoubleHour hour;
    std::string yi;  // as stored; empty when the file holds no hours
    std::string ji;
};

struct DayPage {
    std::chrono::year_month_day date;
    std::string gregorian;  // 2010-05-01 星期六
    std::string lunar;      // 三月十八, 闰四月初一
    std::string ganZhi;     // 庚寅年 庚辰月 辛亥日 (岁次)
    std::string animal;     // 虎: the animal of the lunar year
    // The term and its moment on the term's day, "大雪 12月7日 11:52"; on
    // other days the days to the next and its moment, "距立夏还有4天（5月5日 20:26）".
    std::string solarTerm;
    std::string yi;
    std::string ji;
    std::string yiNote;    // kYiContradiction when yi names 诸事不宜 beside activities
    std::string chongSha;  // 蛇(乙巳) 煞西
    std::string zhiShen;   // 玉堂(黄道)
    std::string jianChu;   // 危
    std::string mansion;   // 女土蝠 凶
    std::string nineStar;  // 九紫火
    std::string taiShen;   // 房床门外西南
    std::string pengZu;
    std::string naYin;          // 钗钏金
    std::string jiShen;         // 吉神宜趋
    std::string xiongSha;       // 凶神宜忌
    std::string xiShen;         // 喜神: 西南
    std::string caiShen;        // 财神
    std::string fuShen;         // 福神, of the school asked for
    std::string yangGui;        // 阳贵神
    std::string yinGui;         // 阴贵神
    std::string moonPhase;      // 居待
    std::string pentad;         // 戴胜降于桑
    std::string pentadPlace;    // 谷雨三候
    std::string fuShuJiu;       // 初伏第3天, 一九第1天 or empty
    bool huangDao = false;      // the day's 值神 is 黄道
    bool mansionLucky = false;  // the day's mansion is 吉
    std::array<PageHour, 12> hours;
};

// What the page says under a 宜 list that names 诸事不宜 beside activities
// (see YiContradictsItself). The list stays as the table has it.
inline constexpr std::string_view kYiContradiction =
    "此日宜忌表自相矛盾：宜中既有“诸事不宜”，又列有具体事项；吉日查询不取此日。";

// One line of the page as `jixing-cli page` prints it, with the caption the
// window shows it under.
struct PageField {
    std::string_view key;
    std::string_view caption;
    std::string DayPage::*value;
};

// The page's fields in the order they are printed.
inline constexpr std::array<PageField, 25> kPageFields = {{
    {"公历", "公历", &DayPage::gregorian},
    {"农历", "农历", &DayPage::lunar},
    {"干支", "干支", &DayPage::ganZhi},
    {"生肖", "生肖", &DayPage::animal},
    {"节气", "节气", &DayPage::solarTerm},
    {"宜", "宜", &DayPage::yi},
    {"忌", "忌", &DayPage::ji},
    {"冲煞", "冲煞", &DayPage::chongSha},
    {"值神", "值神", &DayPage::zhiShen},
    {"建除", "建除", &DayPage::jianChu},
    {"二十八宿", "星宿", &DayPage::mansion},
    {"九星", "九星", &DayPage::nineStar},
    {"胎神", "胎神", &DayPage::taiShen},
    {"彭祖", "彭祖百忌", &DayPage::pengZu},
    {"纳音", "纳音", &DayPage::naYin},
    {"吉神", "吉神宜趋", &DayPage::jiShen},
    {"凶神", "凶神宜忌", &DayPage::xiongSha},
    {"喜神", "喜神", &DayPage::xiShen},
    {"财神", "财神", &DayPage::caiShen},
    {"福神", "福神", &DayPage::fuShen},
    {"阳贵神", "阳贵神", &DayPage::yangGui},
    {"阴贵神", "阴贵神", &DayPage::yinGui},
    {"月相", "月相", &DayPage::moonPhase},
    {"物候", "物候", &DayPage::pentad},
    {"三伏数九", "三伏数九", &DayPage::fuShuJiu},
}};

// The field of `key`; throws std::out_of_range for a key not in kPageFields.
const PageField& PageFieldOf(std::string_view key);

// The columns of the hour table, in the order `jixing-cli hours` prints them.
inline constexpr std::array<std::string_view, 10> kHourColumns = {
    "时辰", "时间", "干支", "值神", "黄黑", "吉凶", "冲", "煞", "宜", "忌"};

// The page of `date`, with the stored fields read through `field` from the
// day's row of huangdao (columns suici, tszf, cong, pzbj, jsyq, yi, xsyq, ji,
// each read once, in that order). A reading that throws ends the building.
DayPage BuildDayPage(const std::chrono::year_month_day& date, const DayFieldReader& field,
                     FuSchool school = kDefaultFuSchool);

// Shows 福神 by the other school.
void SetFuSchool(DayPage& page, FuSchool school);

// Gives hour `branch` (子 = 0) its stored 宜 and 忌.
void SetHourTexts(DayPage& page, int branch, std::string yi, std::string ji);

// The cells of one hour's row, in the order of kHourColumns: 子时,
// 23:00-00:59, 戊子, 白虎, 黑道, 凶, 马(壬午), 南, then 宜 and 忌.
std::array<std::string, 10> HourCells(const PageHour& hour);

// "2010年5月1日": the date as the page's heading writes it.
std::string PageHeading(const std::chrono::year_month_day& date);

}  // namespace jx::almanac
