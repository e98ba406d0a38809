#pragma once
// Stable, readable names for parameterised cases ("Y2008M02D07",
// "lunar_2008_2_7"), so that a failing case names its input and ctest -R can
// select it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace jx::test {

inline std::string DateCaseName(const std::chrono::year_month_day& date) {
    char name[32];
    std::snprintf(name, sizeof name, "Y%04dM%02uD%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return name;
}

// Letters and digits as they are; any other byte as "x" and its hex value.
inline std::string TextCaseName(std::string_view text) {
    if (text.empty()) return "empty";
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z')) {
            name += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", byte);
            name += hex;
        }
    }
    return name;
}

inline std::string ArgumentsCaseName(const std::vector<std::string>& arguments) {
    std::string name;
    for (const std::string& argument : arguments)
        name += (name.empty() ? "" : "_") + TextCaseName(argument);
    return name;
}

// For cases with a `date` member.
struct ByDate {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return DateCaseName(info.param.date);
    }
};

}  // namespace jx::test
