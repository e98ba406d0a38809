#include "about/AboutWindow.h"

#include <QLabel>
#include <QPixmap>

#include "about/AboutPictures.h"
#include "about/ServiceTexts.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ScriptChoice.h"
#include "platform/WindowPlacement.h"

namespace jx {

namespace {

QFont KaiFont(int pixelSize) { return WindowFont(QStringLiteral("楷体_GB2312"), pixelSize, true); }

// The lines right of the picture.
QLabel* Line(QWidget* parent, const char* name, const QString& text, int top, int height,
             QColor colour) {
    return PlaceLabel(parent, name, text, QRect(163, top, 152, height), colour,
                      Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

TAbout::TAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("关于系统"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    setFixedSize(321, 149);
    CentreOnScreen(*this);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(DrawAboutPicture(QSize(150, 150), devicePixelRatioF())));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setGeometry(0, 0, 153, 149);

    QLabel* name =
        Line(this, "RzLabel2", ShownText(kProductName), 10, 32, QColor(0x00, 0x00, 0x80));
    name->setFont(KaiFont(24));
    QLabel* publisher =
        Line(this, "RzLabel1", ShownText(kPublisherLine), 46, 22, QColor(0xFF, 0x00, 0x00));
    publisher->setFont(KaiFont(15));
    Line(this, "RzLabel4", ShownText(kContactPerson), 74, 18, QColor(Qt::black));
    Line(this, "RzLabel3", tr("QQ：") + ShownText(kServiceQq), 96, 18, QColor(Qt::black));
    Line(this, "RzLabel6", tr("电话：") + ShownText(kServicePhone), 118, 18,
         QColor(0x00, 0x00, 0x80));
}

}  // namespace jx
