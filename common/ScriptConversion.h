#pragma once
// Texts between the scripts through OpenCC, with the program's own
// configurations (opencc/ beside the data files): the program's Simplified
// texts into Traditional as almanacs in Taiwan or Hong Kong write them, and
// what a user types in either script into the Simplified form the program
// reads. Each configuration is loaded when first used.
#include <optional>
#include <string>
#include <string_view>

#include "common/Script.h"

namespace jx {

// Where the configurations are: opencc/ in folder, else in the installed data
// folder beside it, as DataFolderFor finds the data files. The executable's
// folder until a caller names another (the terminal tool its data folder,
// tests the build's).
void UseScriptFolder(std::string_view folder);

// The data folder that holds opencc/ (and the interface translations in
// translations/), with a trailing separator.
std::string ScriptFolder();

// The text in the script: unchanged in Simplified, and unchanged when the
// script's configuration cannot be loaded (ScriptFailure says why) or the
// text is not UTF-8.
std::string ToScript(std::string_view text, Script script);

// The text in Simplified, whichever script it was typed in.
std::string ToSimplified(std::string_view text);

// As ScriptFailure, but only whether the script's configurations are there:
// they then load on a thread of their own, so that a window can be built
// meanwhile (a text converted before they are ready waits for them).
std::optional<std::string> PrepareScript(Script script);

// Why the script cannot be used (its configuration, or the one for what users
// type, does not load), or nullopt when it can. Loads both.
std::optional<std::string> ScriptFailure(Script script);

}  // namespace jx
