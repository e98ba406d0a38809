#pragma once
// The finder's result as text: table cells, tab-separated lines, CSV, an
// iCalendar file and the printed report. Shared by the window and the
// terminal tool.
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "almanac/DayFinder.h"

namespace jx::almanac {

// The columns of the result table, of the CSV header and of the printed report.
// The reasons come before the long list of hours.
inline constexpr std::array<std::string_view, 9> kFoundDayColumns = {
    "日期", "星期", "农历", "干支", "建除", "值神", "冲煞", "理由", "吉时"};

// The cells of a day, in the order of kFoundDayColumns.
std::array<std::string, 9> FoundDayCells(const FoundDay& day);

// One line per day, ending in "\n": date, weekday, lunar date, 干支, 建除,
// 值神 with (黄道)/(黑道), cong and the reasons, separated by tabs.
std::string FoundDaysTsv(const FindResult& result);

// A text of a file as it is to be written: the Simplified texts in the script
// in use. Empty keeps them as they are.
using TextInScript = std::function<std::string(std::string_view)>;

// The byte-order mark that tells spreadsheets a CSV file is UTF-8: without
// it, Excel on a Chinese system reads the file as GBK.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// UTF-8 CSV (RFC 4180) after kUtf8Bom: the header row, then one row per day;
// CR LF line ends, a field with a comma, a quote or a line break in double
// quotes. The header and the cells through inScript, before they are quoted.
std::string FoundDaysCsv(const FindResult& result, const TextInScript& inScript = {});

// An event's title: the activity searched and the term the day suits,
// "搬家 · 宜移徙", or "宜嫁娶" when the activity is the term.
std::string EventTitle(std::string_view activity, std::string_view term);

// An iCalendar file (RFC 5545): one all-day event per day, titled by
// EventTitle, the reasons, the lunar date, 干支, 值神, 冲煞 and 吉时 in its
// description; `stamp` is the moment of export (DTSTAMP). CR LF line ends,
// lines folded at 75 octets, text escaped. The title and the description go
// through inScript before they are escaped and folded, so that a fold never
// parts the words a conversion reads together; the UID stays the same in
// every script, so that a calendar sees a day exported again as the same.
std::string FoundDaysICalendar(const FindResult& result, std::string_view activity,
                               std::chrono::sys_seconds stamp, const TextInScript& inScript = {});

// What "打印" prints: the summary, an empty line, the column heads and a line
// per day.
std::string FoundDaysReport(const std::string& summary, const FindResult& result);

// RFC 5545 text escaping: backslash, semicolon, comma and line breaks.
std::string EscapeICalendarText(std::string_view text);
// Folds a content line (without its line end) into lines of at most 75
// octets, never inside a UTF-8 character; each joined by CR LF and a blank.
std::string FoldICalendarLine(std::string_view line);

}  // namespace jx::almanac
