// Unscrambling a stored text under any key and round count: one byte per
// valid pair and one beep per bad pair, and scrambling then unscrambling gives
// the bytes back.
#include "common/Unscramble.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jx;
    if (size < 3) return 0;
    const auto key = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
    // -8 to 247: no mixing, and up to the terminal tool's limit of 255.
    const int rounds = static_cast<int>(data[2]) - 8;
    const std::string_view text = fuzz::Text(data + 3, size - 3);

    int beeps = 0;
    const std::string bytes = HexPairsToBytes(text, [&beeps] { ++beeps; });
    FUZZ_CHECK(bytes.size() + static_cast<std::size_t>(beeps) == text.size() / 2);
    int unscrambleBeeps = 0;
    const std::string plain =
        UnscrambleText(text, key, rounds, [&unscrambleBeeps] { ++unscrambleBeeps; });
    FUZZ_CHECK(plain.size() == bytes.size());
    FUZZ_CHECK(unscrambleBeeps == beeps);
    if (rounds <= 0) FUZZ_CHECK(plain == bytes);

    // Any bytes, scrambled, are upper-case pairs that unscramble to themselves.
    const std::string stored = ScrambleText(text, key, rounds);
    FUZZ_CHECK(stored.size() == 2 * text.size());
    for (char c : stored) FUZZ_CHECK((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
    int roundTripBeeps = 0;
    FUZZ_CHECK(UnscrambleText(stored, key, rounds, [&roundTripBeeps] { ++roundTripBeeps; }) ==
               text);
    FUZZ_CHECK(roundTripBeeps == 0);
    return 0;
}
