// The date check of the three date lists, and the way an accepted date reaches
// the almanac's statement: as one bound YYYY-MM-DD naming the same day.
#include <algorithm>
#include <array>

#include "common/DateSelection.h"
#include "platform/store/Lookups.h"
#include "platform/store/SqlDialect.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool IsStoredDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jx;
    const std::string_view input = fuzz::Text(data, size);
    if (const auto date = ParseDateText(input)) {
        FUZZ_CHECK(date->ok());
        FUZZ_CHECK(static_cast<int>(date->year()) >= 1 && static_cast<int>(date->year()) <= 9999);
    }

    const auto fields = fuzz::Fields(input, 3);
    const DateCheck check = CheckDateSelection(fields[0], fields[1], fields[2]);
    if (!check.selection) {
        constexpr std::array<std::string_view, 4> kMessages = {"请选择年!", "请选择月!",
                                                               "请选择日!", "请选择有效的日期!"};
        FUZZ_CHECK(std::find(kMessages.begin(), kMessages.end(), check.message) != kMessages.end());
        return 0;
    }
    const std::string& dateText = check.selection->dateText;
    const auto date = ParseDateText(dateText);
    FUZZ_CHECK(date.has_value());
    const TranslatedStatement statement = TranslateStatement(DayQueryText(dateText));
    FUZZ_CHECK(statement.sql == "Select * from huangdao where gn = ? LIMIT 1");
    FUZZ_CHECK(statement.values.size() == 1);
    FUZZ_CHECK(IsStoredDate(statement.values[0]));
    FUZZ_CHECK(ParseDateText(statement.values[0]) == date);
    return 0;
}
