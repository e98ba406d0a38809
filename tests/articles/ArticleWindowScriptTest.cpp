// The article window "择日" in Taiwan's and Hong Kong's script: every
// article, its buttons and the festival days of a year, opened from the
// menu's Simplified titles, and a change of script while it stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include "articles/ArticleWindow.h"
#include "articles/Articles.h"
#include "platform/ScriptChoice.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/Typing.h"

namespace jx {
namespace {

using namespace std::chrono;

class ArticleWindowScriptTest : public ::testing::Test {
protected:
    test::ScopedFakePlatform fake;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    ArticleWindow* window = nullptr;

    void SetUp() override { fake->todayDate = year{2026} / 3 / 2; }
    void TearDown() override {
        owner.reset();
        UseScript(Script::Simplified);
    }

    void open(Script script, std::string_view title) {
        ASSERT_EQ(UseScript(script), std::nullopt);
        window = OpenArticle(owner.get(), title);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    QListWidget* list() const { return test::Find<QListWidget>(*window, "ArticleList"); }
    QString text() const { return test::Find<QTextBrowser>(*window, "ArticleText")->toPlainText(); }
    QString today() const { return test::Find<QLabel>(*window, "HolyTodayLabel")->text(); }
    QTableWidget* table() const { return test::Find<QTableWidget>(*window, "HolyDayTable"); }

    void clickRow(int row) {
        list()->scrollToItem(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row)).center());
        QApplication::processEvents();  // the new buttons show once the events are handled
    }
    QStringList buttonCaptions() const {
        QStringList captions;
        for (QPushButton* b :
             test::Find<QWidget>(*window, "ArticleButtons")->findChildren<QPushButton*>())
            captions << b->text();
        return captions;
    }
    // The date and lunar date of the table's rows of that festival.
    QStringList rowsNamed(const QString& name) const {
        QStringList rows;
        for (int row = 0; row < table()->rowCount(); ++row)
            if (table()->item(row, 3)->text() == name)
                rows << table()->item(row, 0)->text() + QLatin1Char(' ') +
                            table()->item(row, 2)->text() + QLatin1Char(' ') +
                            table()->item(row, 4)->text();
        return rows;
    }
};

// Each article as a user reads them, one click after another: its title,
// text and buttons, nothing left in Simplified form or set off as a trap.
TEST_F(ArticleWindowScriptTest, EveryArticleAndItsButtonsInBothTraditionalScripts) {
    for (Script script : {Script::Taiwan, Script::HongKong}) {
        SCOPED_TRACE(ScriptName(script));
        owner = std::make_unique<QWidget>();
        open(script, "择日之法");
        EXPECT_EQ(window->windowTitle(), QStringLiteral("擇日"));
        const auto& all = articles::DaySelectionArticles();
        ASSERT_EQ(list()->count(), static_cast<int>(all.size()));
        for (int row = 0; row < list()->count(); ++row) {
            clickRow(row);
            const articles::Article& article = all[static_cast<std::size_t>(row)];
            // The core's title whatever the script, so the menu finds it again.
            EXPECT_EQ(window->currentTitle(), QString::fromStdString(article.title));
            EXPECT_TRUE(text().startsWith(list()->item(row)->text()));
            EXPECT_EQ(buttonCaptions().size(), static_cast<int>(article.buttons.size()));
            EXPECT_EQ(test::NotInScript(*window, script), QStringList()) << article.title;
        }
    }
}

// Taiwan's forms, set against the stock conversion's faults: 上樑 not 上梁,
// 曆 in 黃曆 and 農曆, 丑 kept in the branch.
TEST_F(ArticleWindowScriptTest, TheMenusSimplifiedTitleOpensItsArticleInTaiwansForms) {
    open(Script::Taiwan, "风水择日之竖造论用");
    EXPECT_EQ(window->currentTitle(), QStringLiteral("风水择日之竖造论用"));
    EXPECT_EQ(list()->currentItem()->text(), QStringLiteral("風水擇日之豎造論用"));
    EXPECT_TRUE(text().startsWith(QStringLiteral("風水擇日之豎造論用")));
    EXPECT_EQ(buttonCaptions(),
              (QStringList{QStringLiteral("查找修造吉日"), QStringLiteral("查找上樑吉日"),
                           QStringLiteral("查找動土吉日"), QStringLiteral("查看今日黃道時辰")}));
    EXPECT_EQ(test::Find<QLabel>(*window, "NoticeLabel")->text(),
              QStringLiteral("擇日之說屬於傳統民俗，這裡的介紹和計算僅供瞭解參考。"));
    EXPECT_EQ(test::Find<QPushButton>(*window, "CloseButton")->text(), QStringLiteral("關閉"));

    ASSERT_TRUE(window->showTopic("择日之法"));
    EXPECT_TRUE(buttonCaptions().contains(QStringLiteral("查看今日黃曆")))
        << buttonCaptions().join(',').toStdString();
    EXPECT_FALSE(window->showTopic("擇日之法"));  // a title is the core's
}

TEST_F(ArticleWindowScriptTest, TheFestivalDaysOfAYearInTaiwansScript) {
    open(Script::Taiwan, "三元五腊圣诞日期");
    EXPECT_EQ(list()->currentItem()->text(), QStringLiteral("三元五臘聖誕日期"));
    EXPECT_EQ(today(), QStringLiteral("今天（2026-03-02 正月十四）沒有所選的節日。"
                                      "下一個：2026-03-03 星期二 正月十五，"
                                      "上元節（天官賜福）、老祖天師聖誕。"));
    QStringList headers;
    for (int column = 0; column < table()->columnCount(); ++column)
        headers << table()->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers,
              (QStringList{QStringLiteral("公曆"), QStringLiteral("星期"), QStringLiteral("農曆"),
                           QStringLiteral("節日"), QStringLiteral("類別")}));

