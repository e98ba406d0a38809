#pragma once
// Runs the terminal tool in a test, on its own streams, as `jixing-cli` would
// with that data folder and that day as today.
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace jx::test {

struct CliOutcome {
    int code;
    std::string out, err;
};

inline CliOutcome RunCli(const cli::Arguments& args, const std::string& dataFolder,
                         std::chrono::year_month_day today = std::chrono::year{2010} /
                                                             std::chrono::May / 1) {
    std::ostringstream out, err;
    cli::Context context{dataFolder, today, out, err};
    const int code = cli::Run(args, context);
    return {code, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace jx::test
