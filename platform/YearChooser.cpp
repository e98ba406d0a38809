#include "platform/YearChooser.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "platform/Platform.h"

namespace jx {

YearChooser::YearChooser(QWidget* parent, const char* prefix, int first, int last)
    : QWidget(parent) {
    const QString name = QString::fromLatin1(prefix);
    setObjectName(name + QStringLiteral("YearRow"));
    label_ = new QLabel(this);
    label_->setObjectName(name + QStringLiteral("YearLabel"));
    label_->setTextFormat(Qt::PlainText);
    box_ = new QSpinBox(this);
    box_->setObjectName(name + QStringLiteral("Year"));
    box_->setRange(first, last);
    label_->setBuddy(box_);
    thisYear_ = new QPushButton(this);
    thisYear_->setObjectName(name + QStringLiteral("ThisYearButton"));
    // Enter in the box must not press it.
    thisYear_->setAutoDefault(false);
    retranslate();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label_);
    row->addWidget(box_);
    row->addWidget(thisYear_);
    row->addStretch(1);

    setYear(static_cast<int>(platform().today().year()));
    connect(box_, &QSpinBox::valueChanged, this, &YearChooser::yearChanged);
    connect(thisYear_, &QPushButton::clicked, this,
            [this] { setYear(static_cast<int>(platform().today().year())); });
}

void YearChooser::retranslate() {
    label_->setText(tr("年份："));
    box_->setAccessibleName(tr("年份"));
    thisYear_->setText(tr("今年"));
}

void YearChooser::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

int YearChooser::year() const { return box_->value(); }

void YearChooser::setYear(int year) {
    box_->setValue(std::clamp(year, box_->minimum(), box_->maximum()));
}

}  // namespace jx
