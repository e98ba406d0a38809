// The mobile-number key of any text: the conversion failure, or a remainder
// from -79 to 79 written in decimal.
#include "common/Errors.h"
#include "readings/MobileKey.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jx;
    std::string key;
    try {
        key = shoujiinfostr(fuzz::Text(data, size));
    } catch (const ConversionError&) {
        return 0;
    }
    FUZZ_CHECK(!key.empty() && key.size() <= 3);
    const int value = std::stoi(key);
    FUZZ_CHECK(value >= -79 && value <= 79);
    FUZZ_CHECK(std::to_string(value) == key);
    return 0;
}
