// The window "日卜" in Taiwan's and Hong Kong's script: the topics clicked
// one after another, a year typed and its computed dates, and a change of
// script while the window stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include "platform/ScriptChoice.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/Typing.h"
#include "weatherlore/WeatherLore.h"
#include "weatherlore/WeatherLoreWindow.h"

namespace jx {
namespace {

using namespace std::chrono;

class WeatherLoreWindowScriptTest : public ::testing::Test {
protected:
    test::ScopedFakePlatform fake;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    WeatherLoreWindow* window = nullptr;

    void SetUp() override { fake->todayDate = year{2026} / 3 / 5; }
    void TearDown() override {
        owner.reset();
        UseScript(Script::Simplified);
    }

    void open(Script script, std::string_view title) {
        ASSERT_EQ(UseScript(script), std::nullopt);
        window = OpenWeatherLore(owner.get(), title);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    QListWidget* list() const { return test::Find<QListWidget>(*window, "LoreList"); }
    QString text() const { return test::Find<QTextBrowser>(*window, "LoreText")->toPlainText(); }
    void typeYear(const QString& typed) {
        test::TypeInto(*test::Find<QSpinBox>(*window, "LoreYear")->findChild<QLineEdit*>(), typed);
    }
    void clickRow(int row) {
        list()->scrollToItem(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row)).center());
    }
};

TEST_F(WeatherLoreWindowScriptTest, ATypedYearsNewYearInTaiwansScript) {
    open(Script::Taiwan, "占元旦值十干");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("日卜"));
    EXPECT_EQ(window->currentTitle(), QStringLiteral("占元旦值十干"));
    EXPECT_EQ(
        test::Find<QLabel>(*window, "NoticeLabel")->text(),
        QStringLiteral("這些是民間流傳的農諺和占候舊說，僅供瞭解傳統文化，不能代替天氣預報。"));
    typeYear(QStringLiteral("2008"));
    const QString shown = text();
    for (const char* expected : {"2008年的日子", "農曆·干支", "2008年2月7日 星期四",
                                 "正月初一 丁丑日", "與這些日子相應的說法", "民間諺語與舊說"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan), QStringList());

    // A topic without dates, clicked in the list under its Traditional name.
    const int cloud = list()->row(list()->findItems(QStringLiteral("占雲"), Qt::MatchExactly)[0]);
    clickRow(cloud);
    EXPECT_EQ(window->currentTitle(), QStringLiteral("占云"));
    EXPECT_FALSE(test::Find<QWidget>(*window, "LoreYearRow")->isVisible());
    EXPECT_TRUE(text().startsWith(QStringLiteral("占雲")));
}

// Every topic clicked in turn, for a year with every kind of line: 交节
// moments, 三伏, 数九 and the 甲子 days of the seasons.
TEST_F(WeatherLoreWindowScriptTest, EveryTopicInBothTraditionalScripts) {
    struct Case {
        Script script;
        const char* explanation;  // the heading, 說 in Taiwan and 説 in Hong Kong
    };
    for (const Case& c : {Case{Script::Taiwan, "說明"}, Case{Script::HongKong, "説明"}}) {
        SCOPED_TRACE(ScriptName(c.script));
        owner = std::make_unique<QWidget>();
        open(c.script, "占元旦日阴晴");
        typeYear(QStringLiteral("2030"));
        ASSERT_EQ(list()->count(), static_cast<int>(weatherlore::LorePages().size()));
        bool termMoment = false;
        for (int row = 0; row < list()->count(); ++row) {
            clickRow(row);
            const QString shown = text();
            EXPECT_TRUE(shown.startsWith(list()->item(row)->text()));
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.explanation)));
            termMoment = termMoment || shown.contains(QStringLiteral("交節 "));
            EXPECT_EQ(test::NotInScript(*window, c.script), QStringList())
                << list()->item(row)->text().toStdString();
        }
        EXPECT_TRUE(termMoment);
    }
}

// The window stays open while the script changes from the main window's
// menu: it shows its topic again in the new script, and back.
TEST_F(WeatherLoreWindowScriptTest, AChangeOfScriptWhileOpenShowsTheTopicAgainInTheNewOne) {
    open(Script::Simplified, "占立冬 冬至日");
    typeYear(QStringLiteral("2030"));
    const QString simplified = text();
    ASSERT_EQ(UseScript(Script::HongKong), std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(window->currentTitle(), QStringLiteral("占立冬 冬至日"));
    EXPECT_EQ(test::Find<QSpinBox>(*window, "LoreYear")->value(), 2030);
    EXPECT_TRUE(text().contains(QStringLiteral("與這些日子相應的説法")));
    EXPECT_TRUE(text().contains(QStringLiteral("2030年12月22日")));
    EXPECT_EQ(test::Find<QPushButton>(*window, "CloseButton")->text(), QStringLiteral("關閉"));
    EXPECT_EQ(test::NotInScript(*window, Script::HongKong), QStringList());

    ASSERT_EQ(UseScript(Script::Simplified), std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(text(), simplified);
    EXPECT_EQ(test::Find<QPushButton>(*window, "CloseButton")->text(), QStringLiteral("关闭"));
}

}  // namespace
}  // namespace jx
