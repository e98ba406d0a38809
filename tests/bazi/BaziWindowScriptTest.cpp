// The window "八字排盘" in Taiwan's and Hong Kong's script: its texts, the
// chart it computes, its messages and the printed page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "bazi/BaziWindow.h"
#include "platform/ScriptChoice.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/Typing.h"

namespace jx {
namespace {

class BaziWindowScriptTest : public ::testing::TestWithParam<Script> {
protected:
    test::ScopedFakePlatform fake;
    std::unique_ptr<BaziWindow> window;

    void SetUp() override {
        ASSERT_EQ(UseScript(GetParam()), std::nullopt);
        window = std::make_unique<BaziWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        window.reset();
        UseScript(Script::Simplified);
    }

    QString label(const char* name) { return test::Find<QLabel>(*window, name)->text(); }
    QStringList row(const char* key) {
        QStringList cells;
        for (const char* pillar : {"Year", "Month", "Day", "Hour"})
            cells << label((QByteArray(pillar) + key + "Label").constData());
        return cells;
    }
    void chart(const QString& date, const QString& time) {
        test::TypeInto(*test::Find<QLineEdit>(*window, "BirthDateEdit"), date);
        test::TypeInto(*test::Find<QLineEdit>(*window, "BirthTimeEdit"), time);
        QTest::mouseClick(test::Find<QPushButton>(*window, "ChartButton"), Qt::LeftButton);
    }
};

TEST_P(BaziWindowScriptTest, TheChartAndItsTextsAreInTheScript) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("八字排盤"));
    EXPECT_EQ(label("StartLabel"), QStringLiteral("填好出生日期與時間後按“排盤”。"));
    // Taiwan writes 這裡, Hong Kong 這裏.
    EXPECT_EQ(label("FolkNote"),
              GetParam() == Script::Taiwan
                  ? QStringLiteral("八字命理是民間傳統，這裡按傳統規則排出四柱，僅供興趣參考。")
                  : QStringLiteral("八字命理是民間傳統，這裏按傳統規則排出四柱，僅供興趣參考。"));
    EXPECT_EQ(test::NotInScript(*window, GetParam()), QStringList());

    chart(QStringLiteral("1990-05-17"), QStringLiteral("23:00"));
    EXPECT_TRUE(fake->infos.empty());
    EXPECT_EQ(label("NaYinTitle"), QStringLiteral("納音"));
    EXPECT_EQ(row("TenGod"), (QStringList{"正印", "偏印", "日主", "劫財"}));
    EXPECT_EQ(row("Hidden"), (QStringList{"丁 偏財\n己 七殺", "丙 正財\n庚 正印\n戊 正官",
                                          "己 七殺\n丁 偏財\n乙 食神", "癸 比肩"}));
    EXPECT_EQ(row("NaYin"), (QStringList{"路旁土", "白蠟金", "楊柳木", "桑柘木"}));
    EXPECT_EQ(label("VoidLabel"), QStringLiteral("空亡：申酉"));
    EXPECT_EQ(label("StartLabel"),
              QStringLiteral("起運：出生後 6年5個月0天起運，1996-10-17（虛歲7歲），大運順排。"));
    EXPECT_EQ(label("LuckLabel8"), QStringLiteral("己丑\n77歲\n2066年"));  // 丑, not 醜
    EXPECT_EQ(test::NotInScript(*window, GetParam()), QStringList());

    QTest::mouseClick(test::Find<QPushButton>(*window, "PrintButton"), Qt::LeftButton);
    ASSERT_EQ(fake->printedTexts.size(), 1u);
    const QString page = fake->printedTexts[0];
    EXPECT_TRUE(
        page.startsWith(QStringLiteral("八字排盤\n\n出生：1990-05-17 23:00（北京時間） 男")))
        << page.toStdString();
    EXPECT_EQ(test::SimplifiedLeft(page.toStdString(), GetParam()), "") << page.toStdString();
}

TEST_P(BaziWindowScriptTest, BadInputIsExplainedInTheScript) {
    chart(QStringLiteral("1990-02-30"), QStringLiteral("08:00"));
    ASSERT_EQ(fake->infos.size(), 1u);
    EXPECT_EQ(fake->infos[0], QStringLiteral("請輸入有效的出生日期，如 1990-05-17"));
    chart(QStringLiteral("1990-05-17"), QStringLiteral("24:00"));
    ASSERT_EQ(fake->infos.size(), 2u);
    EXPECT_EQ(fake->infos[1], QStringLiteral("請輸入有效的出生時間（00:00 至 23:59），如 08:30"));
}

INSTANTIATE_TEST_SUITE_P(Traditional, BaziWindowScriptTest,
                         ::testing::Values(Script::Taiwan, Script::HongKong),
                         [](const auto& info) { return std::string(ScriptName(info.param)); });

}  // namespace
}  // namespace jx
