#pragma once
// The festival days of 三元五腊 for a chosen year, under the article of that
// name: today's and the next such day first, then the year's in a table; a
// double-click (or Enter) opens the day's almanac.
#include <QWidget>
#include <vector>

#include "articles/HolyDays.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace jx {

class YearChooser;

class HolyDaysView : public QWidget {
    Q_OBJECT
public:
    explicit HolyDaysView(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    articles::HolyDayFilter filter() const;
    void refresh();
    void openDay(int row);

    YearChooser* year_;
    QCheckBox* daoist_;
    QCheckBox* buddhist_;
    QCheckBox* fasting_;
    QLabel* today_;
    QTableWidget* table_;
    std::vector<articles::HolyDay> days_;
};

}  // namespace jx
