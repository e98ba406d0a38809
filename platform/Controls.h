#pragma once
// Controls placed at fixed positions and named after their form names, as the
// windows lay them out. Labels show their text as it is: a name or a stored
// text that looks like markup is not rendered.
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>

namespace jx {

// Text colour through the palette (labels draw with WindowText, buttons with
// ButtonText): a style sheet would stop the window's font from reaching the
// control.
void SetTextColour(QWidget* widget, QColor colour);

// A background colour through the palette, for the same reason.
void SetBackground(QWidget* widget, QColor colour);

// A label at (x, y), as wide as its text.
template <class Label = QLabel>
Label* PlaceLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A label with a fixed area, in `colour` when it is valid.
template <class Label = QLabel>
Label* PlaceLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  QColor colour = QColor(),
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    if (colour.isValid()) SetTextColour(label, colour);
    return label;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, QRect geometry);

// Lets a box take only what can become a clock time: hours, a colon (the
// input method's full-width one too) and minutes. Whether it is one, 24:00 or
// 12:60 for instance, is for the window to tell on using it.
void AcceptClockTimeOnly(QLineEdit& box);

// The style's picture `which`, one icon for the whole application. Qt caches
// an icon's drawn pixmaps under that icon's own key, so an icon made anew for
// every window left its pixmaps behind when the window was gone.
QIcon SharedStandardIcon(QStyle::StandardPixmap which);
// A label for texts of any length, such as a stored reading: it keeps inside
// its area, showing as many whole lines as fit (one unless it wraps) and
// ending the last with "…" when text is left over. text() stays whole.
class FittedLabel : public QLabel {
public:
    explicit FittedLabel(QWidget* parent = nullptr);
    // The lines as drawn, top to bottom.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel painted with a vertical gradient from `top` to `bottom` over its
// whole height. Painted rather than styled, so the window's font reaches the
// controls on it.
class GradientPanel : public QWidget {
public:
    GradientPanel(QWidget* parent, const char* name, QColor top, QColor bottom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor top_;
    QColor bottom_;
};

// A panel of one colour with a flat, rounded one-pixel border.
class RoundedPanel : public QWidget {
public:
    RoundedPanel(QWidget* parent, const char* name, QColor fill, QColor border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
};

}  // namespace jx
