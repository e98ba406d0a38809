// The terminal tool on any arguments (one per line of the input), with no data
// files: an exit code of 0 to 3, and a refusal (2) prints nothing on standard
// output and says why on standard error.
#include <sstream>

#include "cli/CliCommand.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jx;
    cli::Arguments args;
    std::string_view text = fuzz::Text(data, size);
    for (int i = 0; i < 8 && !text.empty(); ++i) {
        const std::size_t end = text.find('\n');
        args.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    std::ostringstream out, err;
    cli::Context context{"/nonexistent-jx-data/", std::chrono::year{2010} / 5 / 1, out, err};
    const int code = cli::Run(args, context);
    FUZZ_CHECK(code >= cli::kExitOk && code <= cli::kExitDataError);
    if (code == cli::kExitBadInput) {
        FUZZ_CHECK(out.str().empty());
        FUZZ_CHECK(!err.str().empty());
    }
    if (code == cli::kExitDataError) FUZZ_CHECK(!err.str().empty());
    return 0;
}
