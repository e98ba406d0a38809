#pragma once
// Shared by the harnesses: the libFuzzer entry point, the input cut into
// texts, and a check that stops the run when a property fails.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace jx::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first count - 1 line feeds into count texts (the last
// ones empty when there are fewer).
inline std::vector<std::string_view> Fields(std::string_view text, std::size_t count) {
    std::vector<std::string_view> fields;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::size_t end = text.find('\n');
        fields.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    fields.push_back(text);
    return fields;
}

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace jx::fuzz

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::jx::fuzz::Fail(#condition, __FILE__, __LINE__))
