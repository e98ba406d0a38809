#include "pairings/PairReadingWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "pairings/ChoiceList.h"
#include "pairings/PairReading.h"
#include "pairings/PairingButtons.h"
#include "pairings/ZodiacPairing.h"
#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/SaveFile.h"
#include "platform/ScriptChoice.h"
#include "platform/ShowInfo.h"
#include "platform/WindowPlacement.h"
#include "platform/store/Lookups.h"

namespace jx {

namespace {

// The zodiac pairing window's measures, with a row of 28 pixels for each
// extra row and the note's line at the bottom.
constexpr int kWidth = 416;
constexpr int kHeight = 307;
constexpr int kPanelHeight = 68;
constexpr int kRowHeight = 28;
constexpr int kNoteHeight = 24;

QPushButton* PictureButton(QWidget* parent, const char* name, const QString& caption,
                           ButtonPicture picture, int x, int y) {
    auto* button = new QPushButton(DrawButtonPicture(picture), caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, 75, 25);
    // Enter in a list pairs through the list's own handling, never by a default button.
    button->setAutoDefault(false);
    return button;
}

ChoiceList* PlaceList(QWidget* parent, const char* name, const std::vector<std::string>& labels,
                      const QString& accessibleName, const QRect& geometry) {
    auto* list = new ChoiceList(parent, name, labels);
    list->setMaxVisibleItems(12);
    list->setAccessibleName(accessibleName);
    list->setGeometry(geometry);
    return list;
}

}  // namespace

int PairReadingWindow::RowTop(int row) { return 8 + row * kRowHeight; }
QRect PairReadingWindow::MineField(int row) { return {104, RowTop(row), 90, 22}; }
QRect PairReadingWindow::TheirsField(int row) { return {284, RowTop(row), 90, 22}; }

void PairReadingWindow::placeCaption(const char* name, const QString& text, const QRect& field) {
    PlaceLabel(panel_, name, text, QRect(field.x() - 64, field.y() + 2, 64, 20), QColor(),
               Qt::AlignLeft | Qt::AlignVCenter);
}

PairReadingWindow::PairReadingWindow(const Setup& setup, std::string connectionString,
                                     QWidget* parent)
    : QDialog(parent),
      connectionString_(std::move(connectionString)),
      table_(setup.table),
      stored_(setup.stored) {
    setObjectName(QString::fromLatin1(setup.objectName));
    setWindowTitle(setup.title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    const int extra = setup.extraRows * kRowHeight;
    setFixedSize(kWidth, kHeight + extra + kNoteHeight);
    CentreOnScreen(*this);
    setAttribute(Qt::WA_DeleteOnClose);

    panel_ =
        new GradientPanel(this, "PairPanel", QColor(0xFF, 0xFF, 0xFF), QColor(0xA6, 0xCA, 0xF0));
    panel_->setGeometry(0, 0, kWidth, kPanelHeight + extra);
    placeCaption("MineCaption", setup.mineCaption, MineField(0));
    mineList_ =
        PlaceList(panel_, "MineList", setup.labels, setup.mineCaption.chopped(1), MineField(0));
    placeCaption("TheirsCaption", setup.theirsCaption, TheirsField(0));
    theirsList_ = PlaceList(panel_, "TheirsList", setup.labels, setup.theirsCaption.chopped(1),
                            TheirsField(0));

    const int buttonTop = 37 + extra;
    pairButton_ =
        PictureButton(panel_, "PairButton", tr("配对"), ButtonPicture::Pair, 88, buttonTop);
    saveButton_ =
        PictureButton(panel_, "SaveButton", tr("保存"), ButtonPicture::Save, 171, buttonTop);
    closeButton_ =
        PictureButton(panel_, "CloseButton", tr("关闭"), ButtonPicture::Close, 254, buttonTop);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("ResultMemo"));
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setGeometry(0, kPanelHeight + extra, kWidth, kHeight - kPanelHeight);

    note_ = PlaceLabel(this, "NoteLabel", setup.note,
                       QRect(6, kHeight + extra, kWidth - 12, kNoteHeight),
                       QColor(0x60, 0x60, 0x60), Qt::AlignLeft | Qt::AlignVCenter);

    connect(pairButton_, &QPushButton::clicked, this, Guarded([this] { pair(); }));
    connect(saveButton_, &QPushButton::clicked, this, Guarded([this] { save(); }));
    connect(closeButton_, &QPushButton::clicked, this, Guarded([this] { close(); }));
}

void PairReadingWindow::pair() {
    const int mine = mineList_->currentIndex();
    const int theirs = theirsList_->currentIndex();
    if (mine < 0 || theirs < 0) return;
    // A data file that cannot be read ends here, on the error display, with
    // the earlier reading still shown.
    const std::optional<PairReadingRow> row = LookUpPairReading(
        connectionString_, table_, stored_[mine].toStdString(), stored_[theirs].toStdString());
    saveName_.clear();
    if (!row) {
        memo_->setPlainText(tr("数据文件中没有%1与%2的配对资料。")
                                .arg(mineList_->currentText(), theirsList_->currentText()));
        return;
    }
    const PairReading reading{mineList_->chosenName(), theirsList_->chosenName(),
                              StarsOf(row->stars), row->parts};
    QStringList lines;
    for (const std::string& line : PairReadingLines(reading)) lines << ShownText(line);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    memo_->moveCursor(QTextCursor::Start);
    saveName_ = ShownText(PairingSaveName(reading.mine, reading.theirs)).toStdString();
}

void PairReadingWindow::save() {
    if (saveName_.empty()) return;
    // Unlike the zodiac pairing's file, this one is named as any export is:
    // the suffix comes from the file type, and a file is replaced only when
    // the user says so.
    const std::optional<SaveChoice> chosen = platform().askSaveFileName(
        tr("保存"), ShownText(kPairingSaveFilter),
        QString::fromStdString(saveName_) + QStringLiteral(".txt"), SaveNaming::ByFileType);
    if (!chosen) return;
    const QString& path = chosen->fileName;
    // UTF-8 with Windows line ends, as any editor opens it.
    const QString text = memo_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!SaveFileWhole(path, text.toStdString() + "\r\n")) ShowInfo(tr("无法保存文件：") + path);
}

}  // namespace jx
