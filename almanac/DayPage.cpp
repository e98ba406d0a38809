/*
 * Builds one day's almanac page from a date and a reader of the stored fields, and lets callers
 * adjust it afterwards. BuildDayPage reads the stored texts through the reader. Every other field
 * comes from the date: its day cycle, its solar month, its mansion, its nine star and its lunar
 * date. SetFuSchool swaps in 福神 by another school, and SetHourTexts fills one hour's stored 宜 and
 * 忌. HourCells and PageHeading turn the page's parts into text for tables and headings.
 * PageFieldOf finds a printed field by its key in kPageFields.
 */
#include "almanac/DayPage.h"

#include <stdexcept>

#include "almanac/Activities.h"
#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "almanac/FindInput.h"
#include "almanac/Mansions.h"
#include "almanac/NineStars.h"
#include "almanac/SeasonMarks.h"
#include "almanac/SolarTermDays.h"
#include "calendar/CycleNames.h"
#include "calendar/DateCn.h"
#include "calendar/SolarTermMoments.h"

namespace jx::almanac {

namespace {

using namespace std::chrono;

std::string GregorianText(const year_month_day& date) {
    // c_encoding counts from Sunday = 0 to Saturday = 6, which is the index into kWeekdayNames;
    // 2010-05-01 gives 6, so the text ends in 星期六.
    const unsigned weekday = std::chrono::weekday{sys_days{date}}.c_encoding();  // 0 = Sunday
    return IsoDateText(date) + " " + std::string(kWeekdayNames[weekday]);
}

// The term with its moment on its day, else how far off the next one is and
// its moment. The day is the calendar's; where a term begins within minutes
// of midnight on the neighbouring day, the moment says so as it is.
std::string SolarTermText(const year_month_day& date) {
    const sys_days day{date};
    const auto moment = [](const TermDay& term) {
        return MonthDayMinuteText(SolarTermMoment(term.year, term.term));
    };
    const auto now = TermOnOrBefore(day);
    // The latest term on or before the day counts only if it falls on the day itself; on any other
    // day the text counts forward to the next term.
    if (now && now->day == day) return SolarTermName(now->term) + " " + moment(*now);
    const auto next = TermAfter(day);
    // With no later term known, the field stays empty.
    if (!next) return {};
    return "距" + SolarTermName(next->term) + "还有" + std::to_string((next->day - day).count()) +
           "天（" + moment(*next) + "）";
}

std::string ZhiShenText(int index) {
    return std::string(ZhiShenName(index)) + (IsHuangDao(index) ? "(黄道)" : "(黑道)");
}

}  // namespace

const PageField& PageFieldOf(std::string_view key) {
    // A linear search over the 25 entries, where the first entry with an equal key wins.
    for (const PageField& field : kPageFields)
        if (field.key == key) return field;
    throw std::out_of_range("no page field " + std::string(key));
}

DayPage BuildDayPage(const year_month_day& date, const DayFieldReader& field, FuSchool school) {
    DayPage page;
    page.date = date;
    const int dayCycle = DayCycle(date);
    const SolarMonth month = SolarMonthOf(date);

    page.gregorian = GregorianText(date);
    page.lunar = LunarDateText(date);
    // The reads run in the order the header promises: suici, tszf, cong, pzbj, jsyq, yi, xsyq, ji.
    // A reader that throws stops the build, and no part-built page is returned.
    page.ganZhi = field("suici");
    // The animal follows the lunar year of the date, not the Gregorian year.
    page.animal = std::string(AnimalName(YearCycle(LunarYear(date))));
    page.solarTerm = SolarTermText(date);
    page.taiShen = field("tszf");
    page.chongSha = field("cong");
    page.pengZu = field("pzbj");
    page.jiShen = field("jsyq");
    page.yi = field("yi");
    // Only the note is set; the contradictory list itself is kept unchanged in page.yi.
    if (YiContradictsItself(page.yi)) page.yiNote = kYiContradiction;
    page.xiongSha = field("xsyq");
    page.ji = field("ji");

    // 值神 and 建除 both come from the month's branch and the day's branch; the same 值神 index also
    // sets the huangDao flag.
    const int zhiShen = ZhiShenIndex(month.branch, BranchOf(dayCycle));
    page.zhiShen = ZhiShenText(zhiShen);
    page.huangDao = IsHuangDao(zhiShen);
    page.jianChu = std::string(JianChuName(JianChuIndex(month.branch, BranchOf(dayCycle))));
    const int mansion = MansionOf(date);
    page.mansion = MansionText(mansion);
    page.mansionLucky = kMansions[static_cast<std::size_t>(mansion)].lucky;
    page.nineStar = std::string(NineStarName(DayNineStar(date)));
    page.naYin = std::string(NaYin(dayCycle));

    const GodDirections gods = GodDirectionsOf(StemOf(dayCycle), school);
    page.xiShen = std::string(gods.xi);
    page.caiShen = std::string(gods.cai);
    page.fuShen = std::string(gods.fu);
    page.yangGui = std::string(gods.yangGui);
    page.yinGui = std::string(gods.yinGui);

    page.moonPhase = std::string(MoonPhase(LunarDayOfValue(LunarDate(date))));
    const Pentad pentad = PentadOf(date);
    page.pentad = std::string(pentad.name);
    // A pentad with term 0 has no place, so pentadPlace stays empty and the view appends no
    // bracket.
    if (pentad.term != 0)
        page.pentadPlace = SolarTermName(pentad.term) + std::string(PentadOrdinal(pentad.index));
    page.fuShuJiu = FuShuJiu(date);

    const auto hours = DoubleHoursOf(dayCycle);
    // Only the computed DoubleHour part is filled here; each hour's yi and ji stay empty until
    // SetHourTexts is called for that branch.
    for (std::size_t i = 0; i < hours.size(); ++i) page.hours[i].hour = hours[i];
    return page;
}

void SetFuSchool(DayPage& page, FuSchool school) {
    // Only fuShen changes; the other god directions keep the school the page was built with.
    page.fuShen = std::string(GodDirectionsOf(StemOf(DayCycle(page.date)), school).fu);
}

void SetHourTexts(DayPage& page, int branch, std::string yi, std::string ji) {
    // A branch outside 0..11 is ignored without an error.
    if (branch < 0 || branch > 11) return;
    PageHour& hour = page.hours[static_cast<std::size_t>(branch)];
    hour.yi = std::move(yi);
    hour.ji = std::move(ji);
}

std::array<std::string, 10> HourCells(const PageHour& hour) {
    const DoubleHour& h = hour.hour;
    // The branch gives the name, the clock span and the 煞 direction; the hour's cycle gives its 干支
    // and its clash.
    return {std::string(DoubleHourName(h.branch)),
            std::string(DoubleHourClock(h.branch)),
            CycleName(h.cycle),
            std::string(ZhiShenName(h.god)),
            h.huangDao ? "黄道" : "黑道",
            h.huangDao ? "吉" : "凶",
            ClashText(h.cycle),
            std::string(ShaDirection(h.branch)),
            hour.yi,
            hour.ji};
}

std::string PageHeading(const year_month_day& date) {
    // No zero padding is added, so 2010-05-01 becomes "2010年5月1日".
    return std::to_string(static_cast<int>(date.year())) + "年" +
           std::to_string(static_cast<unsigned>(date.month())) + "月" +
           std::to_string(static_cast<unsigned>(date.day())) + "日";
}

}  // namespace jx::almanac
