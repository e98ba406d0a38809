#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace jx {

namespace {

void MoveToMiddle(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// Centres the window again when its frame first shows in its geometry: on
// showing, or on the move or resize with which the window manager reports it.
class CentreWhenFramed : public QObject {
public:
    explicit CentreWhenFramed(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ &&
            (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            window_.isVisible() && window_.frameGeometry().size() != window_.size()) {
            window_.removeEventFilter(this);
            MoveToMiddle(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    MoveToMiddle(window);
    new CentreWhenFramed(window);
}

}  // namespace jx
