#pragma once
// "年份：", a box for a year of a range, and "今年": a year the user types,
// steps through or sets back to this year.
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;

namespace jx {

class YearChooser : public QWidget {
    Q_OBJECT
public:
    // The controls are named after `prefix`: prefix + "Year" (the box),
    // "YearLabel", "ThisYearButton"; the chooser itself prefix + "YearRow".
    // It starts on this year, brought into [first, last].
    YearChooser(QWidget* parent, const char* prefix, int first, int last);

    int year() const;
    // Brought into the range.
    void setYear(int year);

signals:
    void yearChanged(int year);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* label_;
    QSpinBox* box_;
    QPushButton* thisYear_;
};

}  // namespace jx
