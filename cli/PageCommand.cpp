// jixing-cli page and hours: a day's almanac page as "key<TAB>value" lines, and
// its twelve double-hours as tab-separated lines.
#include <chrono>
#include <exception>
#include <optional>

#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "almanac/DayPage.h"
#include "cli/CliCommand.h"
#include "common/ConnectionStrings.h"
#include "common/DateSelection.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"

namespace jx::cli {

namespace {

using almanac::DayPage;
using almanac::FuSchool;

struct PageRequest {
    std::chrono::year_month_day date;
    std::string dateText;
    FuSchool school = almanac::kDefaultFuSchool;
};

// Reads [YEAR MONTH DAY] and, when `withSchool`, [--fu-school 1|2]; nullopt
// with the message on err when they cannot be used.
std::optional<PageRequest> ReadRequest(const Arguments& args, bool withSchool, const char* usage,
                                       Context& context) {
    PageRequest request;
    Arguments date;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (withSchool && (arg == "--fu-school" || arg.starts_with("--fu-school="))) {
            const std::string value =
                arg.size() > 11 ? arg.substr(12) : (i + 1 < args.size() ? args[++i] : "");
            if (value != "1" && value != "2") {
                context.err << "福神的流派只能是 1 或 2: " << value << "\n";
                return std::nullopt;
            }
            request.school = value == "1" ? FuSchool::First : FuSchool::Second;
        } else if (arg.starts_with("--")) {
            context.err << "未知选项：" << arg << "\n" << usage;
            return std::nullopt;
        } else {
            date.push_back(arg);
        }
    }
    if (date.empty()) {
        date = {YearText(context.today), MonthText(context.today), DayText(context.today)};
    } else if (date.size() != 3) {
        context.err << usage;
        return std::nullopt;
    }
    const DateCheck check = CheckDateSelection(date[0], date[1], date[2]);
    const auto parsed = check.selection ? ParseDateText(check.selection->dateText) : std::nullopt;
    if (!parsed) {
        context.err << (check.selection ? "请选择有效的日期!" : check.message) << "\n";
        return std::nullopt;
    }
    if (!InCalendarYears(static_cast<int>(parsed->year()), context)) return std::nullopt;
    request.date = *parsed;
    request.dateText = check.selection->dateText;
    return request;
}

// Runs `print` on the day's page read from SanBirth.dll; the exit code.
template <class Print>
int WithPage(const PageRequest& request, Context& context, bool withHours, Print print) {
    try {
        const std::string connection = MakeConnectionString(context.dataFolder, "SanBirth.dll");
        Query query;
        query.setConnectionString(connection);
        OpenDay(query, request.dateText);
        if (query.isEmpty()) {
            context.err << "黄历中没有 " << request.dateText << " 这一天的记录\n";
            return kExitNotFound;
        }
        DayPage page = almanac::BuildDayPage(
            request.date, [&query](std::string_view column) { return Trim(query.field(column)); },
            request.school);
        if (withHours) {
            const std::string dayName = almanac::CycleName(almanac::DayCycle(request.date));
            Query hours;
            hours.setConnectionString(connection);
            const auto rows = LookUpHours(hours, dayName);
            if (rows.size() != 12) throw DatabaseError("数据文件中" + dayName + "日的时辰宜忌不全");
            for (const HourRow& row : rows) almanac::SetHourTexts(page, row.branch, row.yi, row.ji);
        }
        print(page);
        return kExitOk;
    } catch (const std::exception& error) {
        context.err << WithFullStop(error.what()) << "\n";
        return kExitDataError;
    }
}

constexpr const char* kPageUsage = "用法: jixing-cli page [年 月 日] [--fu-school 1|2]\n";
constexpr const char* kHoursUsage = "用法: jixing-cli hours [年 月 日]\n";

}  // namespace

// page [YEAR MONTH DAY] [--fu-school 1|2]: the day's page, one "key<TAB>value" line per field.
// A note on the page goes to standard error: the lines keep their keys.
int RunPage(const Arguments& args, Context& context) {
    const auto request = ReadRequest(args, true, kPageUsage, context);
    if (!request) return kExitBadInput;
    return WithPage(*request, context, false, [&context](const DayPage& page) {
        for (const almanac::PageField& field : almanac::kPageFields)
            context.out << field.key << '\t' << page.*field.value << '\n';
        if (!page.yiNote.empty()) context.err << page.yiNote << '\n';
    });
}

// hours [YEAR MONTH DAY]: the twelve double-hours, 子 to 亥, one tab-separated line each.
int RunHours(const Arguments& args, Context& context) {
    const auto request = ReadRequest(args, false, kHoursUsage, context);
    if (!request) return kExitBadInput;
    return WithPage(*request, context, true, [&context](const DayPage& page) {
        for (const almanac::PageHour& hour : page.hours) {
            const auto cells = almanac::HourCells(hour);
            for (std::size_t i = 0; i < cells.size(); ++i)
                context.out << (i > 0 ? "\t" : "") << cells[i];
            context.out << '\n';
        }
    });
}

}  // namespace jx::cli
