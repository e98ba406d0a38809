#pragma once
// The script the windows show: chosen at start-up from the settings or the
// locale, changed from the 系统 menu without a restart. Interface texts come
// from Qt's translations (tr), texts the core computes are converted when
// shown, and what users type is read in Simplified.
#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "common/Script.h"

namespace jx {

class Platform;

// The script in use; Simplified until UseScript says otherwise.
Script ProgramScript();

// The language and region of the script in use (zh_CN, zh_TW or zh_HK): the
// program's dates, month and weekday names whatever the desktop's.
QLocale ProgramLocale();

// The script a session starts in: the one last chosen in the menu, else the
// locale's.
Script StartScript(Platform& platform);

// Switches to a script: the program's and Qt's translations, the default
// locale. Widgets get a LanguageChange event; windows opened afterwards are
// built in the new script. The reason it cannot, with nothing changed, or
// nullopt.
// Loading::Meanwhile only checks that the conversions are there and loads
// them while the caller goes on, as a start-up does.
enum class Loading { Now, Meanwhile };
std::optional<std::string> UseScript(Script script, Loading loading = Loading::Now);

// Whether Qt's own texts (message box buttons, dialogs) are installed for the
// script in use (Debian's qt6-translations-l10n).
bool QtTextsInstalled();

// UseScript, remembered for the next session; shows the reason when it cannot.
void ChooseScript(Script script, Platform& platform);

// A text of the core (UTF-8, Simplified) as the windows show it.
QString ShownText(std::string_view utf8);

// What the user typed, in either script, in the Simplified form the core reads.
std::string TypedText(const QString& text);

}  // namespace jx
