#pragma once
// What a user gives the day finder besides the activity: the range of dates
// and the people's zodiac animals, read from text or from dates.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace jx::almanac {

using Date = std::chrono::year_month_day;

// The days the almanac file holds.
inline constexpr Date kFirstFindDay{std::chrono::year{1901}, std::chrono::January,
                                    std::chrono::day{1}};
inline constexpr Date kLastFindDay{std::chrono::year{2050}, std::chrono::December,
                                   std::chrono::day{31}};

struct DateRange {
    Date from;  // inclusive
    Date to;    // inclusive
    bool operator==(const DateRange&) const = default;
};

struct RangeCheck {
    std::optional<DateRange> range;
    std::string message;  // set when range is empty
};

// A range must lie within kFirstFindDay..kLastFindDay and not end before it
// starts.
RangeCheck CheckDateRange(Date from, Date to);
// The same for two typed texts (see ParseTypedDate in common/DateSelection.h).
RangeCheck ParseDateRange(std::string_view fromText, std::string_view toText);

// "2027-01-05".
std::string IsoDateText(Date date);

// The quick choices of the finder, all ahead of today: a day is chosen for
// what is still to come (a past day is typed). Each is cut to the file's days.
enum class QuickRange {
    ThisMonth,    // 本月: today to the last day of its month
    NextMonth,    // 下月
    ThreeMonths,  // 三个月内: today to the same day three months on
    ThisYear,     // 今年: today to 31 December
};
DateRange QuickRangeOf(QuickRange choice, Date today);
// Where a search starts when nothing else is chosen: the next three months.
inline DateRange DefaultRange(Date today) { return QuickRangeOf(QuickRange::ThreeMonths, today); }
// From a given day, three months on, cut to the file's days.
DateRange ThreeMonthsFrom(Date from);

// A zodiac animal as typed: "猪", "亥猪" or "属猪"; the branch (子 = 0) or
// nullopt.
std::optional<int> ParseAnimal(std::string_view text);
// A person as 择日 reads a birth, as a 八字 does: the animal is the branch of
// the year pillar, whose year begins at 立春, not at 正月初一.
struct BirthPerson {
    int animal = 0;     // 子 = 0
    int dayPillar = 0;  // the day's 干支, [0, 59]; a birth at 23:00–23:59 takes
                        // the next day's, as the program's 八字 does by default
};

// The person of a birth on `birth` at `time` (nullopt when not known): by the
// moment of 立春 when the time is known, else by the day of 立春. nullopt
// outside 1901–2050 and on the day of 立春 without a time, which the animal
// depends on.
std::optional<BirthPerson> PersonOfBirth(Date birth, std::optional<std::chrono::minutes> time);

struct PersonCheck {
    std::optional<BirthPerson> person;
    std::string message;     // set when person is empty
    bool needsTime = false;  // a birth on the day of 立春 without its time
    // When the 立春 year's animal is not the lunar year's: "1988-02-10 在立春
    // 之后、春节之前：按立春换年属龙（按农历年属兔）".
    std::string note = {};
};
// A birth date typed as ParseTypedDate reads it and a time of day as
// ParseClockTime reads it, or no time (an empty or blank text). Messages:
// "出生日期无效：…（应为 YYYY-MM-DD）", "出生日期只能在 1901-01-01 至
// 2050-12-31 之间：…", "出生时间无效：…（应为 HH:MM，如 08:30）", and on the
// day of 立春 without a time "1988-02-04 是立春，22:42:49 交节：此前出生属
// 兔，此后属龙；请给出出生时间".
PersonCheck PersonOfTypedBirth(std::string_view date, std::string_view time);
// The same from one text: the date alone, or the date and the time joined by
// "T" or a blank ("1988-02-04T22:50").
PersonCheck PersonOfBirthText(std::string_view text);

}  // namespace jx::almanac
