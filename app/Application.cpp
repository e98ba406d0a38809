#include "app/Application.h"

#include "common/Publisher.h"
#include "platform/ChineseDesktop.h"
#include "platform/ErrorDisplay.h"
#include "platform/QtText.h"

namespace jx {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("吉星择日"));
    UseChineseDesktop(*this);
    // Lets the desktop match the windows to the installed menu entry and icon.
    setDesktopFileName(ToQString(publisher::kAppId));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace jx
