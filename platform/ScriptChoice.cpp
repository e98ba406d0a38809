#include "platform/ScriptChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "common/ScriptConversion.h"
#include "platform/Platform.h"
#include "platform/QtText.h"

namespace jx {

namespace {

constexpr char kScriptSetting[] = "script";

struct Installed {
    Script script = Script::Simplified;
    std::unique_ptr<QTranslator> program;  // none in Simplified: the sources are
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed state;
    return state;
}

QLocale localeOf(Script script) {
    switch (script) {
        case Script::Taiwan:
            return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
        case Script::HongKong:
            return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong);
        case Script::Simplified:
            break;
    }
    return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
}

// The program's translations, from translations/ beside the data files.
std::unique_ptr<QTranslator> programTranslator(Script script) {
    if (script == Script::Simplified) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    const QString name =
        QStringLiteral("jixing_") +
        (script == Script::Taiwan ? QStringLiteral("zh_TW") : QStringLiteral("zh_HK"));
    if (!translator->load(name, ToQString(ScriptFolder()) + QStringLiteral("translations")))
        return nullptr;
    return translator;
}

// Qt's own texts; Qt has no Hong Kong translation, and Hong Kong reads Taiwan's.
std::unique_ptr<QTranslator> qtTranslator(Script script) {
    auto translator = std::make_unique<QTranslator>();
    const QString name = script == Script::Simplified ? QStringLiteral("qtbase_zh_CN")
                                                      : QStringLiteral("qtbase_zh_TW");
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return nullptr;
    return translator;
}

}  // namespace

Script ProgramScript() { return installed().script; }

QLocale ProgramLocale() { return localeOf(ProgramScript()); }

Script StartScript(Platform& platform) {
    if (const auto saved = platform.readSetting(QString::fromLatin1(kScriptSetting)))
        if (const auto script = ScriptNamed(saved->toStdString())) return *script;
    return ScriptOfEnvironment();
}

std::optional<std::string> UseScript(Script script, Loading loading) {
    if (auto failure = loading == Loading::Now ? ScriptFailure(script) : PrepareScript(script))
        return failure;
    std::unique_ptr<QTranslator> program = programTranslator(script);
    if (script != Script::Simplified && !program)
        return "无法载入界面文字的翻译：" + ScriptFolder() + "translations/";
    Installed& state = installed();
    for (QTranslator* old : {state.program.get(), state.qt.get()})
        if (old != nullptr) QCoreApplication::removeTranslator(old);
    state.script = script;
    state.program = std::move(program);
    state.qt = qtTranslator(script);
    QLocale::setDefault(localeOf(script));
    for (QTranslator* now : {state.program.get(), state.qt.get()})
        if (now != nullptr) QCoreApplication::installTranslator(now);
    return std::nullopt;
}

bool QtTextsInstalled() { return installed().qt != nullptr; }

void ChooseScript(Script script, Platform& platform) {
    if (const auto failure = UseScript(script)) {
        platform.showInfo(ShownText(*failure));
        return;
    }
    platform.writeSetting(QString::fromLatin1(kScriptSetting), ToQString(ScriptName(script)));
}

QString ShownText(std::string_view utf8) { return ToQString(ToScript(utf8, ProgramScript())); }

std::string TypedText(const QString& text) { return ToSimplified(text.toStdString()); }

}  // namespace jx
