#pragma once
#include <QFont>
#include <QString>

class QWidget;

namespace jx {

// A window font: the Windows family the layout was drawn with first, then the
// Debian CJK families that look closest, so the windows read the same on Linux.
// family is one of "宋体", "黑体", "隶书", "楷体_GB2312", "Arial Black" (others
// are used as given).
QFont WindowFont(const QString& family, int pixelSize, bool bold = false);

// Gives a window and every control on it the font its form names. Set on the
// window, the font reaches the controls and their drop-down lists; the
// window's menus, which are windows of their own, get it when the window is
// polished and shown, once its controls are built.
void UseWindowFont(QWidget& window, const QString& family, int pixelSize);

}  // namespace jx
