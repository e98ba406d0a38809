#include <exception>

#include "almanac/DayReport.h"
#include "cli/CliCommand.h"
#include "common/ConnectionStrings.h"
#include "common/DateSelection.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"

namespace jx::cli {

// day [YEAR MONTH DAY] [--no-hours]: the almanac of a day as the day view shows it.
int RunDay(const Arguments& args, Context& context) {
    bool includeHours = true;
    Arguments date;
    for (const std::string& arg : args) {
        if (arg == "--no-hours")
            includeHours = false;
        else
            date.push_back(arg);
    }
    if (date.empty()) {
        date = {YearText(context.today), MonthText(context.today), DayText(context.today)};
    } else if (date.size() != 3) {
        context.err << "用法: jixing-cli day [年 月 日] [--no-hours]\n";
        return kExitBadInput;
    }
    const DateCheck check = CheckDateSelection(date[0], date[1], date[2]);
    if (!check.selection) {
        context.err << check.message << "\n";
        return kExitBadInput;
    }
    const std::string& dateText = check.selection->dateText;
    try {
        Query query;
        query.setConnectionString(MakeConnectionString(context.dataFolder, "SanBirth.dll"));
        OpenDay(query, dateText);
        if (query.isEmpty()) {
            context.err << "黄历中没有 " << dateText << " 这一天的记录\n";
            return kExitNotFound;
        }
        const DayFieldReader field = [&query](std::string_view column) {
            return Trim(query.field(column));
        };
        // Lines go out as they are read, as the window shows them.
        const DayLineSink print = [&context](std::string line) { context.out << line << "\n"; };
        print(DayOverview(dateText, field("nn")));
        AddDayLines(field, print);
        if (includeHours) {
            try {
                AddHourLines(field, print);
            } catch (const DatabaseError&) {
                // As in the window, a file without hours still gives the day.
            }
        }
        return kExitOk;
    } catch (const std::exception& error) {
        context.err << WithFullStop(error.what()) << "\n";
        return kExitDataError;
    }
}

}  // namespace jx::cli
