#include "almanac/FindInput.h"

#include <algorithm>

#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "calendar/CycleNames.h"
#include "calendar/DateCn.h"
#include "calendar/SolarTermMoments.h"
#include "common/ClockTime.h"
#include "common/DateSelection.h"
#include "common/Text.h"

namespace jx::almanac {

namespace {

using namespace std::chrono;

constexpr int kLiChunTerm = 3;  // 立春, numbered as SolarTermIndex numbers it

constexpr std::string_view kOutsideMessage = "只能查询 1901-01-01 至 2050-12-31 之间的日期";

Date Clamp(Date date) {
    const sys_days day{date};
    return Date{std::clamp(day, sys_days{kFirstFindDay}, sys_days{kLastFindDay})};
}

// The same day `count` months on; the month's last day when it has no such day.
Date MonthsOn(Date date, int count) {
    const year_month target = year_month{date.year(), date.month()} + months{count};
    const Date same{target.year(), target.month(), date.day()};
    return same.ok() ? same : Date{target.year() / target.month() / last};
}

bool Inside(Date date) {
    return sys_days{date} >= sys_days{kFirstFindDay} && sys_days{date} <= sys_days{kLastFindDay};
}

}  // namespace

RangeCheck CheckDateRange(Date from, Date to) {
    if (!from.ok() || !to.ok()) return {std::nullopt, "请输入有效的日期"};
    if (!Inside(from) || !Inside(to)) return {std::nullopt, std::string(kOutsideMessage)};
    if (sys_days{to} < sys_days{from})
        return {std::nullopt, "结束日期 " + IsoDateText(to) + " 早于起始日期 " + IsoDateText(from)};
    return {DateRange{from, to}, {}};
}

RangeCheck ParseDateRange(std::string_view fromText, std::string_view toText) {
    const std::string fromTrimmed = Trim(fromText);
    const std::string toTrimmed = Trim(toText);
    const auto from = ParseTypedDate(fromTrimmed);
    if (!from)
        return {std::nullopt,
                "起始日期无效：" + fromTrimmed + "（应为 YYYY-MM-DD，如 2027-01-01）"};
    const auto to = ParseTypedDate(toTrimmed);
    if (!to)
        return {std::nullopt, "结束日期无效：" + toTrimmed + "（应为 YYYY-MM-DD，如 2027-03-31）"};
    return CheckDateRange(*from, *to);
}

std::string IsoDateText(Date date) {
    return YearText(date) + "-" + MonthText(date) + "-" + DayText(date);
}

DateRange QuickRangeOf(QuickRange choice, Date today) {
    const year_month month{today.year(), today.month()};
    DateRange range;
    switch (choice) {
        case QuickRange::ThisMonth:
            range = {today, Date{month / last}};
            break;
        case QuickRange::NextMonth: {
            const year_month next = month + months{1};
            range = {Date{next / 1}, Date{next / last}};
            break;
        }
        case QuickRange::ThreeMonths:
            range = {today, MonthsOn(today, 3)};
            break;
        case QuickRange::ThisYear:
            range = {today, Date{today.year() / December / 31}};
            break;
    }
    return {Clamp(range.from), Clamp(range.to)};
}

DateRange ThreeMonthsFrom(Date from) { return {Clamp(from), Clamp(MonthsOn(from, 3))}; }

std::optional<int> ParseAnimal(std::string_view text) {
    std::string name = Trim(text);
    constexpr std::string_view kBelongsTo = "属";
    if (name.starts_with(kBelongsTo)) name.erase(0, kBelongsTo.size());
    for (int branch = 0; branch < 12; ++branch) {
        const std::string_view animal = kAnimalNames[static_cast<std::size_t>(branch)];
        if (name == animal || name == std::string(BranchName(branch)) + std::string(animal))
            return branch;
    }
    return std::nullopt;
}

std::optional<BirthPerson> PersonOfBirth(Date birth, std::optional<minutes> time) {
    if (!birth.ok() || !Inside(birth)) return std::nullopt;
    const std::optional<int> year =
        time ? SolarYearAt(BeijingTime{local_days{birth}} + *time) : SolarYearOfDay(birth);
    if (!year) return std::nullopt;
    const bool lateZi = time && *time >= hours{23};
    return BirthPerson{BranchOf(YearCycle(*year)),
                       DayCycle(Date{sys_days{birth} + days{lateZi ? 1 : 0}})};
}

PersonCheck PersonOfTypedBirth(std::string_view dateText, std::string_view timeText) {
    const std::string date = Trim(dateText);
    const std::string time = Trim(timeText);
    const auto birth = ParseTypedDate(date);
    if (!birth) return {std::nullopt, "出生日期无效：" + date + "（应为 YYYY-MM-DD）"};
    if (!Inside(*birth))
        return {std::nullopt, "出生日期只能在 1901-01-01 至 2050-12-31 之间：" + date};
    std::optional<minutes> clock;
    if (!time.empty()) {
        clock = ParseClockTime(time);
        if (!clock) return {std::nullopt, "出生时间无效：" + time + "（应为 HH:MM，如 08:30）"};
    }
    PersonCheck check;
    check.person = PersonOfBirth(*birth, clock);
    const int year = static_cast<int>(birth->year());
    const auto animalOf = [](int solarYear) {
        return std::string(AnimalName(BranchOf(YearCycle(solarYear))));
    };
    if (!check.person) {
        // Only the day of 立春 leaves the animal open. The moment to the
        // second: a birth in its minute may fall on either side.
        const std::string moment = MomentText(SolarTermMoment(year, kLiChunTerm));
        check.message = IsoDateText(*birth) + " 是立春，" + moment.substr(moment.find(' ') + 1) +
                        " 交节：此前出生属" + animalOf(year - 1) + "，此后属" + animalOf(year) +
                        "；请给出出生时间";
        check.needsTime = true;
        return check;
    }
    const int lunarYear = LunarYear(*birth);
    if (BranchOf(YearCycle(lunarYear)) != check.person->animal) {
        check.note = IsoDateText(*birth) +
                     (lunarYear == year ? " 在春节之后、立春之前" : " 在立春之后、春节之前") +
                     "：按立春换年属" + std::string(AnimalName(check.person->animal)) +
                     "（按农历年属" + animalOf(lunarYear) + "）";
    }
    return check;
}

PersonCheck PersonOfBirthText(std::string_view text) {
    const std::string trimmed = Trim(text);
    const std::size_t split = trimmed.find_first_of("Tt ");
    if (split == std::string::npos) return PersonOfTypedBirth(trimmed, {});
    return PersonOfTypedBirth(std::string_view(trimmed).substr(0, split),
                              std::string_view(trimmed).substr(split + 1));
}

}  // namespace jx::almanac
