#pragma once
// The context menu a right click on a control opens, as its item texts; the
// menu is closed again.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>

namespace jx::test {

inline QStringList ContextMenuTexts(QWidget& control) {
    QWidget* target = &control;
    // Edits and memos take mouse input through their viewport.
    if (auto* area = control.findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")))
        target = area;
    // A right click, and the context menu event the window system makes of it.
    const QPoint at(5, 5);
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QStringList texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    menu->close();
    return texts;
}

}  // namespace jx::test
