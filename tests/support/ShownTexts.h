#pragma once
// Every text a window shows or reads out, to check them all at once: its
// title, the texts, tool tips and accessible names of its controls, the items
// of lists, boxes, tabs, tables and menus.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace jx::test {

inline void AddModelTexts(const QAbstractItemModel& model, const QModelIndex& parent,
                          QStringList& texts) {
    for (int row = 0; row < model.rowCount(parent); ++row)
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole})
                texts << model.data(index, role).toString();
            AddModelTexts(model, index, texts);
        }
    for (int column = 0; column < model.columnCount(parent); ++column)
        texts << model.headerData(column, Qt::Horizontal).toString();
}

inline QStringList ShownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->text() << edit->placeholderText();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) texts << memo->toPlainText();
        if (auto* memo = qobject_cast<QTextEdit*>(widget)) texts << memo->toPlainText();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model())
            AddModelTexts(*view->model(), view->rootIndex(), texts);
        if (auto* menu = qobject_cast<QMenu*>(widget)) texts << menu->title();
        for (QAction* action : widget->actions()) texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

}  // namespace jx::test
