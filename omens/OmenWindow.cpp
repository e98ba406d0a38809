#include "omens/OmenWindow.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include "omens/OmenPages.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ScriptChoice.h"
#include "platform/WindowPlacement.h"

namespace jx {

TFormOnther::TFormOnther(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormOnther"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    setFixedSize(380, 249);
    CentreOnScreen(*this);

    auto* panel =
        new GradientPanel(this, "RzPanel1", QColor(0xFF, 0xFF, 0xFF), QColor(0xA6, 0xCA, 0xF0));
    panel->setGeometry(0, 0, 380, 249);

    // A stack without tabs: the page is chosen by the command, never by the user.
    RzPageControl1 = new QStackedWidget(panel);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setGeometry(0, 0, 380, 182);
    for (int index = 0; index < kOmenPageCount; ++index) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(index + 1));
        auto* memo = new QPlainTextEdit(page);
        memo->setObjectName(QStringLiteral("Memo%1").arg(index + 1));
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        SetBackground(memo, Qt::white);
        memo->setGeometry(0, 0, 380, 182);
        RzPageControl1->addWidget(page);
    }
    noPage_ = new QWidget;
    RzPageControl1->addWidget(noPage_);
    RzPageControl1->setCurrentWidget(noPage_);

    RzLabel1 =
        PlaceLabel(panel, "RzLabel1", QString(), {10, 184, 360, 65}, QColor(0x00, 0x00, 0x80));
    RzLabel1->setWordWrap(true);
    // A size smaller than the window's, so the four lines fit the CJK fonts' taller lines.
    RzLabel1->setFont(WindowFont(QStringLiteral("宋体"), 11));
    showTexts();
}

void TFormOnther::showTexts() {
    for (int index = 0; index < kOmenPageCount; ++index)
        RzPageControl1->widget(index)->findChild<QPlainTextEdit*>()->setPlainText(
            ShownText(OmenPageText(index)));
    RzLabel1->setText(ShownText(kOmenExplanation));
}

void TFormOnther::changeEvent(QEvent* event) {
    // The window stays open while the script changes in the main window: its
    // texts follow, the title given by the opener read back and shown anew.
    if (event->type() == QEvent::LanguageChange) {
        showTexts();
        setWindowTitle(ShownText(TypedText(windowTitle())));
    }
    QDialog::changeEvent(event);
}

void TFormOnther::selectPage(int index) {
    if (index >= 0 && index < kOmenPageCount)
        RzPageControl1->setCurrentIndex(index);
    else
        RzPageControl1->setCurrentWidget(noPage_);
}

int TFormOnther::pageIndex() const {
    return RzPageControl1->currentWidget() == noPage_ ? -1 : RzPageControl1->currentIndex();
}

TFormOnther* ShowOmenPage(const QString& title, int pageIndex, QWidget* parent) {
    auto* window = new TFormOnther(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->selectPage(pageIndex);
    window->setModal(false);
    window->show();
    return window;
}

}  // namespace jx
