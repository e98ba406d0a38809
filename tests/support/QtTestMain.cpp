// main() for tests that need a QApplication: windows run on the offscreen
// platform so the tests need no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "common/ScriptConversion.h"
#include "platform/ChineseDesktop.h"
#include "tests/support/GeneratedData.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The build's conversion files and translations, for the tests in Traditional.
    jx::UseScriptFolder(jx::test::GeneratedDataFolder());
    // As the program does at start-up: Qt's own texts in Chinese. Without them
    // the tests of those texts fail and say why.
    if (!jx::UseChineseDesktop(app))
        std::fputs("Qt's Chinese translations are missing (qt6-translations-l10n)\n", stderr);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
