// The main window in the Traditional scripts: opened in one, switched from the
// 系统 menu and back, Qt's own texts and the locale following, and nothing
// left in Simplified form or cut off.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app/MainWindow.h"
#include "app/MainWindowPictures.h"
#include "common/ScriptConversion.h"
#include "platform/ScriptChoice.h"
#include "tests/support/CutOff.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"

namespace jx {
namespace {

QAction* MenuItem(QMainWindow& window, const QString& text) {
    for (QAction* action : window.menuBar()->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

QStringList MenuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions()) titles << menu->text();
    return titles;
}

class ScriptWindowTest : public ::testing::Test {
protected:
    test::ScopedFakePlatform fake;
    std::unique_ptr<TFrmmain> window;

    void TearDown() override {
        window.reset();
        UseScript(Script::Simplified);
    }

    void open(Script script) {
        ASSERT_EQ(UseScript(script), std::nullopt);
        window = std::make_unique<TFrmmain>();
        window->show();
        QApplication::processEvents();
    }
};

TEST_F(ScriptWindowTest, TheMainWindowOpensInTaiwansScript) {
    open(Script::Taiwan);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("吉星擇日通"));
    EXPECT_EQ(MenuTitles(*window),
              (QStringList{"系統(&S)", "吉日(&D)", "日卜(&R)", "擇日(&Z)", "配對(&P)", "解夢(&Q)",
                           "占卜(&B)", "工具(&G)", "服務(&F)", "幫助(&H)"}));
    EXPECT_EQ(test::Find<QPushButton>(*window, "RzButton57")->text(), QStringLiteral("查詢"));
    EXPECT_EQ(test::Find<QPushButton>(*window, "RzButton51")->text(), QStringLiteral("上樑吉日"));
    EXPECT_EQ(test::Find<QLabel>(*window, "RzLabel1")->text(), QStringLiteral("選擇黃曆："));
    EXPECT_NE(MenuItem(*window, QStringLiteral("萬年曆法")), nullptr);
    EXPECT_NE(MenuItem(*window, QStringLiteral("占四季甲子日雨")), nullptr);
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan), QStringList());
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_TW"));
}

TEST_F(ScriptWindowTest, TheMainWindowOpensInHongKongsScript) {
    open(Script::HongKong);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("吉星擇日通"));
    // Hong Kong's own forms: 户, 牀.
    EXPECT_EQ(test::Find<QPushButton>(*window, "RzButton4")->text(), QStringLiteral("客户服務"));
    EXPECT_EQ(test::Find<QPushButton>(*window, "RzButton37")->text(), QStringLiteral("安牀吉日"));
    EXPECT_EQ(test::NotInScript(*window, Script::HongKong), QStringList());
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_HK"));
}

// Qt's own buttons and dialogs: Taiwan's translation serves Hong Kong too,
// Qt having none of its own; Simplified keeps the mainland's.
TEST_F(ScriptWindowTest, QtsOwnTextsFollowTheScript) {
    if (!QtTextsInstalled()) GTEST_SKIP() << "Qt's translations are not installed";
    const auto save = [] { return QCoreApplication::translate("QPlatformTheme", "Save"); };
    EXPECT_EQ(save(), QStringLiteral("保存"));
    ASSERT_EQ(UseScript(Script::Taiwan), std::nullopt);
    EXPECT_EQ(save(), QStringLiteral("儲存"));
    ASSERT_EQ(UseScript(Script::HongKong), std::nullopt);
    EXPECT_EQ(save(), QStringLiteral("儲存"));
    ASSERT_EQ(UseScript(Script::Simplified), std::nullopt);
    EXPECT_EQ(save(), QStringLiteral("保存"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
}

// The open main window follows the choice at once, the choice is remembered,
// and 简体 brings back every text as it was.
TEST_F(ScriptWindowTest, TheMenuSwitchesTheOpenMainWindowAndBack) {
    open(Script::Simplified);
    const QStringList simplified = test::ShownTexts(*window);
    QAction* taiwan = MenuItem(*window, QStringLiteral("繁體（台灣）"));
    QAction* hongKong = MenuItem(*window, QStringLiteral("繁體（香港）"));
    QAction* mainland = MenuItem(*window, QStringLiteral("简体"));
    ASSERT_TRUE(taiwan && hongKong && mainland);
    EXPECT_TRUE(mainland->isChecked());

    taiwan->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ProgramScript(), Script::Taiwan);
    EXPECT_EQ(fake->settings[QStringLiteral("script")], QStringLiteral("tw"));
    EXPECT_TRUE(taiwan->isChecked());
    EXPECT_FALSE(mainland->isChecked());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("吉星擇日通"));
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan), QStringList());

    hongKong->trigger();
    QApplication::processEvents();
    EXPECT_EQ(fake->settings[QStringLiteral("script")], QStringLiteral("hk"));
    EXPECT_EQ(test::Find<QPushButton>(*window, "RzButton4")->text(), QStringLiteral("客户服務"));

    mainland->trigger();
    QApplication::processEvents();
    EXPECT_EQ(fake->settings[QStringLiteral("script")], QStringLiteral("hans"));
    EXPECT_EQ(test::ShownTexts(*window), simplified);
    EXPECT_TRUE(fake->infos.empty());
}

