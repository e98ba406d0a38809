#include "pairings/ZodiacPairingWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include "common/ConnectionStrings.h"
#include "common/Text.h"
#include "pairings/ChoiceList.h"
#include "pairings/PairingButtons.h"
#include "pairings/ZodiacPairing.h"
#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/SaveFile.h"
#include "platform/ScriptChoice.h"
#include "platform/WindowPlacement.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"

namespace jx {

namespace {

ChoiceList* AnimalList(QWidget* parent, const char* name, const QRect& geometry) {
    auto* list = new ChoiceList(parent, name,
                                std::vector<std::string>(kAnimalNames.begin(), kAnimalNames.end()));
    list->setGeometry(geometry);
    return list;
}

QPushButton* PictureButton(QWidget* parent, const char* name, const QString& caption,
                           ButtonPicture picture, int x) {
    auto* button = new QPushButton(DrawButtonPicture(picture), caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 37, 75, 25);
    return button;
}

}  // namespace

TFrm_SxPeid::TFrm_SxPeid(QWidget* parent) : TFrm_SxPeid(SanFileConnectionString(), parent) {}

TFrm_SxPeid::TFrm_SxPeid(std::string connectionString, QWidget* parent)
    : QDialog(parent),
      connectionString_(std::move(connectionString)),
      AdoData(std::make_unique<Query>()) {
    setObjectName(QStringLiteral("Frm_SxPeid"));
    setWindowTitle(tr("生肖配对"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    setFixedSize(416, 307);
    CentreOnScreen(*this);
    // Closing frees the window; the main window's reference follows through QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* panel =
        new GradientPanel(this, "RzPanel1", QColor(0xFF, 0xFF, 0xFF), QColor(0xA6, 0xCA, 0xF0));
    panel->setGeometry(0, 0, 416, 68);

    PlaceLabel(panel, "Label1", tr("男的生肖："), QRect(40, 10, 64, 20), QColor(),
               Qt::AlignLeft | Qt::AlignVCenter);
    ComboBoxDL = AnimalList(panel, "ComboBoxDL", QRect(104, 8, 80, 22));
    PlaceLabel(panel, "Label2", tr("女的生肖："), QRect(220, 10, 64, 20), QColor(),
               Qt::AlignLeft | Qt::AlignVCenter);
    ComboBoxXX = AnimalList(panel, "ComboBoxXX", QRect(284, 8, 80, 22));

    RzBitBtn1 = PictureButton(panel, "RzBitBtn1", tr("配对"), ButtonPicture::Pair, 88);
    RzBitBtn2 = PictureButton(panel, "RzBitBtn2", tr("保存"), ButtonPicture::Save, 171);
    RzBitBtn4 = PictureButton(panel, "RzBitBtn4", tr("关闭"), ButtonPicture::Close, 254);

    RzMemo1 = new QPlainTextEdit(this);
    RzMemo1->setObjectName(QStringLiteral("RzMemo1"));
    RzMemo1->setReadOnly(true);
    RzMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RzMemo1->setGeometry(0, 68, 416, 307 - 68);

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
    connect(RzBitBtn4, &QPushButton::clicked, this, Guarded([this] { close(); }));
}

TFrm_SxPeid::~TFrm_SxPeid() = default;

void TFrm_SxPeid::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunGuarded([this] { FormShow(); });
}

void TFrm_SxPeid::FormShow() {
    saveName_.clear();
    AdoData->setConnectionString(connectionString_);
}

void TFrm_SxPeid::RzBitBtn1Click() {
    // The stored rows name the animals in Simplified, whatever the lists show.
    const std::string man = ComboBoxDL->chosenName();
    const std::string woman = ComboBoxXX->chosenName();
    std::optional<std::array<std::string, 4>> contents;
    try {
        contents = LookUpPairing(*AdoData, man, woman);
    } catch (const std::exception&) {
        // A missing or broken data file ends the pairing silently, the old result kept.
        AdoData->close();
        return;
    }
    RzMemo1->clear();
    if (!contents) return;
    QStringList text;
    for (const std::string& line :
         PairingResultLines(man, woman, *contents, [] { platform().beep(); }))
        text << ShownText(line);
    RzMemo1->setPlainText(text.join(QLatin1Char('\n')));
    RzMemo1->moveCursor(QTextCursor::Start);
    saveName_ = ShownText(PairingSaveName(man, woman)).toStdString();
}

void TFrm_SxPeid::RzBitBtn2Click() {
    if (saveName_.empty()) return;
    const QString memoText = RzMemo1->toPlainText();
    if (Trim(memoText.toStdString()).empty()) return;
    const std::optional<SaveChoice> chosen = platform().askSaveFileName(
        tr("保存"), ShownText(kPairingSaveFilter),
        QString::fromStdString(SaveDialogFileName(saveName_)), SaveNaming::CallerCompletes);
    if (!chosen) return;
    std::vector<std::string> lines;
    for (const QString& line : memoText.split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    // A failed write is silent, like every other failure of this window.
    SaveFileWhole(QString::fromStdString(SavedFileName(chosen->fileName.toStdString())),
                  SavedFileBytes(lines));
}

}  // namespace jx
