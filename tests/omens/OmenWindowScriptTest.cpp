// The omen windows in Taiwan's and Hong Kong's script, and an open one
// following the script when it changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>

#include "omens/OmenPages.h"
#include "omens/OmenWindow.h"
#include "platform/ScriptChoice.h"
#include "tests/support/CutOff.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ShownTexts.h"

namespace jx {
namespace {

class OmenWindowScriptTest : public ::testing::Test {
protected:
    test::ScopedFakePlatform fake;
    QPointer<TFormOnther> window;

    void TearDown() override {
        delete window.data();
        UseScript(Script::Simplified);
    }

    // As the main window's command opens it: its own title, in the script.
    void open(int page) {
        window = ShowOmenPage(ShownText(OmenPages()[static_cast<std::size_t>(page)].title), page);
        QApplication::processEvents();
    }
    QString memo() {
        auto* pages = test::Find<QStackedWidget>(*window, "RzPageControl1");
        return pages->currentWidget()->findChild<QPlainTextEdit*>()->toPlainText();
    }
};

TEST_F(OmenWindowScriptTest, EveryPageInBothTraditionalScripts) {
    for (Script script : {Script::Taiwan, Script::HongKong}) {
        ASSERT_EQ(UseScript(script), std::nullopt);
        for (int page = 0; page < kOmenPageCount; ++page) {
            open(page);
            EXPECT_EQ(test::NotInScript(*window, script).join(QLatin1Char('\n')), QString())
                << page;
            EXPECT_EQ(test::CutOff(*window).join(QLatin1Char('\n')), QString()) << page;
            delete window.data();
        }
    }
    ASSERT_EQ(UseScript(Script::Taiwan), std::nullopt);
    open(1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("面熱測吉凶"));
    // 丑 the branch stays 丑.
    EXPECT_TRUE(memo().contains(QStringLiteral("丑時；主有煩惱"))) << memo().toStdString();
    EXPECT_TRUE(
        test::Find<QLabel>(*window, "RzLabel1")->text().contains(QStringLiteral("子時為23點-1點")));
}

// Omen windows stay open while the script changes in the main window.
TEST_F(OmenWindowScriptTest, AnOpenWindowFollowsTheScriptAndBack) {
    open(0);
    const QStringList simplified = test::ShownTexts(*window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("打喷嚏占卜吉凶"));
    ASSERT_EQ(UseScript(Script::HongKong), std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("打噴嚏占卜吉凶"));
    EXPECT_TRUE(memo().startsWith(QStringLiteral("凌晨1 點-凌晨3點 有人思念你")));
    EXPECT_EQ(test::NotInScript(*window, Script::HongKong).join(QLatin1Char('\n')), QString());
    ASSERT_EQ(UseScript(Script::Simplified), std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(test::ShownTexts(*window), simplified);
}

}  // namespace
}  // namespace jx
