#pragma once
// What the day view shows of one almanac row, without window or database.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jx {

// One labelled result line and the column it shows.
struct DayReportLine {
    std::string_view label;
    std::string_view column;
};

// The labelled lines of the result, in order; an empty line follows each but the last.
inline constexpr std::array<DayReportLine, 9> kDayReportLines{{
    {"岁次:", "suici"},
    {"每日胎神占方:", "tszf"},
    {"五行:", "wuhang"},
    {"冲:", "cong"},
    {"彭祖百忌:", "pzbj"},
    {"吉神宜趋:", "jsyq"},
    {"宜:", "yi"},
    {"凶神宜忌:", "xsyq"},
    {"忌:", "ji"},
}};

inline constexpr std::string_view kHoursHeading = "本日吉时如下:";

// Reads one field of the day's row by column name, trimmed; a reading may
// throw (a result without that column).
using DayFieldReader = std::function<std::string(std::string_view column)>;
using DayLineSink = std::function<void(std::string line)>;

// Date text, two blanks, nn.
std::string DayOverview(std::string_view dateText, std::string_view nn);

// Adds the labelled lines, an empty line between each two, reading each field
// as its line is added: when a reading fails, the lines before it are already
// added.
void AddDayLines(const DayFieldReader& field, const DayLineSink& add);
// Adds an empty line, the hours heading and the hours, in that order.
void AddHourLines(const DayFieldReader& field, const DayLineSink& add);

struct DayReport {
    std::string overview;            // date text, two blanks, nn
    std::vector<std::string> lines;  // 17 lines, or 20 with the hours
};

DayReport BuildDayReport(std::string_view dateText, const DayFieldReader& field, bool includeHours);

// The 34 lines of the glossary below the result.
extern const std::array<std::string_view, 34> kGlossaryLines;

}  // namespace jx
