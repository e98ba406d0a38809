#include "platform/ChineseDesktop.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/Fonts.h"

namespace jx {

bool UseChineseDesktop(QApplication& app) {
    QApplication::setFont(WindowFont(QStringLiteral("宋体"), 12));
    // Chinese whatever the desktop's language: the program's own texts are.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

}  // namespace jx
