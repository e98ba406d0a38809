// The day finder against the generated SanBirth.dll beside the benchmark: a
// three-month search (goal: under 5 ms) and a search of the whole file,
// 1901–2050 (goal: under 300 ms), one activity and the default rules. Each
// iteration opens the file, runs the one range query and judges every row,
// as the window and the terminal tool do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "almanac/DayFinder.h"
#include "common/ConnectionStrings.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"

namespace {

using namespace std::chrono;
using namespace jx::almanac;

std::string ConnectionString() {
    const char* folder = std::getenv("JX_DATA_DIR");
    return jx::MakeConnectionString(
        folder != nullptr && *folder != '\0' ? std::string(folder) + "/" : jx::ExecutableFolder(),
        "SanBirth.dll");
}

void RunSearch(benchmark::State& state, const FindRequest& request) {
    const std::string connection = ConnectionString();
    std::size_t kept = 0;
    for (auto _ : state) {
        jx::Query query;
        query.setConnectionString(connection);
        jx::OpenDayRange(query, kFinderColumns, IsoDateText(request.range.from),
                         IsoDateText(request.range.to));
        const FindResult result = FindDays(request, query);
        kept = result.days.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["days_kept"] = static_cast<double>(kept);
}

void BM_FindThreeMonths(benchmark::State& state) {
    constexpr int kPig = 11;
    RunSearch(state, {{"嫁娶"}, {2027y / January / 1, 2027y / March / 31}, {kPig}, FindOptions{}});
}

void BM_FindWholeRange(benchmark::State& state) {
    RunSearch(state, {{"嫁娶"}, {kFirstFindDay, kLastFindDay}, {}, FindOptions{}});
}

}  // namespace

BENCHMARK(BM_FindThreeMonths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWholeRange)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
