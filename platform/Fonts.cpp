#include "platform/Fonts.h"

#include <QEvent>
#include <QMenu>
#include <QStringList>
#include <QWidget>

namespace jx {

namespace {

QStringList fallbacksFor(const QString& family) {
    if (family == QStringLiteral("宋体"))
        return {family, QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                QStringLiteral("Noto Sans CJK SC")};
    if (family == QStringLiteral("黑体"))
        return {family, QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")};
    if (family == QStringLiteral("隶书"))
        return {family, QStringLiteral("LiSu"), QStringLiteral("AR PL UKai CN"),
                QStringLiteral("Noto Serif CJK SC")};
    if (family == QStringLiteral("楷体_GB2312"))
        return {family, QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN"),
                QStringLiteral("Noto Serif CJK SC")};
    if (family == QStringLiteral("Arial Black"))
        return {family, QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    return {family, QStringLiteral("Noto Sans CJK SC")};
}

// Hands the window's font to its menus when the window is polished and when
// it shows, by when its menu bar has also made its menu for the items that do
// not fit.
class MenuFont : public QObject {
public:
    explicit MenuFont(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ &&
            (event->type() == QEvent::Polish || event->type() == QEvent::Show))
            for (QMenu* menu : window_.findChildren<QMenu*>()) menu->setFont(window_.font());
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

QFont WindowFont(const QString& family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(fallbacksFor(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold || family == QStringLiteral("Arial Black"));
    return font;
}

void UseWindowFont(QWidget& window, const QString& family, int pixelSize) {
    window.setFont(WindowFont(family, pixelSize));
    new MenuFont(window);
}

}  // namespace jx
