#pragma once
// Captions a window cuts off: a button's or a label's text wider than its
// control, or a wrapped label whose lines need more height than it has.
// Controls the window hides are left out; controls on a tab not in front count.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

namespace jx::test {

// "name text: needed > has" of each control whose text does not fit.
inline QStringList CutOff(const QWidget& window) {
    QStringList cut;
    const auto check = [&cut](const QWidget& control, const QString& text, int needed, int has) {
        if (needed > has)
            cut << QStringLiteral("%1 %2: %3 > %4")
                       .arg(control.objectName(), text)
                       .arg(needed)
                       .arg(has);
    };
    const auto shown = [](const QWidget& control) {
        return !(control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide));
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !shown(*button)) continue;
        // A check box's or radio button's text comes after its indicator.
        const bool indicator = qobject_cast<QCheckBox*>(button) != nullptr ||
                               qobject_cast<QRadioButton*>(button) != nullptr;
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int needed = indicator
                               ? button->sizeHint().width()
                               : button->fontMetrics().horizontalAdvance(button->text()) + icon;
        check(*button, button->text(), needed, button->width());
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !shown(*label) || label->textFormat() == Qt::RichText)
            continue;
        if (label->wordWrap()) {
            // A closing line break leaves no line to see.
            const QRect needed =
                label->fontMetrics().boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX),
                                                  Qt::TextWordWrap, label->text().trimmed());
            check(*label, label->text(), needed.height(), label->height());
            continue;
        }
        // One line is cut only by its width: a label one line high may be a
        // pixel or two lower than the font's line spacing without losing ink.
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            check(*label, line, label->fontMetrics().horizontalAdvance(line), label->width());
    }
    return cut;
}

}  // namespace jx::test
