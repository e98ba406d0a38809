#include "platform/Controls.h"

#include <QApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>

namespace jx {

void SetTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QIcon SharedStandardIcon(QStyle::StandardPixmap which) {
    // Released with the application, while the pixmaps can still be freed.
    static QHash<int, QIcon>* icons = nullptr;
    if (icons == nullptr) {
        icons = new QHash<int, QIcon>;
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
    }
    auto found = icons->find(which);
    if (found == icons->end())
        found = icons->insert(which, QApplication::style()->standardIcon(which));
    return *found;
}

GradientPanel::GradientPanel(QWidget* parent, const char* name, QColor top, QColor bottom)
    : QWidget(parent), top_(top), bottom_(bottom) {
    setObjectName(QString::fromLatin1(name));
}

void GradientPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top_);
    gradient.setColorAt(1, bottom_);
    painter.fillRect(rect(), gradient);
}

}  // namespace jx
