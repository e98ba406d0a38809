#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace jx {

// A picture that fills its widget, drawn anew for the widget's size and the
// screen's pixel ratio: draw(size in points, pixels a point); drawn anew in
// another script too, for a picture may hold a text.
class PictureBox : public QWidget {
public:
    PictureBox(std::function<QPixmap(QSize, qreal)> draw, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<QPixmap(QSize, qreal)> draw_;
    QPixmap cache_;
};

}  // namespace jx
