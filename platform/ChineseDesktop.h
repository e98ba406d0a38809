#pragma once
// What Qt itself shows, made to read as the rest of the program does.
class QApplication;

namespace jx {

// Installs Qt's own Chinese texts (the buttons of the message boxes, the save
// dialog, the context menus of edits and memos) from Qt's translations folder.
// False when they are not installed: Qt's English texts stay.
bool UseChineseDesktop(QApplication& app);

}  // namespace jx
