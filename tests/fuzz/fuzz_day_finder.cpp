// The day finder's reading of what a user types: the activity, the range of
// dates, a zodiac animal and a birth as `--born` takes it (one per line of the
// input). An activity is one or two almanac terms or a message; a range lies
// within 1901–2050, ends no earlier than it starts and reaches SQL as two bound
// YYYY-MM-DD texts; a birth is a person or a message, and only the day of 立春
// asks for the time.
#include "almanac/Activities.h"
#include "almanac/DayFinder.h"
#include "almanac/FindInput.h"
#include "common/Text.h"
#include "platform/store/Lookups.h"
#include "platform/store/SqlDialect.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jx;
    using namespace jx::almanac;
    const auto fields = fuzz::Fields(fuzz::Text(data, size), 5);

    const ActivityChoice activity = ParseActivity(fields[0]);
    FUZZ_CHECK(activity.text == Trim(fields[0]));
    FUZZ_CHECK(activity.terms.empty() != activity.message.empty());
    FUZZ_CHECK(activity.terms.size() <= 2);
    for (const std::string& term : activity.terms) FUZZ_CHECK(IsActivityTerm(term));

    const RangeCheck check = ParseDateRange(fields[1], fields[2]);
    FUZZ_CHECK(check.range.has_value() == check.message.empty());
    if (check.range) {
        const DateRange& range = *check.range;
        FUZZ_CHECK(range.from.ok() && range.to.ok());
        FUZZ_CHECK(kFirstFindDay <= range.from && range.from <= range.to &&
                   range.to <= kLastFindDay);
        const std::string from = IsoDateText(range.from);
        const std::string to = IsoDateText(range.to);
        FUZZ_CHECK(ParseDateRange(from, to).range == check.range);
        const TranslatedStatement statement =
            TranslateStatement(DayRangeQueryText(kFinderColumns, from, to));
        FUZZ_CHECK(statement.values == (std::vector<std::string>{from, to}));
    }

    const std::optional<int> animal = ParseAnimal(fields[3]);
    FUZZ_CHECK(!animal || (*animal >= 0 && *animal < 12));

    const PersonCheck birth = PersonOfBirthText(fields[4]);
    FUZZ_CHECK(birth.person.has_value() == birth.message.empty());
    FUZZ_CHECK(!birth.needsTime ||
               (!birth.person && birth.message.find("立春") != std::string::npos));
    if (birth.person) {
        FUZZ_CHECK(birth.person->animal >= 0 && birth.person->animal < 12);
        FUZZ_CHECK(birth.person->dayPillar >= 0 && birth.person->dayPillar < 60);
    }
    return 0;
}
