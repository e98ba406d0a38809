#pragma once
// The three scripts the program writes in, and which one a locale asks for.
#include <array>
#include <optional>
#include <string_view>

namespace jx {

enum class Script {
    Simplified,  // 简体, the script every text is written in
    Taiwan,      // 繁體 as Taiwan writes it
    HongKong,    // 繁體 as Hong Kong and Macau write it
};

struct ScriptNames {
    Script script;
    std::string_view name;     // what the terminal tool and the settings use
    std::string_view caption;  // the script's own name, in itself, as a menu offers it
};
inline constexpr std::array<ScriptNames, 3> kScripts = {{
    {Script::Simplified, "hans", "简体"},
    {Script::Taiwan, "tw", "繁體（台灣）"},
    {Script::HongKong, "hk", "繁體（香港）"},
}};

constexpr const ScriptNames& NamesOf(Script script) {
    for (const ScriptNames& names : kScripts)
        if (names.script == script) return names;
    return kScripts[0];
}

// "hans", "tw", "hk".
constexpr std::string_view ScriptName(Script script) { return NamesOf(script).name; }
constexpr std::optional<Script> ScriptNamed(std::string_view name) {
    for (const ScriptNames& names : kScripts)
        if (names.name == name) return names.script;
    return std::nullopt;
}

// "简体", "繁體（台灣）", "繁體（香港）".
constexpr std::string_view ScriptCaption(Script script) { return NamesOf(script).caption; }

// The script a POSIX locale asks for: the first of LC_ALL, LC_MESSAGES and
// LANG that is set decides; zh_TW gives Taiwan, zh_HK and zh_MO Hong Kong,
// anything else Simplified.
Script ScriptOfLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

// ScriptOfLocale of this process's environment.
Script ScriptOfEnvironment();

}  // namespace jx
