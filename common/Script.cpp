#include "common/Script.h"

#include <cstdlib>

namespace jx {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

Script ScriptOfLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    const std::string_view locale = !lcAll.empty()        ? lcAll
                                    : !lcMessages.empty() ? lcMessages
                                                          : lang;
    // language_TERRITORY, then an optional .codeset and @modifier.
    const std::string_view territory = locale.substr(0, locale.find_first_of(".@"));
    if (territory == "zh_TW") return Script::Taiwan;
    if (territory == "zh_HK" || territory == "zh_MO") return Script::HongKong;
    return Script::Simplified;
}

Script ScriptOfEnvironment() {
    return ScriptOfLocale(environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG"));
}

}  // namespace jx
