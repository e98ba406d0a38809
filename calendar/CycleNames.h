#pragma once
// The names the calendar and the almanac share: stems, branches, the animals
// of the branches, the lunar month numerals and the weekdays.
#include <array>
#include <string_view>

namespace jx {

// 十天干, 甲 = 0.
inline constexpr std::array<std::string_view, 10> kStemNames = {"甲", "乙", "丙", "丁", "戊",
                                                                "己", "庚", "辛", "壬", "癸"};
// 十二地支, 子 = 0.
inline constexpr std::array<std::string_view, 12> kBranchNames = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
// 十二生肖, by branch: the order in which every list offers the animals.
inline constexpr std::array<std::string_view, 12> kAnimalNames = {
    "鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
// Lunar month numerals, month 1 (正) to 12 (腊).
inline constexpr std::array<std::string_view, 12> kLunarMonthNumerals = {
    "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
// Weekdays, Sunday = 0 (as std::chrono::weekday::c_encoding counts them).
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

}  // namespace jx
