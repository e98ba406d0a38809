// The lunar conversion and the names of a date for any integers: inside
// 1901–2050 a lunar month 1–12 and day 1–30 with their names; outside, or for
// an impossible date, 0 and empty names. Nothing reads outside its tables.
#include <cstring>

#include "calendar/DateCn.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jx;
    if (size < 8) return 0;
    std::int16_t yearValue = 0;
    std::memcpy(&yearValue, data, sizeof yearValue);
    const unsigned monthValue = data[2];
    const unsigned dayValue = data[3];
    int term = 0;
    std::memcpy(&term, data + 4, sizeof term);
    const Date date{std::chrono::year{yearValue}, std::chrono::month{monthValue},
                    std::chrono::day{dayValue}};

    const int lunar = LunarDate(date);
    const bool inTables = date.ok() && yearValue >= kFirstLunarYear && yearValue <= kLastLunarYear;
    if (inTables) {
        FUZZ_CHECK(LunarMonthOfValue(lunar) >= 1 && LunarMonthOfValue(lunar) <= 12);
        FUZZ_CHECK(LunarDayOfValue(lunar) >= 1 && LunarDayOfValue(lunar) <= 30);
        FUZZ_CHECK(!LunarMonthName(date).empty() && !LunarDayName(date).empty());
        FUZZ_CHECK(LunarYear(date) == yearValue || LunarYear(date) == yearValue - 1);
        FUZZ_CHECK(DayOfYear(date) >= 1 && DayOfYear(date) <= 366);
    } else {
        FUZZ_CHECK(lunar == 0);
        FUZZ_CHECK(LunarMonthName(date).empty() && LunarDayName(date).empty());
        FUZZ_CHECK(LunarFestival(date).empty());
    }
    const std::string animal = ZodiacAnimal(date);
    FUZZ_CHECK(animal.empty() || animal.size() == 6);  // two characters of three bytes
    SolarTerm(date);
    GregorianFestival(static_cast<int>(dayValue), date);
    Constellation(date);
    ConstellationOfDay(term, date);
    const int index = SolarTermIndex(yearValue, static_cast<int>(monthValue), term);
    FUZZ_CHECK(index >= 0 && index <= 24);
    const int termDay = SolarTermDay(yearValue, term);
    FUZZ_CHECK(termDay >= 0 && termDay <= 31);
    FUZZ_CHECK(SolarTermName(term).empty() == (term < 1 || term > 24));
    return 0;
}
