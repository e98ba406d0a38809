// The pairing windows in Taiwan's and Hong Kong's script, on the generated
// SanFile.dll: their texts translated, the lists and readings converted, an
// animal or sign typed in either script, and the saved file in the script.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/ConnectionStrings.h"
#include "common/Gbk.h"
#include "pairings/BloodPairingWindow.h"
#include "pairings/SignPairingWindow.h"
#include "pairings/ZodiacPairingWindow.h"
#include "platform/ScriptChoice.h"
#include "tests/support/CutOff.h"
#include "tests/support/Find.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ScriptFixtures.h"
#include "tests/support/Typing.h"

namespace jx {
namespace {

QStringList Items(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
    return items;
}

class PairingScriptTest : public test::ScriptWindowTest {
protected:
    template <class Window>
    void open(Script script) {
        ScriptWindowTest::open(script, [] {
            return new Window(MakeConnectionString(test::GeneratedDataFolder(), "SanFile.dll"));
        });
    }

    QComboBox* list(const char* name) { return test::Find<QComboBox>(*window, name); }
    void click(const char* name) {
        QTest::mouseClick(test::Find<QPushButton>(*window, name), Qt::LeftButton);
    }
    // Types into a list as a user does: it takes the focus, then the keys.
    void type(QComboBox* into, const QString& text) {
        into->setFocus();
        test::TypeKeys(into, text);
    }
};

TEST_F(PairingScriptTest, TheZodiacPairingTakesAnAnimalTypedInEitherScript) {
    open<TFrm_SxPeid>(Script::Taiwan);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("生肖配對"));
    EXPECT_EQ(Items(*list("ComboBoxDL")).join(""), QStringLiteral("鼠牛虎兔龍蛇馬羊猴雞狗豬"));
    type(list("ComboBoxDL"), QStringLiteral("猪"));
    EXPECT_EQ(list("ComboBoxDL")->currentText(), QStringLiteral("豬"));
    type(list("ComboBoxXX"), QStringLiteral("龍"));
    EXPECT_EQ(list("ComboBoxXX")->currentText(), QStringLiteral("龍"));
    click("RzBitBtn1");
    const QString memo = test::Find<QPlainTextEdit>(*window, "RzMemo1")->toPlainText();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("豬和龍配對結果如下:\n\n\n"))) << memo.toStdString();
    EXPECT_GT(memo.size(), 40);
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan).join(QLatin1Char('\n')), QString());
    EXPECT_EQ(test::CutOff(*window).join(QLatin1Char('\n')), QString());

    // Saved in the script, under the name the dialog offers.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fake->saveFileAnswer = folder.filePath(QStringLiteral("配對"));
    click("RzBitBtn2");
    ASSERT_EQ(fake->saveDialogs.size(), 1u);
    EXPECT_EQ(fake->saveDialogs[0].suggestedName, QStringLiteral("豬配對龍"));
    EXPECT_EQ(fake->saveDialogs[0].filter, QStringLiteral("文本文件|*.txt"));
    QFile saved(folder.filePath(QStringLiteral("配對.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromStdString(FromGbk(saved.readAll().toStdString()))
                    .startsWith(QStringLiteral("豬和龍配對結果如下:\r\n")));
}

// Each of the 144 pairs: every reading of the file, shown in Hong Kong's script
// and savable as it is shown.
TEST_F(PairingScriptTest, EveryZodiacReadingInHongKongsScript) {
    open<TFrm_SxPeid>(Script::HongKong);
    for (int man = 0; man < 12; ++man)
        for (int woman = 0; woman < 12; ++woman) {
            list("ComboBoxDL")->setCurrentIndex(man);
            list("ComboBoxXX")->setCurrentIndex(woman);
            click("RzBitBtn1");
            const std::string memo =
                test::Find<QPlainTextEdit>(*window, "RzMemo1")->toPlainText().toStdString();
            ASSERT_FALSE(memo.empty());
            // The file is saved in GBK: every converted character has a code there.
            ASSERT_EQ(FromGbk(ToGbk(memo)), memo) << man << woman;
            ASSERT_EQ(test::NotInScript(*window, Script::HongKong).join(QLatin1Char('\n')),
                      QString())
                << man << woman;
        }
}

TEST_F(PairingScriptTest, TheSignPairingReadsInHongKongsScript) {
    open<SignPairingWindow>(Script::HongKong);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("星座配對"));
    EXPECT_EQ(Items(*list("MineList")).mid(0, 3), (QStringList{"白羊座", "金牛座", "雙子座"}));
    // 双 typed in Simplified and 雙 in Traditional find the twins alike.
    type(list("MineList"), QStringLiteral("双"));
    type(list("TheirsList"), QStringLiteral("雙"));
    EXPECT_EQ(list("MineList")->currentIndex(), 2);
    EXPECT_EQ(list("TheirsList")->currentIndex(), 2);
    click("PairButton");
    const QString memo = test::Find<QPlainTextEdit>(*window, "ResultMemo")->toPlainText();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("你：雙子座　　對方：雙子座\n契合指數：")))
        << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("【總評】")));
    EXPECT_EQ(test::NotInScript(*window, Script::HongKong).join(QLatin1Char('\n')), QString());
    EXPECT_EQ(test::CutOff(*window).join(QLatin1Char('\n')), QString());
}

TEST_F(PairingScriptTest, TheBloodPairingReadsInTaiwansScript) {
    open<BloodPairingWindow>(Script::Taiwan);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("血型配對"));
    EXPECT_EQ(Items(*list("MineList")), (QStringList{"A型", "B型", "O型", "AB型"}));
    list("TheirsList")->setFocus();
    QTest::keyClick(list("TheirsList"), Qt::Key_End);
    click("PairButton");
    const QString memo = test::Find<QPlainTextEdit>(*window, "ResultMemo")->toPlainText();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("你：A型　　對方：AB型\n契合指數：")))
        << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("【建議】")));
    EXPECT_TRUE(test::Find<QLabel>(*window, "NoteLabel")
                    ->text()
                    .startsWith(QStringLiteral("血型與性格之說")));
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan).join(QLatin1Char('\n')), QString());
    EXPECT_EQ(test::CutOff(*window).join(QLatin1Char('\n')), QString());
    EXPECT_EQ(dynamic_cast<PairReadingWindow&>(*window).defaultSaveName(), "A型配對AB型");
}

}  // namespace
}  // namespace jx