// A window opened after the change is built in the new script: the dream
// dictionary, on the generated dream.dll.
TEST_F(ScriptWindowTest, WindowsOpenedAfterTheChangeAreInTheNewScript) {
    open(Script::Simplified);
    MenuItem(*window, QStringLiteral("繁體（台灣）"))->trigger();
    QStringList faults{QStringLiteral("not opened")};
    QString title;
    fake->onModal = [&](QDialog& dream) {
        QApplication::processEvents();
        title = dream.windowTitle();
        faults = test::NotInScript(dream, Script::Taiwan);
    };
    window->Execute(Command::DreamBook);
    EXPECT_EQ(title, QStringLiteral("解夢全書"));
    EXPECT_EQ(faults, QStringList());
}

TEST_F(ScriptWindowTest, ASessionStartsInTheScriptChosenElseTheLocales) {
    const char* saved = std::getenv("LC_ALL");
    const std::string before = saved != nullptr ? saved : "";
    setenv("LC_ALL", "zh_HK.UTF-8", 1);
    EXPECT_EQ(StartScript(*fake), Script::HongKong);
    fake->settings[QStringLiteral("script")] = QStringLiteral("tw");
    EXPECT_EQ(StartScript(*fake), Script::Taiwan);
    fake->settings[QStringLiteral("script")] = QStringLiteral("hans");
    EXPECT_EQ(StartScript(*fake), Script::Simplified);
    fake->settings[QStringLiteral("script")] = QStringLiteral("big5");
    EXPECT_EQ(StartScript(*fake), Script::HongKong);
    if (saved != nullptr)
        setenv("LC_ALL", before.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST_F(ScriptWindowTest, WithoutItsFilesTheScriptIsNotChosenAndTheUserIsTold) {
    open(Script::Simplified);
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "jixing-no-opencc";
    std::filesystem::create_directories(empty);
    UseScriptFolder(empty.string() + "/");
    MenuItem(*window, QStringLiteral("繁體（台灣）"))->trigger();
    UseScriptFolder(test::GeneratedDataFolder());
    EXPECT_EQ(ProgramScript(), Script::Simplified);
    EXPECT_FALSE(fake->settings.contains(QStringLiteral("script")));
    ASSERT_EQ(fake->infos.size(), 1u);
    EXPECT_TRUE(fake->infos[0].contains(QStringLiteral("jixing-s2tw.json")))
        << fake->infos[0].toStdString();
    EXPECT_TRUE(MenuItem(*window, QStringLiteral("简体"))->isChecked());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("吉星择日通"));
}

// Traditional glyphs are as wide as Simplified ones: every caption fits its
// control in both scripts.
TEST_F(ScriptWindowTest, NothingIsCutOffInEitherTraditionalScript) {
    for (Script script : {Script::Taiwan, Script::HongKong}) {
        open(script);
        EXPECT_EQ(test::CutOff(*window), QStringList()) << ScriptName(script);
        window.reset();
    }
}

// The title painted on the banner follows the open window into another
// script and back, drawn anew rather than kept from before.
TEST_F(ScriptWindowTest, TheBannersTitleFollowsTheScript) {
    open(Script::Simplified);
    auto* banner = test::Find<QWidget>(*window, "Image1");
    const auto shown = [banner] {
        return banner->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage simplified = shown();
    ASSERT_EQ(UseScript(Script::Taiwan), std::nullopt);
    QApplication::processEvents();
    const QImage taiwan = shown();
    EXPECT_NE(taiwan, simplified);
    EXPECT_EQ(taiwan, BannerPicture(banner->size(), banner->devicePixelRatioF())
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(UseScript(Script::Simplified), std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(shown(), simplified);
}

}  // namespace
}  // namespace jx
