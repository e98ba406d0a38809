#include "common/ScriptConversion.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <opencc/SimpleConverter.hpp>
#include <thread>
#include <unordered_map>

#include "common/ConnectionStrings.h"

namespace jx {

namespace {

enum Direction { ToTaiwan, ToHongKong, FromTraditional, kDirections };

constexpr std::array<std::string_view, kDirections> kConfigurations = {
    "jixing-s2tw.json", "jixing-s2hk.json", "jixing-t2s.json"};

// Short texts repeat (table cells, field values, names: a search over 150
// years shows some 600 distinct ones in 100,000 cells), so each is converted
// once; long ones (readings, articles) are converted as they come.
constexpr std::size_t kRememberedLength = 64;
constexpr std::size_t kRememberedTexts = 20000;

struct Converter {
    std::shared_ptr<const opencc::SimpleConverter> converter;
    std::string failure;
    bool loaded = false;
};

// One set of converters for the process; the windows convert on the GUI thread
// and the lock only guards loading and the folder.
struct Converters {
    std::mutex mutex;
    std::string folder;  // holds opencc/; empty until first needed
    std::array<Converter, kDirections> byDirection;
    std::array<std::unordered_map<std::string, std::string>, kDirections> remembered;
    std::jthread preloading;  // last: joined before the rest goes
};

Converters& converters() {
    static Converters instance;
    return instance;
}

std::string scriptFolderFor(std::string_view folder) {
    std::string found = DataFolderFor(folder, "opencc/" + std::string(kConfigurations[0]));
    if (found.empty() || found.back() != '/') found += '/';
    return found;
}

// The folder, chosen from the executable's when no caller chose one; the
// caller holds the lock.
const std::string& folderLocked(Converters& all) {
    if (all.folder.empty()) all.folder = scriptFolderFor(ExecutableFolder());
    return all.folder;
}

// The converter, or null with the failure recorded.
std::shared_ptr<const opencc::SimpleConverter> converterFor(Direction direction,
                                                            std::string* failure = nullptr) {
    Converters& all = converters();
    const std::lock_guard lock(all.mutex);
    Converter& slot = all.byDirection[direction];
    if (!slot.loaded) {
        slot.loaded = true;
        const std::string path =
            folderLocked(all) + "opencc/" + std::string(kConfigurations[direction]);
        try {
            slot.converter = std::make_shared<const opencc::SimpleConverter>(path);
        } catch (const std::exception& error) {
            slot.failure = "无法载入简繁转换文件 " + path + "：" + error.what();
        }
    }
    if (failure != nullptr) *failure = slot.failure;
    return slot.converter;
}

// Whether OpenCC can take the text: UTF-8 without NUL (it reads C strings and
// trusts the lead bytes).
bool convertible(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || lead == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

bool ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string convert(std::string_view text, Direction direction) {
    // Dates, numbers and options need no converter loaded.
    if (ascii(text) || !convertible(text)) return std::string(text);
    const auto converter = converterFor(direction);
    if (!converter) return std::string(text);
    if (text.size() > kRememberedLength) return converter->Convert(text.data(), text.size());
    Converters& all = converters();
    std::string key(text);
    {
        const std::lock_guard lock(all.mutex);
        const auto& known = all.remembered[direction];
        if (const auto found = known.find(key); found != known.end()) return found->second;
    }
    std::string converted = converter->Convert(text.data(), text.size());
    const std::lock_guard lock(all.mutex);
    auto& known = all.remembered[direction];
    if (known.size() >= kRememberedTexts) known.clear();
    known.emplace(std::move(key), converted);
    return converted;
}

}  // namespace

void UseScriptFolder(std::string_view folder) {
    Converters& all = converters();
    const std::lock_guard lock(all.mutex);
    std::string chosen = scriptFolderFor(folder);
    if (chosen == all.folder) return;
    all.folder = std::move(chosen);
    all.byDirection = {};
    all.remembered = {};
}

std::string ScriptFolder() {
    Converters& all = converters();
    const std::lock_guard lock(all.mutex);
    return folderLocked(all);
}

std::string ToScript(std::string_view text, Script script) {
    switch (script) {
        case Script::Simplified:
            return std::string(text);
        case Script::Taiwan:
            return convert(text, ToTaiwan);
        case Script::HongKong:
            return convert(text, ToHongKong);
    }
    return std::string(text);
}

std::string ToSimplified(std::string_view text) { return convert(text, FromTraditional); }

std::optional<std::string> PrepareScript(Script script) {
    if (script == Script::Simplified) return std::nullopt;
    const Direction toScript = script == Script::Taiwan ? ToTaiwan : ToHongKong;
    const std::string folder = ScriptFolder() + "opencc/";
    for (Direction direction : {toScript, FromTraditional}) {
        const std::string path = folder + std::string(kConfigurations[direction]);
        if (!std::ifstream(path)) return "无法载入简繁转换文件 " + path + "：文件不存在或不可读";
    }
    Converters& all = converters();
    if (all.preloading.joinable()) all.preloading.join();
    all.preloading = std::jthread([toScript] {
        converterFor(toScript);
        converterFor(FromTraditional);
    });
    return std::nullopt;
}

std::optional<std::string> ScriptFailure(Script script) {
    if (script == Script::Simplified) return std::nullopt;
    std::string failure;
    if (!converterFor(script == Script::Taiwan ? ToTaiwan : ToHongKong, &failure)) return failure;
    if (!converterFor(FromTraditional, &failure)) return failure;
    return std::nullopt;
}

}  // namespace jx
