#include "platform/ChineseDesktop.h"

#include <QApplication>
#include <QTranslator>
#include <string_view>

#include "platform/Fonts.h"
#include "platform/ScriptChoice.h"

namespace jx {

namespace {

// Texts of Qt that its Chinese translations miss: the file dialog names a
// folder's type with these.
struct QtText {
    std::string_view context;
    std::string_view source;
    std::string_view chinese;
};
constexpr QtText kMissingQtTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
    {"QAbstractFileIconProvider", "Unknown", "未知"},
};

class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        for (const QtText& text : kMissingQtTexts)
            if (text.context == context && text.source == source) return ShownText(text.chinese);
        return {};
    }
};

}  // namespace

bool UseChineseDesktop(QApplication& app) {
    QApplication::setFont(WindowFont(QStringLiteral("宋体"), 12));
    QApplication::installTranslator(new MissingQtTexts(&app));
    // Chinese whatever the desktop's language: the program's own texts are.
    UseScript(Script::Simplified);
    return QtTextsInstalled();
}

}  // namespace jx
