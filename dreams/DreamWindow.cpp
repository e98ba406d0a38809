#include "dreams/DreamWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "common/ConnectionStrings.h"
#include "dreams/DreamData.h"
#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "platform/ScriptChoice.h"
#include "platform/WindowPlacement.h"

namespace jx {

namespace {

constexpr int kWidth = 680;
constexpr int kHeight = 460;
constexpr int kPanelHeight = 40;
constexpr int kBottomHeight = 36;
constexpr int kCategoryWidth = 110;
constexpr int kSubjectWidth = 150;

constexpr const char* kEmptySearchHint =
    QT_TRANSLATE_NOOP("jx::DreamWindow",
                      "请输入梦中见到的人、物或事，例如“蛇”“掉牙”“下雨”，相关的条目会随着输入列出；"
                      "也可以输入整句梦境，如“梦见大蛇追我”，或在左边按类别浏览。");

// The folk note the window shows once, under the lists.
constexpr const char* kFolkNote = QT_TRANSLATE_NOOP(
    "jx::DreamWindow",
    "解说依民间《周公解梦》一类的传统，用现代语言写成；这些是流传的民俗说法，仅供消遣参考。");

QListWidget* PlaceList(QWidget* parent, const char* name, const QString& accessibleName,
                       const QRect& geometry) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessibleName);
    list->setGeometry(geometry);
    return list;
}

}  // namespace

DreamWindow::DreamWindow(Start start, QWidget* parent)
    : DreamWindow(start, DreamConnectionString(), parent) {}

