#include "about/ServiceWindow.h"

#include <QLabel>
#include <QPixmap>
#include <array>

#include "about/AboutPictures.h"
#include "about/ServiceTexts.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ScriptChoice.h"
#include "platform/WindowPlacement.h"

namespace jx {

namespace {

// The controls of one block: icon, heading and explanation.
struct BlockNames {
    const char* image;
    const char* heading;
    const char* explanation;
};

constexpr std::array<BlockNames, 4> kBlockNames = {{
    {"Image1", "Label1", "Label2"},
    {"Image2", "Label5", "Label3"},
    {"Image3", "Label4", "Label6"},
    {"Image4", "Label7", "Label8"},
}};

constexpr int kBlockTop = 12;
constexpr int kBlockStep = 65;

}  // namespace

TFrm_servers::TFrm_servers(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_servers"));
    setWindowTitle(tr("客户服务"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    setFixedSize(420, 273);
    CentreOnScreen(*this);
    SetBackground(this, Qt::white);

    auto* panel = new RoundedPanel(this, "RzPanel1", Qt::white, QColor(0xA0, 0xA0, 0xA0));
    panel->setGeometry(0, 0, 420, 273);

    for (std::size_t i = 0; i < kServiceBlocks.size(); ++i) {
        const ServiceBlock& block = kServiceBlocks[i];
        const BlockNames& names = kBlockNames[i];
        const int top = kBlockTop + static_cast<int>(i) * kBlockStep;

        auto* image = new QLabel(panel);
        image->setObjectName(QString::fromLatin1(names.image));
        image->setPixmap(QPixmap::fromImage(DrawServiceIcon(block.icon, devicePixelRatioF())));
        image->setGeometry(14, top, 41, 41);

        QLabel* heading =
            PlaceLabel(panel, names.heading, ShownText(block.heading) + ShownText(block.value),
                       {66, top, 340, 18}, QColor(0x00, 0x00, 0x80));
        heading->setFont(WindowFont(QStringLiteral("宋体"), 12, true));
        QLabel* explanation = PlaceLabel(panel, names.explanation, ShownText(block.explanation),
                                         {66, top + 20, 340, 36}, QColor(Qt::black));
        explanation->setWordWrap(true);
    }
}

}  // namespace jx
