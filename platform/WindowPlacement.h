#pragma once
class QWidget;

namespace jx {

// Moves a window, frame included, to the middle of the screen it is on: at
// once, with the frame it has then, and again once the window manager has put
// its frame around it, which is known only after the window is shown. From
// then on the window stays where the user puts it.
void CentreOnScreen(QWidget& window);

}  // namespace jx
