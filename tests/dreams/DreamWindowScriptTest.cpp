// The dream dictionary in Taiwan's and Hong Kong's script, on the generated
// dream.dll: its texts translated, the dictionary's converted as shown, and a
// dream typed in either script found.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "common/ConnectionStrings.h"
#include "dreams/DreamWindow.h"
#include "platform/ScriptChoice.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/Typing.h"

namespace jx {
namespace {

class DreamWindowScriptTest : public ::testing::Test {
protected:
    test::ScopedFakePlatform fake;
    std::unique_ptr<DreamWindow> window;

    void TearDown() override {
        window.reset();
        UseScript(Script::Simplified);
    }

    void open(Script script, DreamWindow::Start start) {
        ASSERT_EQ(UseScript(script), std::nullopt);
        window = std::make_unique<DreamWindow>(
            start, MakeConnectionString(test::GeneratedDataFolder(), "dream.dll"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QListWidget* subjects() { return test::Find<QListWidget>(*window, "SubjectList"); }
    QString reading() { return test::Find<QPlainTextEdit>(*window, "ReadingMemo")->toPlainText(); }
    void type(const QString& text) {
        QLineEdit* box = test::Find<QLineEdit>(*window, "SearchEdit");
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        test::TypeCharacters(*box, text);
    }
};

TEST_F(DreamWindowScriptTest, ATraditionalDreamFindsItsSubjectsShownInTaiwansScript) {
    open(Script::Taiwan, DreamWindow::Start::Search);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("周公解析"));
    EXPECT_EQ(test::Find<QLabel>(*window, "SearchCaption")->text(), QStringLiteral("夢見："));
    EXPECT_TRUE(reading().startsWith(QStringLiteral("請輸入夢中見到的人、物或事")));
    type(QStringLiteral("夢見大蛇追我"));
    ASSERT_GE(subjects()->count(), 2);
    EXPECT_EQ(subjects()->item(0)->text(), QStringLiteral("大蛇"));
    EXPECT_EQ(subjects()->item(1)->text(), QStringLiteral("蛇"));
    EXPECT_TRUE(reading().startsWith(QStringLiteral("【大蛇】\n類別：動物")))
        << reading().toStdString();
    EXPECT_TRUE(test::Find<QLabel>(*window, "SummaryLabel")->text().startsWith("找到"));
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan), QStringList());

    // The same dream typed in Simplified finds the same.
    type(QStringLiteral("梦见大蛇追我"));
    EXPECT_EQ(subjects()->item(0)->text(), QStringLiteral("大蛇"));
}

TEST_F(DreamWindowScriptTest, EveryCategoryAndSubjectInHongKongsScript) {
    open(Script::HongKong, DreamWindow::Start::Browse);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("解夢全書"));
    QListWidget* categories = test::Find<QListWidget>(*window, "CategoryList");
    ASSERT_EQ(categories->count(), 10);
    for (int row = 0; row < categories->count(); ++row) {
        categories->setCurrentRow(row);
        for (int subject = 0; subject < subjects()->count(); ++subject) {
            subjects()->setCurrentRow(subject);
            const QStringList faults = test::NotInScript(*window, Script::HongKong);
            ASSERT_EQ(faults, QStringList()) << subjects()->item(subject)->text().toStdString();
        }
    }
}

// A word without match: the message and the close subjects, converted.
TEST_F(DreamWindowScriptTest, AWordWithoutMatchIsAnsweredInTheScript) {
    open(Script::Taiwan, DreamWindow::Start::Search);
    type(QStringLiteral("網絡"));
    EXPECT_EQ(test::Find<QLabel>(*window, "SummaryLabel")->text(), QStringLiteral("沒有找到"));
    EXPECT_EQ(reading(),
              QStringLiteral("沒有找到與“網絡”相關的條目。可以換一種說法，"
                             "或只輸入夢中最主要的一兩個字再試。字面相近的條目有：蜘蛛。"));
    EXPECT_EQ(subjects()->item(0)->text(), QStringLiteral("蜘蛛"));
    EXPECT_EQ(test::NotInScript(*window, Script::Taiwan), QStringList());
}

}  // namespace
}  // namespace jx
