#include "babychart/BabySexChartWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

#include "babychart/BabySexChart.h"
#include "babychart/ChartPictures.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ScriptChoice.h"
#include "platform/WindowPlacement.h"

namespace jx {

namespace {

// A page holding one picture, unscaled at its top-left corner on white.
QWidget* PicturePage(const char* pageName, const char* imageName, const QImage& picture) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(pageName));
    SetBackground(page, Qt::white);
    auto* image = new QLabel(page);
    image->setObjectName(QString::fromLatin1(imageName));
    image->setPixmap(QPixmap::fromImage(picture));
    image->setGeometry(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()));
    return page;
}

}  // namespace

TFrm_NanNv::TFrm_NanNv(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_NanNv"));
    setWindowTitle(tr("生男生女"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    setFixedSize(586, 446);
    CentreOnScreen(*this);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("RzPanel1"));
    panel->setGeometry(0, 0, 586, 446);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);

    RzPageControl1 = new QTabWidget(panel);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setGeometry(0, 0, 586, 393);
    // Drawn for the screen's pixel ratio, so that they are sharp when scaled.
    const qreal scale = devicePixelRatioF();
    RzPageControl1->addTab(
        PicturePage("TabSheet1", "Image1", DrawChartPicture(kChartYoung, QSize(563, 322), scale)),
        tr("18到31岁"));
    RzPageControl1->addTab(
        PicturePage("TabSheet2", "Image2", DrawChartPicture(kChartOlder, QSize(537, 344), scale)),
        tr("32到44岁"));
    RzPageControl1->addTab(
        PicturePage("TabSheet3", "Image3", DrawChartArticle(QSize(544, 178), scale)),
        ShownText(kChartArticleTitle));
    RzPageControl1->setCurrentIndex(0);

    QLabel* RzLabel1 =
        PlaceLabel(panel, "RzLabel1", ShownText(kChartExplanation), {17, 400, 552, 40});
    RzLabel1->setWordWrap(true);
}

}  // namespace jx
