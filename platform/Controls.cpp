#include "platform/Controls.h"

#include <QApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextLayout>
#include <algorithm>

namespace jx {

void SetTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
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

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QStringList FittedLabel::shownLines() const {
    const QRect area = contentsRect();
    const QFontMetrics metrics(font());
    const int room = std::max(1, area.height() / metrics.lineSpacing());
    QString whole = text();
    whole.remove(QLatin1Char('\r'));
    whole.replace(QLatin1Char('\n'), QChar::LineSeparator);

    QStringList lines;
    QTextLayout layout(whole, font());
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        if (lines.size() + 1 == room) {
            // The last line that fits takes the rest, cut with "…" if too long.
            QString rest = whole.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << metrics.elidedText(rest, Qt::ElideRight, area.width());
            break;
        }
        lines << whole.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect();
    const QFontMetrics metrics(font());
    int y = area.top();
    for (const QString& line : shownLines()) {
        painter.drawText(QRect(area.left(), y, area.width(), metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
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

RoundedPanel::RoundedPanel(QWidget* parent, const char* name, QColor fill, QColor border)
    : QWidget(parent), fill_(fill), border_(border) {
    setObjectName(QString::fromLatin1(name));
}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(fill_);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void AcceptClockTimeOnly(QLineEdit& box) {
    box.setMaxLength(5);
    box.setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}([:：][0-9]{0,2})?")), &box));
}

}  // namespace jx