DreamWindow::DreamWindow(Start start, std::string connectionString, QWidget* parent)
    : QDialog(parent), start_(start), connectionString_(std::move(connectionString)) {
    setObjectName(QStringLiteral("FormDream"));
    setWindowTitle(start == Start::Search ? tr("周公解析") : tr("解梦全书"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    setFixedSize(kWidth, kHeight);
    CentreOnScreen(*this);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* panel =
        new GradientPanel(this, "SearchPanel", QColor(0xFF, 0xFF, 0xFF), QColor(0xA6, 0xCA, 0xF0));
    panel->setGeometry(0, 0, kWidth, kPanelHeight);
    PlaceLabel(panel, "SearchCaption", tr("梦见："), QRect(10, 10, 44, 20), QColor(),
               Qt::AlignLeft | Qt::AlignVCenter);
    searchEdit_ = new QLineEdit(panel);
    searchEdit_->setObjectName(QStringLiteral("SearchEdit"));
    searchEdit_->setAccessibleName(tr("梦见"));
    searchEdit_->setPlaceholderText(tr("输入梦中的人、物或事，如：蛇、掉牙、下雨"));
    searchEdit_->setClearButtonEnabled(true);
    searchEdit_->setMaxLength(100);
    searchEdit_->setGeometry(54, 9, 300, 22);
    summary_ = PlaceLabel(panel, "SummaryLabel", QString(), QRect(366, 10, kWidth - 376, 20),
                          QColor(), Qt::AlignLeft | Qt::AlignVCenter);

    const int listHeight = kHeight - kPanelHeight - kBottomHeight;
    categories_ = PlaceList(this, "CategoryList", tr("类别"),
                            QRect(0, kPanelHeight, kCategoryWidth, listHeight));
    subjects_ = PlaceList(this, "SubjectList", tr("条目"),
                          QRect(kCategoryWidth, kPanelHeight, kSubjectWidth, listHeight));
    reading_ = new QPlainTextEdit(this);
    reading_->setObjectName(QStringLiteral("ReadingMemo"));
    reading_->setAccessibleName(tr("解说"));
    reading_->setReadOnly(true);
    reading_->setGeometry(kCategoryWidth + kSubjectWidth, kPanelHeight,
                          kWidth - kCategoryWidth - kSubjectWidth, listHeight);

    note_ = PlaceLabel(this, "NoteLabel", tr(kFolkNote),
                       QRect(8, kHeight - kBottomHeight, kWidth - 110, kBottomHeight),
                       QColor(0x60, 0x60, 0x60), Qt::AlignLeft | Qt::AlignVCenter);
    note_->setWordWrap(true);
    closeButton_ = PlaceButton(this, "CloseButton", tr("关闭"),
                               QRect(kWidth - 90, kHeight - kBottomHeight + 6, 80, 25));
    closeButton_->setAutoDefault(false);

    connect(searchEdit_, &QLineEdit::textChanged, this,
            Guarded([this] { search(searchEdit_->text()); }));
    // Enter hands the keyboard to the matches, where the arrow keys step through them.
    connect(searchEdit_, &QLineEdit::returnPressed, this, [this] {
        if (subjects_->count() > 0) {
            subjects_->setFocus();
            if (subjects_->currentRow() < 0) subjects_->setCurrentRow(0);
        }
    });
    connect(categories_, &QListWidget::currentRowChanged, this,
            Guarded([this] { browse(categories_->currentRow()); }));
    connect(subjects_, &QListWidget::currentRowChanged, this,
            Guarded([this] { showSubject(subjects_->currentRow()); }));
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
}

void DreamWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunGuarded([this] { FormShow(); });
}

void DreamWindow::FormShow() {
    if (loaded_) return;
    loaded_ = true;
    try {
        dictionary_ = dreams::ReadDreamDictionary(connectionString_);
    } catch (const std::exception& error) {
        // The window says why it has nothing to show, naming the file.
        searchEdit_->setEnabled(false);
        showMessage(tr("无法读取解梦词典"),
                    tr("无法读取解梦词典。") + QStringLiteral("\n\n") + ShownText(error.what()));
        return;
    }
    for (const std::string& category : dictionary_.categories())
        categories_->addItem(QStringLiteral("%1（%2）")
                                 .arg(ShownText(category))
                                 .arg(dictionary_.inCategory(category).size()));
    if (start_ == Start::Browse) {
        categories_->setCurrentRow(0);
        categories_->setFocus();
    } else {
        showMessage(QString(), tr(kEmptySearchHint));
        searchEdit_->setFocus();
    }
}

void DreamWindow::search(const QString& text) {
    if (!loaded_ || dictionary_.subjects().empty()) return;
    {
        // A search leaves the categories; choosing one again lists it.
        const QSignalBlocker blocker(categories_);
        categories_->setCurrentRow(-1);
    }
    // Typed in either script; the dictionary is Simplified.
    const std::string typed = TypedText(text);
    if (dreams::DreamSearchWords(typed).empty()) {
        listSubjects({}, false);
        showMessage(QString(), tr(kEmptySearchHint));
        return;
    }
    std::vector<std::size_t> found;
    QStringList labels;
    for (const dreams::DreamMatch& match : dictionary_.search(typed)) {
        const dreams::DreamSubject& subject = dictionary_.subjects()[match.subject];
        found.push_back(match.subject);
        // A subject found by another word for it says which: 牛（水牛）.
        labels << (match.alias < 0
                       ? ShownText(subject.title)
                       : QStringLiteral("%1（%2）")
                             .arg(ShownText(subject.title),
                                  ShownText(
                                      subject.aliases[static_cast<std::size_t>(match.alias)])));
    }
    if (!found.empty()) {
        listSubjects(found, true, labels);
        summary_->setText(tr("找到 %1 条").arg(found.size()));
        return;
    }
    // Nothing found: the close subjects in the list, to be chosen, and why in the memo.
    const std::vector<std::size_t> close = dictionary_.suggestions(typed);
    std::vector<std::string> titles;
    for (std::size_t subject : close) titles.push_back(dictionary_.subjects()[subject].title);
    listSubjects(close, false);
    showMessage(tr("没有找到"), ShownText(dreams::NoMatchText(typed, titles)));
}

void DreamWindow::browse(int categoryRow) {
    if (categoryRow < 0 || categoryRow >= static_cast<int>(dictionary_.categories().size())) return;
    {
        const QSignalBlocker blocker(searchEdit_);
        searchEdit_->clear();
    }
    const std::string& category = dictionary_.categories()[static_cast<std::size_t>(categoryRow)];
    const std::vector<std::size_t> subjects = dictionary_.inCategory(category);
    listSubjects(subjects, true);
    summary_->setText(tr("%1：%2 条").arg(ShownText(category)).arg(subjects.size()));
}

void DreamWindow::listSubjects(const std::vector<std::size_t>& subjects, bool select,
                               const QStringList& labels) {
    {
        const QSignalBlocker blocker(subjects_);
        subjects_->clear();
        listed_ = subjects;
        for (std::size_t row = 0; row < subjects.size(); ++row)
            subjects_->addItem(labels.isEmpty()
                                   ? ShownText(dictionary_.subjects()[subjects[row]].title)
                                   : labels[static_cast<qsizetype>(row)]);
    }
    if (select && !subjects.empty()) {
        subjects_->setCurrentRow(0);
        subjects_->scrollToTop();
    }
}

void DreamWindow::showSubject(int row) {
    if (row < 0 || row >= static_cast<int>(listed_.size())) return;
    const dreams::DreamSubject& subject =
        dictionary_.subjects()[listed_[static_cast<std::size_t>(row)]];
    QString text =
        tr("【%1】\n类别：%2").arg(ShownText(subject.title), ShownText(subject.category));
    if (!subject.aliases.empty())
        text += tr("　　又称：") + ShownText(dreams::JoinAliases(subject.aliases));
    reading_->setPlainText(text + QStringLiteral("\n\n") + ShownText(subject.reading));
}

void DreamWindow::showMessage(const QString& summary, const QString& text) {
    summary_->setText(summary);
    reading_->setPlainText(text);
}

}  // namespace jx
