#include "platform/ShowInfo.h"

#include "platform/Platform.h"
#include "platform/ScriptChoice.h"

namespace jx {

void ShowInfo(const QString& text) { platform().showInfo(text); }

void ShowInfo(std::string_view utf8) { ShowInfo(ShownText(utf8)); }

}  // namespace jx
