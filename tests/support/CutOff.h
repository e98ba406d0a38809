#pragma once
// Texts a window cuts off: a caption wider than its button or label, or a
// wrapped label whose lines need more height than it has.
#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace jx::test {

// "name: text" of each control whose text does not fit; visible controls only.
inline QStringList CutOff(const QWidget& window) {
    QStringList faults;
    const auto fault = [&faults](const QWidget& widget, const QString& text) {
        faults << QStringLiteral("%1: %2").arg(widget.objectName(), text);
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(&window)) continue;
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (button->fontMetrics().horizontalAdvance(button->text()) + icon > button->width())
            fault(*button, button->text());
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&window)) continue;
        // A closing line break leaves no line to see.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), QWIDGETSIZE_MAX),
            label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine, label->text().trimmed());
        // One line is cut only by its width: a label one line high may be a
        // pixel or two lower than the font's line spacing without losing ink.
        const bool fits = needed.width() <= label->width() &&
                          (!label->wordWrap() || needed.height() <= label->height());
        if (!fits) fault(*label, label->text());
    }
    return faults;
}

}  // namespace jx::test
