#pragma once
// What a text in Traditional script must not hold: characters left in
// Simplified form, and the almanac's traps, the words stock converters get
// wrong (衝煞, 乙醜, 鬥木獬, 佔卜, 神後, 農歷, 谷雨 …).
#include <string>
#include <string_view>
#include <vector>

#include "common/Script.h"

namespace jx::test {

// The characters of a text in a Traditional script that exist only in
// Simplified form: OpenCC's character table (STCharacters) changes each
// whatever its context, and the script's own variants (Taiwan's 床 and 灶,
// Hong Kong's 温 and 户) do not bring it back. 丑, 斗, 后, 占 and the like are
// Traditional characters too and pass.
std::string SimplifiedLeft(std::string_view text, Script script);

// The traps found in a Traditional text, each with a little of its context.
std::vector<std::string> TrapsIn(std::string_view text);

// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(std::string_view text);

// The characters of a Simplified text that exist only in Traditional form
// (OpenCC's TSCharacters changes each whatever its context).
std::string TraditionalIn(std::string_view text);

}  // namespace jx::test
