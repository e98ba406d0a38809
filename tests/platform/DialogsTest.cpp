#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "common/Errors.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"
#include "platform/ScriptChoice.h"
#include "platform/ShowInfo.h"
#include "tests/support/InScript.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PrintQString.h"

namespace jx {
namespace {

// The real platform for the length of a test, so its boxes are the ones users see.
class RealPlatform : public ::testing::Test {
protected:
    void SetUp() override { previous_ = installPlatform(std::make_unique<QtPlatform>()); }
    void TearDown() override { installPlatform(std::move(previous_)); }

private:
    std::unique_ptr<Platform> previous_;
};

// What a message box shows: its caption, icon, text as drawn and button texts.
struct SeenBox {
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString family;  // the face the text is drawn in
    QStringList buttons;
    int width = 0;
};

SeenBox See(QWidget& modal) {
    SeenBox seen;
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (box == nullptr) {
        ADD_FAILURE() << "not a message box: " << modal.metaObject()->className();
        return seen;
    }
    seen.caption = box->windowTitle();
    seen.width = box->width();
    seen.icon = box->icon();
    // The label that draws the text, as it is drawn.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.text = label->text();
        seen.format = label->textFormat();
        seen.family = QFontInfo(label->font()).family();
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        if (button->isVisible()) seen.buttons << button->text();
    return seen;
}

TEST_F(RealPlatform, TheQuestionBoxSaysYesAndNoInChinese) {
    for (const bool yes : {false, true}) {
        SeenBox seen;
        test::ModalAnswers answers({[&](QWidget& box) {
            seen = See(box);
            test::Press(box, yes ? QMessageBox::Yes : QMessageBox::No);
        }});
        EXPECT_EQ(
            platform().askYesNo(QStringLiteral("询问"), QStringLiteral("您是否确定要退出系统？")),
            yes);
        EXPECT_EQ(answers.answered(), 1);
        EXPECT_EQ(seen.caption, QStringLiteral("询问"));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.text, QStringLiteral("您是否确定要退出系统？"));
        ASSERT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains(QStringLiteral("是(&Y)")))
            << seen.buttons.join(',').toStdString();
        EXPECT_TRUE(seen.buttons.contains(QStringLiteral("否(&N)")))
            << seen.buttons.join(',').toStdString();
    }
}

TEST_F(RealPlatform, InformationAndErrorBoxesShowMarkupAsPlainText) {
    SeenBox info;
    SeenBox error;
    test::ModalAnswers answers({
        [&](QWidget& box) {
            info = See(box);
            test::Press(box, QMessageBox::Ok);
        },
        [&](QWidget& box) {
            error = See(box);
            test::Press(box, QMessageBox::Ok);
        },
    });
    platform().showInfo(QStringLiteral("<h1>abc"));
    platform().showError(QStringLiteral("吉星择日"),
                         QStringLiteral("'<i>me</i>' is not a valid integer value."));
    EXPECT_EQ(answers.answered(), 2);
    EXPECT_EQ(info.caption, QStringLiteral("提示"));
    EXPECT_EQ(info.icon, QMessageBox::Information);
    EXPECT_EQ(info.text, QStringLiteral("<h1>abc"));
    // Room for the caption, however short the text.
    EXPECT_GE(info.width, 240);
    EXPECT_EQ(info.format, Qt::PlainText);
    EXPECT_EQ(error.caption, QStringLiteral("吉星择日"));
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.format, Qt::PlainText);
    // In 宋体, as a Chinese desktop shows its boxes.
    EXPECT_EQ(info.family, QFontInfo(WindowFont(QStringLiteral("宋体"), 12)).family());
    for (const SeenBox& seen : {info, error}) {
        ASSERT_EQ(seen.buttons.size(), 1);
        EXPECT_EQ(seen.buttons[0], QCoreApplication::translate("QPlatformTheme", "OK"));
        EXPECT_NE(seen.buttons[0], QStringLiteral("OK"));
    }
}

