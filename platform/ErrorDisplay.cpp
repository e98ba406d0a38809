#include "platform/ErrorDisplay.h"

#include <QCoreApplication>

#include "common/Text.h"
#include "platform/Platform.h"
#include "platform/ScriptChoice.h"

namespace jx {

void ShowTopLevelError(const char* utf8Message) {
    // The messages are the core's, in Simplified.
    platform().showError(QCoreApplication::translate("jx::Application", "吉星择日"),
                         ShownText(WithFullStop(utf8Message)));
}

void ShowTopLevelError(const std::exception& error) { ShowTopLevelError(error.what()); }

}  // namespace jx
