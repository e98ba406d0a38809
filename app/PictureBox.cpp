#include "app/PictureBox.h"

#include <QEvent>
#include <QPainter>

namespace jx {

PictureBox::PictureBox(std::function<QPixmap(QSize, qreal)> draw, QWidget* parent)
    : QWidget(parent), draw_(std::move(draw)) {}

void PictureBox::paintEvent(QPaintEvent*) {
    const qreal scale = devicePixelRatioF();
    if (cache_.deviceIndependentSize() != QSizeF(size()) || cache_.devicePixelRatio() != scale)
        cache_ = draw_(size(), scale);
    QPainter(this).drawPixmap(0, 0, cache_);
}

void PictureBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        cache_ = QPixmap();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace jx
