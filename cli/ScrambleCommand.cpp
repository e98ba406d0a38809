#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "cli/CliCommand.h"
#include "common/Gbk.h"
#include "common/Unscramble.h"
#include "pairings/ZodiacPairing.h"

namespace jx::cli {

namespace {

struct Mixing {
    std::uint16_t key = kPairingKey;
    int rounds = kPairingRounds;
};

std::optional<long long> ParseWhole(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

// The work grows with length times rounds; the stored texts use 7.
constexpr long long kMostRounds = 255;

// TEXT [KEY ROUNDS]: the key 0 to 65535, the rounds a whole number up to 255
// (0 or less: no mixing).
std::optional<Mixing> ParseMixing(const Arguments& args, const char* name, Context& context) {
    Mixing mixing;
    if (args.size() == 1) return mixing;
    if (args.size() == 3) {
        const auto key = ParseWhole(args[1]);
        const auto rounds = ParseWhole(args[2]);
        if (!key || *key < 0 || *key > 0xFFFF) {
            context.err << "密钥必须是 0 至 65535 的整数: " << args[1] << "\n";
            return std::nullopt;
        }
        if (!rounds || *rounds > kMostRounds || *rounds < std::numeric_limits<int>::min()) {
            context.err << "轮数必须是不大于 " << kMostRounds << " 的整数: " << args[2] << "\n";
            return std::nullopt;
        }
        mixing.key = static_cast<std::uint16_t>(*key);
        mixing.rounds = static_cast<int>(*rounds);
        return mixing;
    }
    context.err << "用法: jixing-cli " << name << " 文本 [密钥(0-65535) 轮数(不大于255)]\n";
    return std::nullopt;
}

}  // namespace

// scramble TEXT [KEY ROUNDS]: the stored hexadecimal form of TEXT in GBK.
int RunScramble(const Arguments& args, Context& context) {
    const auto mixing = ParseMixing(args, "scramble", context);
    if (!mixing) return kExitBadInput;
    context.out << ScrambleText(ToGbk(args[0]), mixing->key, mixing->rounds) << '\n';
    return kExitOk;
}

// unscramble HEX [KEY ROUNDS]: the readable text of a stored text. The stored
// texts are GBK bytes, so the argument is read as GBK too: a Chinese
// character in it is one bad pair, as it is in a stored text.
int RunUnscramble(const Arguments& args, Context& context) {
    const auto mixing = ParseMixing(args, "unscramble", context);
    if (!mixing) return kExitBadInput;
    int badPairs = 0;
    const std::string bytes =
        UnscrambleText(ToGbk(args[0]), mixing->key, mixing->rounds, [&badPairs] { ++badPairs; });
    context.out << FromGbk(bytes) << '\n';
    if (badPairs > 0) context.err << "已跳过 " << badPairs << " 个无效的十六进制字符对\n";
    return kExitOk;
}

}  // namespace jx::cli
