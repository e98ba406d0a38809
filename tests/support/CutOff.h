#pragma once
// Captions a window cuts off: a button's or a label's text wider than the
// control it is shown in. Labels that wrap, or lay out their items
// themselves, and controls the window hides are left out; controls on a tab
// not in front count.
#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace jx::test {

inline QStringList CutOff(const QWidget& window) {
    QStringList cut;
    const auto check = [&cut](const QWidget& control, const QString& text) {
        const bool hidden =
            control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (text.isEmpty() || hidden) return;
        const int needed = control.fontMetrics().horizontalAdvance(text);
        if (needed > control.width())
            cut << QStringLiteral("%1 %2: %3 > %4")
                       .arg(control.objectName(), text)
                       .arg(needed)
                       .arg(control.width());
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(*button, button->text());
    for (QLabel* label : window.findChildren<QLabel*>())
        // A label that flows its text has a height for its width.
        if (!label->hasHeightForWidth() && label->textFormat() != Qt::RichText)
            for (const QString& line : label->text().split(QLatin1Char('\n'))) check(*label, line);
    return cut;
}

}  // namespace jx::test
