// The day view, its printed page and the mansions window in Taiwan's and Hong
// Kong's script, on the generated almanac: 2009-12-10, a 己丑 day of the 己丑
// year under 斗木獬, sets off every trap a stock converter falls into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <map>
#include <optional>

#include "almanac/MansionsWindow.h"
#include "almanac/huangdao.h"
#include "common/ConnectionStrings.h"
#include "platform/ScriptChoice.h"
#include "tests/almanac/DayViewFixture.h"
#include "tests/support/CutOff.h"
#include "tests/support/Find.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"

namespace jx {
namespace {

using namespace std::chrono;

QString LabelText(const QWidget& view, const char* name) {
    return test::Find<QLabel>(view, name)->text();
}

// What a printed text holds that its script should not.
QStringList NotInScript(const QString& text, Script script) {
    QStringList faults;
    const std::string utf8 = text.toStdString();
    if (const std::string left = test::SimplifiedLeft(utf8, script); !left.empty())
        faults << QStringLiteral("left ") + QString::fromStdString(left);
    for (const std::string& trap : test::TrapsIn(utf8))
        faults << QStringLiteral("trap ") + QString::fromStdString(trap);
    return faults;
}

class DayViewScriptTest : public test::DayViewFixture {
protected:
    void TearDown() override { UseScript(Script::Simplified); }

    std::unique_ptr<TFormHuangdao> openInScript(Script script) {
        EXPECT_EQ(UseScript(script), std::nullopt);
        fake->todayDate = 2009y / December / 10;
        return openOn(MakeConnectionString(test::GeneratedDataFolder(), "SanBirth.dll"));
    }
};

// What the two scripts write alike on this day's page, and where they differ.
struct ScriptCase {
    Script script;
    const char* fetus;  // 胎神 of 2009-03-01: 床 is 牀 in Hong Kong
};
constexpr ScriptCase kScripts[] = {
    {Script::Taiwan, "碓磨床房內東"},
    {Script::HongKong, "碓磨牀房內東"},
};

TEST_F(DayViewScriptTest, TheDayPageIsInTheScriptWithTheAlmanacsOwnWords) {
    for (const ScriptCase& c : kScripts) {
        SCOPED_TRACE(std::string(ScriptName(c.script)));
        auto view = openInScript(c.script);
        EXPECT_EQ(view->windowTitle(), QStringLiteral("黃道吉日"));
        EXPECT_EQ(LabelText(*view, "PageMonth"), QStringLiteral("2009年12月"));
        EXPECT_EQ(LabelText(*view, "PageWeekday"), QStringLiteral("星期四"));
        EXPECT_EQ(LabelText(*view, "PageLunar"), QStringLiteral("農曆十月廿四"));
        EXPECT_EQ(LabelText(*view, "PageGanZhi"), QStringLiteral("己丑年 丙子月 己丑日 【牛年】"));
        EXPECT_EQ(LabelText(*view, "PageSolarTerm"),
                  QStringLiteral("距冬至還有12天\n（12月22日 01:47）"));
        EXPECT_TRUE(LabelText(*view, "PageYi").startsWith(QStringLiteral("納采 訂盟 嫁娶")));
        EXPECT_TRUE(LabelText(*view, "PageJi").contains(QStringLiteral("作樑")));
        const std::pair<const char*, const char*> fields[] = {
            {"冲煞", "羊(癸未) 煞東"},
            {"值神", "天德(黃道)"},
            {"二十八宿", "斗木獬 吉"},
            {"胎神", "占門廁外正北"},
            {"彭祖", "己不破券二比並亡 丑不冠帶主不還鄉"},
            {"纳音", "霹靂火"},
            {"财神", "正北"},
            {"物候", "鶡鴠不鳴（大雪初候）"},
        };
        for (const auto& [key, value] : fields)
            EXPECT_EQ(LabelText(*view, key), QString::fromUtf8(value)) << key;
        // The captions: 沖 as almanacs write it.
        EXPECT_EQ(test::Find<QLabel>(*view, "冲煞")->accessibleName(), QStringLiteral("沖煞"));

        auto* hours = test::Find<QTableWidget>(*view, "HourTable");
        EXPECT_EQ(hours->horizontalHeaderItem(0)->text(), QStringLiteral("時辰"));
        EXPECT_EQ(hours->horizontalHeaderItem(6)->text(), QStringLiteral("沖"));
        const QStringList ox = {QStringLiteral("丑時"),    QStringLiteral("01:00-02:59"),
                                QStringLiteral("乙丑"),    QStringLiteral("朱雀"),
                                QStringLiteral("黑道"),    QStringLiteral("凶"),
                                QStringLiteral("羊(己未)")};
        for (int column = 0; column < ox.size(); ++column)
            EXPECT_EQ(hours->item(1, column)->text(), ox[column]);
        EXPECT_TRUE(hours->item(0, 0)->toolTip().startsWith(QStringLiteral("子時跨兩天")));

        // The result tab: the lines of the file and the glossary.
        auto* tabs = test::Find<QTabWidget>(*view, "PageTabs");
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("黃曆"));
        tabs->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_TRUE(LabelText(*view, "Label1").contains(QStringLiteral("農曆十月廿四")));
        const QString lines = test::Find<QPlainTextEdit>(*view, "Memo1")->toPlainText();
        EXPECT_TRUE(lines.startsWith(QStringLiteral("歲次:己丑年 丙子月 己丑日")))
            << lines.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("本日吉時如下:")));
        EXPECT_TRUE(test::Find<QPlainTextEdit>(*view, "Memo2")
                        ->toPlainText()
                        .startsWith(QStringLiteral("嫁娶 ：男娶女嫁，舉行結婚大典的吉日")));

