#include "app/Application.h"

#include "common/Publisher.h"
#include "platform/ChineseDesktop.h"
#include "platform/ErrorDisplay.h"
#include "platform/Platform.h"
#include "platform/QtText.h"
#include "platform/ScriptChoice.h"

namespace jx {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("吉星择日"));
    UseChineseDesktop(*this);
    // The script last chosen, else the locale's; Simplified, with the reason
    // shown, when its files are missing. The main window needs no conversion,
    // so the conversions load while it is built.
    if (const auto failure = UseScript(StartScript(platform()), Loading::Meanwhile))
        platform().showInfo(ToQString(*failure));
    // Lets the desktop match the windows to the installed menu entry and icon.
    setDesktopFileName(ToQString(publisher::kAppId));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace jx
