#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QTextDocument>
#include <QUrl>

#include "common/Errors.h"
#include "platform/Dialogs.h"

namespace jx {

namespace {

QWidget* activeOwner() { return QApplication::activeWindow(); }

// 12.7 mm margins; the 6.35 mm header and footer bands stay empty.
QPageLayout A4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(12.7, 12.7 + 6.35, 12.7, 12.7 + 6.35), QPageLayout::Millimeter);
}

QSettings& Settings() {
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("jixing"),
                              QStringLiteral("jixing"));
    return settings;
}

}  // namespace

void QtPlatform::showInfo(const QString& text) {
    BuildMessageBox(MessageBoxKind::Information,
                    QCoreApplication::translate("jx::QtPlatform", "提示"), text, activeOwner())
        ->exec();
}

bool QtPlatform::askYesNo(const QString& caption, const QString& text) {
    return BuildMessageBox(MessageBoxKind::Question, caption, text, activeOwner())->exec() ==
           QMessageBox::Yes;
}

void QtPlatform::showError(const QString& caption, const QString& text) {
    BuildMessageBox(MessageBoxKind::Error, caption, text, activeOwner())->exec();
}

void QtPlatform::openUrl(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

void QtPlatform::runModal(QDialog& window) {
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}

void QtPlatform::printText(const QString& text) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw PrintError(kNoPrinterMessage);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(A4Layout());
    if (!printer.isValid()) throw PrintError("打印机不可用，无法打印。");
    QTextDocument document;
    document.setPlainText(text);
    document.print(&printer);
}

void QtPlatform::printDocument(const QTextDocument& document, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(A4Layout());
    printer.setDocName(title);
    QPrintDialog dialog(&printer, activeOwner());
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted) return;
    document.print(&printer);
}

std::chrono::year_month_day QtPlatform::today() {
    const QDate d = QDate::currentDate();
    return std::chrono::year_month_day{std::chrono::year{d.year()},
                                       std::chrono::month{static_cast<unsigned>(d.month())},
                                       std::chrono::day{static_cast<unsigned>(d.day())}};
}

// Linux has no system-wide regional settings that a program may rewrite, and the
// date check parses by its own fixed rule, so these do nothing.
std::optional<std::string> QtPlatform::readLocaleInfo(LocaleItem) { return std::nullopt; }

void QtPlatform::writeLocaleInfo(LocaleItem, const std::string&) {}

void QtPlatform::beep() { QApplication::beep(); }

std::optional<QString> QtPlatform::readSetting(const QString& key) {
    const QVariant value = Settings().value(key);
    if (!value.isValid()) return std::nullopt;
    return value.toString();
}

void QtPlatform::writeSetting(const QString& key, const QString& value) {
    Settings().setValue(key, value);
}

std::optional<SaveChoice> QtPlatform::askSaveFileName(const QString& title, const QString& filter,
                                                      const QString& suggestedName,
                                                      SaveNaming naming) {
    const std::unique_ptr<QFileDialog> dialog =
        BuildSaveDialog(title, filter, suggestedName, naming, activeOwner());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{
        dialog->selectedFiles().constFirst(),
        static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter()))};
}

}  // namespace jx
