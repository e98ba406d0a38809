// The one integer syntax and the eighty-one-number reading built on it: a text
// is a number or the conversion failure naming it, and a number's reading is
// the row of its remainder.
#include "common/Errors.h"
#include "common/IntegerSyntax.h"
#include "common/NumberReading.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jx;
    const std::string_view text = fuzz::Text(data, size);
    std::int64_t value = 0;
    try {
        value = ParseInteger(text);
    } catch (const ConversionError& error) {
        // what() is a C string: a NUL in the text ends it there.
        FUZZ_CHECK(std::string_view(error.what()) == InvalidIntegerMessage(text).c_str());
        bool readingFailed = false;
        try {
            GetNumberReading(text);
        } catch (const ConversionError&) {
            readingFailed = true;
        }
        FUZZ_CHECK(readingFailed);
        return 0;
    }
    // The value written in decimal reads back as itself.
    FUZZ_CHECK(ParseInteger(std::to_string(value)) == value);
    const std::string reading = GetNumberReading(text);
    const int remainder = static_cast<int>(value % 81);
    FUZZ_CHECK(reading ==
               (remainder < 0 ? std::string(kNumberReadingFallback) : ReadingText(remainder)));
    return 0;
}
