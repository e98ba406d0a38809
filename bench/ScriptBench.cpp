// What the Traditional scripts cost once running: a day's page converted, a
// typed word read back, and the resident memory the conversion adds (the
// start-up in each script is timed by bench/startup.sh). Run on the offscreen
// platform:
//   QT_QPA_PLATFORM=offscreen build/bench/bin/ScriptBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "cli/CliCommand.h"
#include "common/ConnectionStrings.h"
#include "common/ScriptConversion.h"
#include "platform/ChineseDesktop.h"
#include "platform/ScriptChoice.h"

namespace {

std::string DataFolder() {
    const char* folder = std::getenv("JX_DATA_DIR");
    return folder != nullptr && *folder != '\0' ? std::string(folder) + "/"
                                                : jx::ExecutableFolder();
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Drops the loaded conversions, as a new process has none.
void ForgetConversions() {
    jx::UseScriptFolder("/nonexistent/");
    jx::UseScriptFolder(DataFolder());
}

// A day's page and its twelve hours as the terminal tool writes them, line by line.
std::vector<std::string> DayPageLines() {
    std::vector<std::string> lines;
    for (const char* command : {"page", "hours"}) {
        std::ostringstream out, err;
        jx::cli::Context context{DataFolder(), std::chrono::year{2024} / 9 / 21, out, err};
        jx::cli::Run({command, "2024", "9", "21"}, context);
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
}

void BM_ConvertADaysPage(benchmark::State& state) {
    const auto script = static_cast<jx::Script>(state.range(0));
    state.SetLabel(std::string(jx::ScriptName(script)));
    const std::vector<std::string> lines = DayPageLines();
    std::size_t bytes = 0;
    for (const std::string& line : lines) bytes += line.size();
    jx::ToScript(lines[0], script);  // loaded before timing
    for (auto _ : state)
        for (const std::string& line : lines) benchmark::DoNotOptimize(jx::ToScript(line, script));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_ConvertADaysPage)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ReadATypedDream(benchmark::State& state) {
    jx::ToSimplified("夢");
    for (auto _ : state) benchmark::DoNotOptimize(jx::ToSimplified("昨晚夢見大蛇追我"));
}
BENCHMARK(BM_ReadATypedDream)->Unit(benchmark::kMicrosecond);

// The terminal tool listing every 嫁娶 day of 1901-2050 (12,916 lines), in
// Simplified and in Taiwan's script: what converting a long listing costs.
void BM_ListEveryWeddingDay(benchmark::State& state) {
    const auto script = static_cast<jx::Script>(state.range(0));
    state.SetLabel(std::string(jx::ScriptName(script)));
    for (auto _ : state) {
        std::ostringstream out, err;
        jx::cli::Context context{DataFolder(), std::chrono::year{2027} / 1 / 1, out, err, script};
        jx::cli::Run({"find", "嫁娶", "--from", "1901-01-01", "--to", "2050-12-31"}, context);
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_ListEveryWeddingDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The resident memory the conversions and translations of a script add to a
// process that has shown the main window in Simplified.
void BM_MemoryOfAScript(benchmark::State& state) {
    const auto script = static_cast<jx::Script>(state.range(0));
    state.SetLabel(std::string(jx::ScriptName(script)));
    long added = 0;
    for (auto _ : state) {
        jx::UseScript(jx::Script::Simplified);
        ForgetConversions();
        auto window = std::make_unique<jx::TFrmmain>();
        window->show();
        QApplication::processEvents();
        const long before = ResidentKilobytes();
        jx::UseScript(script);
        jx::ToScript("农历", script);
        jx::ToSimplified("農曆");
        QApplication::processEvents();
        added = ResidentKilobytes() - before;
    }
    state.counters["added_KB"] = static_cast<double>(added);
}
BENCHMARK(BM_MemoryOfAScript)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    jx::UseChineseDesktop(app);
    jx::UseScriptFolder(DataFolder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
