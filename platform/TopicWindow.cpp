#include "platform/TopicWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "platform/WindowPlacement.h"

namespace jx {

TopicWindow::TopicWindow(QWidget* parent, const QString& title, const char* listName,
                         const QStringList& topics, const QString& remark)
    : QDialog(parent) {
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    list_ = new QListWidget(this);
    list_->setObjectName(QString::fromLatin1(listName));
    list_->setAccessibleName(tr("题目"));
    list_->addItems(topics);
    list_->setFixedWidth(200);

    auto* notice = new QLabel(remark, this);
    notice->setObjectName(QStringLiteral("NoticeLabel"));
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    SetTextColour(notice, QColor(0x60, 0x60, 0x60));
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Enter in a box of the topic must not close the window.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(notice, 1);
    bottom->addWidget(close);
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
    list_->setCurrentRow(0);
    CentreOnScreen(*this);
}

bool TopicWindow::showTopic(std::string_view title) {
    const QList<QListWidgetItem*> found = list_->findItems(ToQString(title), Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list_->setCurrentItem(found.front());
    return true;
}

QString TopicWindow::currentTitle() const {
    const QListWidgetItem* item = list_->currentItem();
    return item == nullptr ? QString() : item->text();
}

int TopicWindow::currentRow() const { return list_->currentRow(); }

}  // namespace jx
