#pragma once
// What a window shows in a Traditional script that it should not: a
// character left in Simplified form (a text not yet wrapped in tr() or not
// converted by ShownText) or one of the almanac's traps.
#include <QStringList>
#include <QWidget>
#include <string>

#include "common/Script.h"
#include "tests/support/ScriptCheck.h"
#include "tests/support/ShownTexts.h"

namespace jx::test {

// Each faulty text with what is wrong with it; the menu's names of the
// scripts, each written in itself, are left alone.
inline QStringList NotInScript(const QWidget& window, Script script) {
    QStringList faults;
    for (const QString& text : ShownTexts(window)) {
        const std::string utf8 = text.toStdString();
        bool caption = false;
        for (const ScriptNames& names : kScripts) caption = caption || utf8 == names.caption;
        if (caption) continue;
        if (const std::string left = SimplifiedLeft(utf8, script); !left.empty())
            faults << QStringLiteral("left %1: %2").arg(QString::fromStdString(left), text);
        for (const std::string& trap : TrapsIn(utf8))
            faults << QStringLiteral("trap %1: %2").arg(QString::fromStdString(trap), text);
    }
    return faults;
}

}  // namespace jx::test