    test::TypeInto(*test::Find<QSpinBox>(*window, "HolyYear")->findChild<QLineEdit*>(),
                   QStringLiteral("2022"));
    EXPECT_EQ(rowsNamed(QStringLiteral("王侯臘之辰")),
              (QStringList{QStringLiteral("2022-01-10 臘月初八 道教·五臘"),
                           QStringLiteral("2022-12-30 臘月初八 道教·五臘")}));
    QTest::mouseClick(test::Find<QCheckBox>(*window, "FastingBox"), Qt::LeftButton);
    EXPECT_EQ(test::Find<QCheckBox>(*window, "FastingBox")->text(), QStringLiteral("齋日"));
    EXPECT_EQ(rowsNamed(QStringLiteral("十齋日")).size(), 124);
    EXPECT_TRUE(today().startsWith(QStringLiteral("今天（2026-03-02 正月十四）：十齋日。")))
        << today().toStdString();
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan), QStringList());
}

// 2023 has a leap second month: its 闰 in Hong Kong's form.
TEST_F(ArticleWindowScriptTest, ALeapMonthsFestivalDaysInHongKongsScript) {
    open(Script::HongKong, "三元五腊圣诞日期");
    test::TypeInto(*test::Find<QSpinBox>(*window, "HolyYear")->findChild<QLineEdit*>(),
                   QStringLiteral("2023"));
    QTest::mouseClick(test::Find<QCheckBox>(*window, "FastingBox"), Qt::LeftButton);
    bool leap = false;
    for (int row = 0; row < table()->rowCount(); ++row)
        leap = leap || table()->item(row, 2)->text().startsWith(QStringLiteral("閏二月"));
    EXPECT_TRUE(leap);
    EXPECT_EQ(test::NotInScript(*window, Script::HongKong), QStringList());
}

// The window stays open while the script changes from the main window's
// menu: it shows itself again in the new script, and back.
TEST_F(ArticleWindowScriptTest, AChangeOfScriptWhileOpenShowsTheWindowAgainInTheNewOne) {
    open(Script::Simplified, "三元五腊圣诞日期");
    const QString simplifiedToday = today();
    const QString simplifiedText = text();
    ASSERT_EQ(UseScript(Script::Taiwan), std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("擇日"));
    EXPECT_EQ(list()->currentItem()->text(), QStringLiteral("三元五臘聖誕日期"));
    EXPECT_TRUE(today().startsWith(QStringLiteral("今天（2026-03-02 正月十四）沒有所選的節日。")));
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan), QStringList());

    ASSERT_EQ(UseScript(Script::Simplified), std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("择日"));
    EXPECT_EQ(today(), simplifiedToday);
    EXPECT_EQ(text(), simplifiedText);
    EXPECT_EQ(table()->horizontalHeaderItem(2)->text(), QStringLiteral("农历"));
}

}  // namespace
}  // namespace jx
