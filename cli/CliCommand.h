#pragma once
// The terminal tool's commands. Each takes its arguments (without the command
// name) and returns the process exit code.
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/Script.h"

namespace jx::cli {

struct Context {
    std::string dataFolder;  // where the .dll data files are, with trailing "/"
    std::chrono::year_month_day today;
    std::ostream& out;
    std::ostream& err;
    // The script of the output when no --script is given: the locale's.
    Script script = Script::Simplified;
    // `out` before its conversion, for output that converts its own texts
    // (an iCalendar file folds its lines after converting); null when `out`
    // is not converted.
    std::ostream* unconverted = nullptr;
};

using Arguments = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;    // arguments, shown by --help
    const char* summary;  // one line, shown by --help
    int (*run)(const Arguments& args, Context& context);
    std::string (*details)() = nullptr;  // more lines for the command's own --help
};

// Exit codes shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitDataError = 3;

// A date given as year, month and day arguments, checked as the windows check
// a date selection; nullopt when it is not a valid date.
std::optional<std::chrono::year_month_day> DateArgument(const std::string& year,
                                                        const std::string& month,
                                                        const std::string& day);

// False, with a message on err, for a year outside the calendar's 1901–2050.
bool InCalendarYears(int year, Context& context);

// Columns a UTF-8 text takes in a terminal: a Chinese character takes two.
int DisplayWidth(std::string_view text);

// Every command the tool knows, in the order --help lists them.
const std::vector<Command>& Commands();

// Runs the tool on argv-style arguments (without the program name): an
// optional "--script hans|tw|hk", then a command. The output is written in the
// script; Chinese arguments are read in their Simplified form, whichever
// script they are typed in.
int Run(const Arguments& args, Context& context);

}  // namespace jx::cli
