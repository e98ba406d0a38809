#pragma once
// What Qt itself shows, made to read as the rest of the program does.

class QApplication;

namespace jx {

// Makes 宋体 at 9 points the font of what has none of its own, as on a Chinese
// desktop, installs the few Qt texts that Qt's Chinese translations lack, and
// starts in Simplified (UseScript): the default locale and Qt's own Chinese
// texts (the buttons of the message boxes, the save dialog, the context menus
// of edits and memos) from Qt's translations folder. False when Qt's texts are
// not installed: Qt's English stay.
bool UseChineseDesktop(QApplication& app);

}  // namespace jx