TEST_F(RealPlatform, TheSaveDialogIsChineseAndReplacesWithoutAsking) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("X.txt"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QString title;
    QString suggested;
    QStringList labels;
    QStringList filters;
    test::ModalAnswers answers({[&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        for (const auto part : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                                QFileDialog::Accept, QFileDialog::Reject})
            labels << dialog->labelText(part);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        suggested = name->text();
        // The user types the name of a file that exists there and presses
        // Enter, a second time when the first only took the completer's offer.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("X.txt"));
        for (int press = 0; press < 3 && dialog->isVisible(); ++press) {
            QTest::keyClick(name, Qt::Key_Return);
            QTest::qWait(50);
        }
    }});
    // Opened in the folder, with the name the pairing window suggests.
    const std::optional<SaveChoice> chosen = platform().askSaveFileName(
        QStringLiteral("保存"), QStringLiteral("文本文件|*.txt"),
        folder.filePath(QStringLiteral("鼠配对牛")), SaveNaming::CallerCompletes);
    EXPECT_EQ(answers.answered(), 1);
    EXPECT_EQ(answers.unexpected(), 0);  // no question about replacing X.txt
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QDir::cleanPath(chosen->fileName), QDir::cleanPath(existing));
    EXPECT_EQ(chosen->fileType, 0);
    EXPECT_EQ(title, QStringLiteral("保存"));
    EXPECT_EQ(suggested, QStringLiteral("鼠配对牛"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("文本文件 (*.txt)")});
    // "Look in:", "File name:", "Files of type:", "Save", "Cancel" in Chinese.
    ASSERT_EQ(labels.size(), 5);
    for (const QString& label : labels) {
        EXPECT_TRUE(std::any_of(label.begin(), label.end(), [](QChar c) {
            return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
        })) << label.toStdString();
    }
}

// The boxes and dialogs in a Traditional script: the program's captions
// translated, the core's messages converted, Qt's own texts from its Taiwan
// translation, which Hong Kong reads too.
class RealPlatformInScript : public RealPlatform, public ::testing::WithParamInterface<Script> {
protected:
    void SetUp() override {
        RealPlatform::SetUp();
        ASSERT_EQ(UseScript(GetParam()), std::nullopt);
        ASSERT_TRUE(QtTextsInstalled());
    }
    void TearDown() override {
        UseScript(Script::Simplified);
        RealPlatform::TearDown();
    }
};

TEST_P(RealPlatformInScript, MessagesOfTheCoreAndFailuresComeInTheScript) {
    SeenBox info;
    SeenBox failure;
    SeenBox unknown;
    QStringList faults;
    const auto see = [&faults](SeenBox& seen) {
        return [&seen, &faults](QWidget& box) {
            seen = See(box);
            faults << test::NotInScript(box, GetParam());
            test::Press(box, QMessageBox::Ok);
        };
    };
    test::ModalAnswers answers({see(info), see(failure), see(unknown)});
    ShowInfo(std::string_view("请选择年!"));
    RunGuarded([] { throw PrintError("打印机不可用，无法打印。"); });
    RunGuarded([] { throw 42; });
    EXPECT_EQ(answers.answered(), 3);
    EXPECT_EQ(faults, QStringList());
    EXPECT_EQ(info.caption, QStringLiteral("提示"));
    EXPECT_EQ(info.text, QStringLiteral("請選擇年!"));
    EXPECT_EQ(failure.caption, QStringLiteral("吉星擇日"));
    EXPECT_EQ(failure.text, QStringLiteral("打印機不可用，無法打印。"));
    EXPECT_EQ(unknown.text, QStringLiteral("未知錯誤。"));
    for (const SeenBox& seen : {info, failure, unknown})
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("確定")});
}

TEST_P(RealPlatformInScript, TheQuestionTheSaveAndThePrintDialogSpeakTheScript) {
    QStringList buttons;
    QString fileType;
    QString printTitle;
    QStringList faults;
    test::ModalAnswers answers({
        [&](QWidget& box) {
            buttons = See(box).buttons;
            faults << test::NotInScript(box, GetParam());
            test::Press(box, QMessageBox::No);
        },
        [&](QWidget& dialog) {
            fileType = qobject_cast<QFileDialog*>(&dialog)->labelText(QFileDialog::FileType);
            faults << test::NotInScript(dialog, GetParam());
            qobject_cast<QDialog*>(&dialog)->reject();
        },
        [&](QWidget& dialog) {
            printTitle = dialog.windowTitle();
            faults << test::NotInScript(dialog, GetParam());
            qobject_cast<QDialog*>(&dialog)->reject();
        },
    });
    EXPECT_FALSE(platform().askYesNo(ShownText("询问"), ShownText("您是否确定要退出系统？")));
    EXPECT_FALSE(platform().askSaveFileName(ShownText("保存"), ShownText("文本文件|*.txt"),
                                            QStringLiteral("x"), SaveNaming::ByFileType));
    platform().printDocument(QTextDocument(), ShownText("打印黄历"));
    EXPECT_EQ(answers.answered(), 3);
    EXPECT_EQ(faults, QStringList());
    EXPECT_EQ(fileType, QStringLiteral("檔案型態："));
    EXPECT_EQ(printTitle, QStringLiteral("打印黃曆"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")}));
}

INSTANTIATE_TEST_SUITE_P(Traditional, RealPlatformInScript,
                         ::testing::Values(Script::Taiwan, Script::HongKong),
                         [](const auto& info) { return std::string(ScriptName(info.param)); });

}  // namespace
}  // namespace jx
