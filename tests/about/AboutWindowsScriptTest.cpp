// The about and customer-service windows in Taiwan's and Hong Kong's script.
#include <gtest/gtest.h>

#include <QLabel>

#include "about/AboutPictures.h"
#include "about/AboutWindow.h"
#include "about/ServiceWindow.h"
#include "platform/ScriptChoice.h"
#include "tests/support/CutOff.h"
#include "tests/support/Find.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ScriptFixtures.h"

namespace jx {
namespace {

using AboutWindowsScriptTest = test::InEachTraditionalScript;

TEST_P(AboutWindowsScriptTest, TheAboutWindow) {
    TAbout window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("關於系統"));
    EXPECT_EQ(test::Find<QLabel>(window, "RzLabel2")->text(), QStringLiteral("吉星擇日通"));
    EXPECT_EQ(test::Find<QLabel>(window, "RzLabel1")->text(),
              QStringLiteral("吉星軟件工作室 出品"));
    EXPECT_TRUE(
        test::Find<QLabel>(window, "RzLabel6")->text().startsWith(QStringLiteral("電話：")));
    EXPECT_EQ(test::NotInScript(window, GetParam()).join(QLatin1Char('\n')), QString());
    EXPECT_EQ(test::CutOff(window).join(QLatin1Char('\n')), QString());
    // The seal under the calligraphy: 壽 rather than 寿.
    const QImage traditional = DrawAboutPicture(QSize(150, 150));
    ASSERT_EQ(UseScript(Script::Simplified), std::nullopt);
    EXPECT_NE(traditional, DrawAboutPicture(QSize(150, 150)));
}

TEST_P(AboutWindowsScriptTest, TheServiceWindow) {
    TFrm_servers window;
    window.show();
    EXPECT_EQ(window.windowTitle(), GetParam() == Script::HongKong ? QStringLiteral("客户服務")
                                                                   : QStringLiteral("客戶服務"));
    EXPECT_TRUE(
        test::Find<QLabel>(window, "Label5")->text().startsWith(QStringLiteral("客服電話：")));
    EXPECT_EQ(test::NotInScript(window, GetParam()).join(QLatin1Char('\n')), QString());
    EXPECT_EQ(test::CutOff(window).join(QLatin1Char('\n')), QString());
}

INSTANTIATE_TEST_SUITE_P(Traditional, AboutWindowsScriptTest, test::kTraditionalScripts,
                         test::ScriptCaseName);

}  // namespace
}  // namespace jx