        EXPECT_EQ(test::NotInScript(*view, c.script), QStringList());
        EXPECT_EQ(test::CutOff(*view), QStringList());
        tabs->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_EQ(test::CutOff(*view), QStringList());

        // Turning the page keeps the script: the day with 床 in its 胎神.
        lookUp(*view, QStringLiteral("2009"), QStringLiteral("3"), QStringLiteral("1"));
        EXPECT_EQ(LabelText(*view, "胎神"), QString::fromUtf8(c.fetus));
        EXPECT_EQ(test::NotInScript(*view, c.script), QStringList());
    }
}

// As a session starts on a Taiwan desktop (LANG=zh_TW.UTF-8, nothing chosen
// in the menu): the day view opens in Taiwan's script.
TEST_F(DayViewScriptTest, ATaiwanLocaleOpensTheDayViewInTaiwansScript) {
    struct Locale {
        std::map<std::string, std::optional<std::string>> saved;
        Locale() {
            for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
                const char* value = std::getenv(name);
                saved[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
                unsetenv(name);
            }
            setenv("LANG", "zh_TW.UTF-8", 1);
        }
        ~Locale() {
            for (const auto& [name, value] : saved)
                if (value)
                    setenv(name.c_str(), value->c_str(), 1);
                else
                    unsetenv(name.c_str());
        }
    } locale;
    ASSERT_EQ(UseScript(StartScript(*fake)), std::nullopt);
    ASSERT_EQ(ProgramScript(), Script::Taiwan);
    fake->todayDate = 2009y / December / 10;
    auto view = openOn(MakeConnectionString(test::GeneratedDataFolder(), "SanBirth.dll"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("黃道吉日"));
    EXPECT_EQ(LabelText(*view, "PageLunar"), QStringLiteral("農曆十月廿四"));
    EXPECT_EQ(LabelText(*view, "冲煞"), QStringLiteral("羊(癸未) 煞東"));
    EXPECT_EQ(test::NotInScript(*view, Script::Taiwan), QStringList());
}

// The sheet printed from the page and the result lines "打印" prints.
TEST_F(DayViewScriptTest, WhatIsPrintedIsInTheScript) {
    for (const ScriptCase& c : kScripts) {
        SCOPED_TRACE(std::string(ScriptName(c.script)));
        fake->printedDocuments.clear();
        fake->printedTexts.clear();
        auto view = openInScript(c.script);
        QTest::mouseClick(test::Find<QPushButton>(*view, "PrintPageButton"), Qt::LeftButton);
        ASSERT_EQ(fake->printedDocuments.size(), 1u);
        const auto& printed = fake->printedDocuments[0];
        EXPECT_EQ(printed.title, QStringLiteral("2009年12月10日黃曆"));
        for (const char* part :
             {"2009年12月10日 星期四", "農曆十月廿四", "己丑年 丙子月 己丑日 【牛年】", "納采",
              "沖煞", "羊(癸未) 煞東", "斗木獬 吉", "丑不冠帶", "占門廁外正北", "時辰宜忌", "丑時",
              "羊(己未)", "傳統民俗"})
            EXPECT_TRUE(printed.text.contains(QString::fromUtf8(part))) << part;
        EXPECT_EQ(NotInScript(printed.text, c.script), QStringList());

        QTest::mouseClick(test::Find<QPushButton>(*view, "RzBitBtn3"), Qt::LeftButton);
        ASSERT_EQ(fake->printedTexts.size(), 1u);
        EXPECT_TRUE(fake->printedTexts[0].startsWith(QStringLiteral("歲次:己丑年")));
        EXPECT_EQ(NotInScript(fake->printedTexts[0], c.script), QStringList());
    }
}

TEST_F(DayViewScriptTest, TheMansionsWindowIsInTheScript) {
    for (const ScriptCase& c : kScripts) {
        SCOPED_TRACE(std::string(ScriptName(c.script)));
        ASSERT_EQ(UseScript(c.script), std::nullopt);
        fake->todayDate = 2009y / December / 10;
        MansionsWindow window;
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("二十八宿"));
        EXPECT_EQ(LabelText(window, "TodaysMansion"),
                  QStringLiteral("今日值宿：斗木獬 吉　（2009年12月10日）"));
        auto* table = test::Find<QTableWidget>(window, "MansionTable");
        EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("動物"));
        EXPECT_EQ(table->item(7, 0)->text(), QStringLiteral("斗木獬"));
        EXPECT_EQ(table->item(7, 4)->text(), QStringLiteral("北方玄武"));
        EXPECT_EQ(table->item(9, 3)->text(), QStringLiteral("凶"));
        EXPECT_EQ(LabelText(window, "MansionName"), QStringLiteral("斗木獬\n吉"));
        EXPECT_EQ(test::NotInScript(window, c.script), QStringList());
        EXPECT_EQ(test::CutOff(window), QStringList());
    }
}

}  // namespace
}  // namespace jx
