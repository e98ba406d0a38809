#include "platform/YearChooser.h"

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
    auto* label = new QLabel(tr("年份："), this);
    label->setObjectName(name + QStringLiteral("YearLabel"));
    label->setTextFormat(Qt::PlainText);
    box_ = new QSpinBox(this);
    box_->setObjectName(name + QStringLiteral("Year"));
    box_->setAccessibleName(tr("年份"));
    box_->setRange(first, last);
    label->setBuddy(box_);
    auto* thisYear = new QPushButton(tr("今年"), this);
    thisYear->setObjectName(name + QStringLiteral("ThisYearButton"));
    // Enter in the box must not press it.
    thisYear->setAutoDefault(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(box_);
    row->addWidget(thisYear);
    row->addStretch(1);

    setYear(static_cast<int>(platform().today().year()));
    connect(box_, &QSpinBox::valueChanged, this, &YearChooser::yearChanged);
    connect(thisYear, &QPushButton::clicked, this,
            [this] { setYear(static_cast<int>(platform().today().year())); });
}

int YearChooser::year() const { return box_->value(); }

void YearChooser::setYear(int year) {
    box_->setValue(std::clamp(year, box_->minimum(), box_->maximum()));
}

}  // namespace jx
