#include "platform/TopicWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "platform/ScriptChoice.h"
#include "platform/WindowPlacement.h"

namespace jx {

TopicWindow::TopicWindow(QWidget* parent, const char* listName, std::vector<std::string> topics)
    : QDialog(parent), topics_(std::move(topics)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    list_ = new QListWidget(this);
    list_->setObjectName(QString::fromLatin1(listName));
    for (std::size_t i = 0; i < topics_.size(); ++i) list_->addItem(QString());
    list_->setFixedWidth(200);

    remark_ = new QLabel(this);
    remark_->setObjectName(QStringLiteral("NoticeLabel"));
    remark_->setTextFormat(Qt::PlainText);
    remark_->setWordWrap(true);
    SetTextColour(remark_, QColor(0x60, 0x60, 0x60));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    // Enter in a box of the topic must not close the window.
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(remark_, 1);
    bottom->addWidget(close_);
    auto* page = new QVBoxLayout(this);
    columns_ = new QHBoxLayout;
    columns_->addWidget(list_);
    page->addLayout(columns_, 1);
    page->addLayout(bottom);
}

void TopicWindow::finish(QLayout* content) {
    columns_->addLayout(content, 1);
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { RunGuarded([this, row] { showRow(row); }); });
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    // As large as it reads well, but never beyond the screen, frame included.
    QSize size(800, 580);
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(16, 48));
    resize(size);
    retranslate();
    list_->setCurrentRow(0);
    CentreOnScreen(*this);
}

void TopicWindow::retranslate() {
    setWindowTitle(title());
    list_->setAccessibleName(tr("题目"));
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setText(ShownText(topics_[static_cast<std::size_t>(row)]));
    remark_->setText(remark());
    close_->setText(tr("关闭"));
}

void TopicWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Before the first topic is shown there is nothing to show again.
    if (event->type() != QEvent::LanguageChange || currentRow() < 0) return;
    retranslate();
    RunGuarded([this] { showRow(currentRow()); });
}

bool TopicWindow::showTopic(std::string_view title) {
    const auto found = std::find(topics_.begin(), topics_.end(), title);
    if (found == topics_.end()) return false;
    list_->setCurrentRow(static_cast<int>(found - topics_.begin()));
    return true;
}

QString TopicWindow::currentTitle() const {
    const int row = currentRow();
    return row < 0 ? QString() : ToQString(topics_[static_cast<std::size_t>(row)]);
}

int TopicWindow::currentRow() const { return list_->currentRow(); }

}  // namespace jx
