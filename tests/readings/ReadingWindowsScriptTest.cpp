// The reading windows in Taiwan's and Hong Kong's script: their own texts
// translated, the readings converted as shown, a name typed in Traditional
// read as the same name in Simplified, and nothing cut off.
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ConnectionStrings.h"
#include "common/NumberReading.h"
#include "platform/ScriptChoice.h"
#include "readings/AnyNumberWindow.h"
#include "readings/MobileNumberWindow.h"
#include "readings/NetName.h"
#include "readings/NetNameWindow.h"
#include "readings/QqNumberWindow.h"
#include "readings/SplitReading.h"
#include "tests/readings/WindowDriver.h"
#include "tests/support/CutOff.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/InScript.h"
#include "tests/support/ScriptFixtures.h"

namespace jx {
namespace {

using test::click;
using test::edit;
using test::labelText;
using test::pressEnter;

class ReadingWindowsScriptTest : public test::ScriptWindowTest {
protected:
    void expectAllInScript(Script script) {
        EXPECT_EQ(test::NotInScript(*window, script).join(QLatin1Char('\n')), QString());
        EXPECT_EQ(test::CutOff(*window).join(QLatin1Char('\n')), QString());
    }
};

// The QQ and any-number windows: their texts, and a reading of the table in the script.
TEST_F(ReadingWindowsScriptTest, TheNumberWindowsReadInBothTraditionalScripts) {
    struct Case {
        Script script;
        std::function<QDialog*()> make;
        const char* title;
        const char* prompt;
        const char* emptyMessage;
    };
    const Case cases[] = {
        {Script::Taiwan, [] { return new TFrmQQhm; }, "QQ號碼測試", "QQ號碼：",
         "請輸入你的QQ號碼！"},
        {Script::HongKong, [] { return new TFrmQQhm; }, "QQ號碼測試", "QQ號碼：",
         "請輸入你的QQ號碼！"},
        {Script::Taiwan, [] { return new TFrm_onther; }, "任意號碼分析", "任意號碼：",
         "請輸入你的號碼！"},
    };
    for (const Case& c : cases) {
        open(c.script, c.make);
        SCOPED_TRACE(c.title);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(labelText(*window, "RzLabel1"), QString::fromUtf8(c.prompt));
        EXPECT_EQ(labelText(*window, "RzLabel4"), QStringLiteral("狀態："));
        EXPECT_EQ(labelText(*window, "RzLabel7"), QStringLiteral("具體表現："));
        pressEnter(*window);
        EXPECT_EQ(fake->infos, (std::vector<QString>{QString::fromUtf8(c.emptyMessage)}));
        fake->infos.clear();

        QTest::keyClicks(&edit(*window), "12345");
        pressEnter(*window);
        const SplitText parts = SplitReading(ReadingText(33));
        EXPECT_EQ(labelText(*window, "RzLabel11"), QStringLiteral("12345"));
        EXPECT_EQ(labelText(*window, "RzLabel10"), ShownText(parts.verse));
        EXPECT_EQ(labelText(*window, "RzLabel9"), ShownText(parts.verdict));
        EXPECT_EQ(labelText(*window, "RzLabel8"), ShownText(parts.character));
        // The reading did change: it is not the Simplified text shown as it is.
        EXPECT_NE(labelText(*window, "RzLabel8"), QString::fromStdString(parts.character));
        expectAllInScript(c.script);
    }
}

// Every one of the 81 readings, as a number typed and read in Hong Kong's script.
TEST_F(ReadingWindowsScriptTest, EveryNumberReadingIsShownInHongKongsScript) {
    open(Script::HongKong, [] { return new TFrm_onther; });
    for (int number = 1; number <= 81; ++number) {
        test::replaceText(*window, QString::number(number));
        click(*window, "RzBitBtn1");
        ASSERT_EQ(test::NotInScript(*window, Script::HongKong).join(QLatin1Char('\n')), QString())
            << number;
    }
}

// The mobile-number reading on the generated dream.dll.
TEST_F(ReadingWindowsScriptTest, TheMobileReadingShowsTheStoredTextsInTaiwansScript) {
    open(Script::Taiwan, [] {
        auto* mobile = new TFrm_SJcs;
        mobile->setConnectionString(MakeConnectionString(test::GeneratedDataFolder(), "dream.dll"));
        return mobile;
    });
    EXPECT_EQ(window->windowTitle(), QStringLiteral("手機號碼測算"));
    EXPECT_EQ(labelText(*window, "RzLabel2"),
              QStringLiteral("請注意：手機號碼是11位，請正確輸入。"));
    EXPECT_TRUE(
        labelText(*window, "RzLabel3").endsWith(QStringLiteral("也代表您與所有人的溝通橋樑！")))
        << labelText(*window, "RzLabel3").toStdString();
    // Every row of the table: the digits from the 8th on, reduced modulo 80.
    for (int key = 0; key < 80; ++key) {
        test::replaceText(*window, QStringLiteral("1380000%1").arg(key, 4, 10, QLatin1Char('0')));
        pressEnter(*window);
        ASSERT_FALSE(labelText(*window, "RzLabel9").isEmpty()) << key;
        ASSERT_EQ(test::NotInScript(*window, Script::Taiwan).join(QLatin1Char('\n')), QString())
            << key;
    }
    EXPECT_TRUE(fake->errors.empty());
}

// A name typed in Traditional characters reads as the same name in Simplified;
// the name is shown as typed, the trait in the script.
TEST_F(ReadingWindowsScriptTest, ANetNameTypedInEitherScriptReadsAlike) {
    struct Case {
        QString traditional, simplified;
        char letter;  // the trait's letter; 0 for none
    };
    const Case cases[] = {
        {"網名", "网名", 'm'},
        {"風之谷", "风之谷", 'g'},
        // 給 has its own reading, 给 none: the Simplified reading rules.
        {"小給", "小给", 0},
        // 䲁 (鳚) has no GBK code of its own.
        {"䲁", "鳚", 'w'},
    };
    open(Script::Taiwan, [] { return new TFrmWangming; });
    EXPECT_EQ(window->windowTitle(), QStringLiteral("網名與性格"));
    EXPECT_EQ(labelText(*window, "RzLabel1"), QStringLiteral("輸入網名："));
    for (const Case& c : cases) {
        // The Simplified name second: the box and the name's line show it as typed.
        for (const QString& name : {c.traditional, c.simplified}) {
            test::replaceText(*window, "");
            test::commitFromInputMethod(*window, name);
            pressEnter(*window);
            EXPECT_EQ(labelText(*window, "RzLabel11"), QStringLiteral("你的網名：") + name);
            const std::string trait =
                c.letter != 0 ? std::string(NetNameTraits[c.letter - 'a']) : std::string();
            EXPECT_EQ(labelText(*window, "RzLabel8"),
                      QStringLiteral("你的性格：") + ShownText(trait))
                << name.toStdString();
            if (name == c.traditional)
                EXPECT_EQ(test::NotInScript(*window, Script::Taiwan).join(QLatin1Char('\n')),
                          QString());
        }
    }
    EXPECT_EQ(ShownText(NetNameTraits['g' - 'a']), QStringLiteral("大丈夫主義者"));
    test::replaceText(*window, "");
    pressEnter(*window);
    EXPECT_EQ(fake->infos, (std::vector<QString>{QStringLiteral("請輸入你的網名！")}));
}

// As a user with a Taiwanese desktop starts the program: the locale picks the
// script, and the window shows Traditional texts, none cut off.
TEST_F(ReadingWindowsScriptTest, UnderATaiwaneseLocaleTheWindowIsTraditional) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        unsetenv(name);
    }
    setenv("LANG", "zh_TW.UTF-8", 1);
    const Script script = StartScript(*fake);
    for (const Saved& variable : saved) {
        if (variable.value)
            setenv(variable.name, variable.value->c_str(), 1);
        else
            unsetenv(variable.name);
    }
    ASSERT_EQ(script, Script::Taiwan);

    open(script, [] { return new TFrmQQhm; });
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QQ號碼測試"));
    EXPECT_EQ(labelText(*window, "RzLabel6"), QStringLiteral("吉凶："));
    QTest::keyClicks(&edit(*window), "88888888");
    click(*window, "RzBitBtn1");
    EXPECT_EQ(labelText(*window, "RzLabel9"),
              ShownText(SplitReading(GetNumberReading("88888888")).verdict));
    expectAllInScript(Script::Taiwan);
}

}  // namespace
}  // namespace jx
