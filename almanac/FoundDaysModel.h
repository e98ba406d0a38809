#pragma once
// The days a search found, as the finder's table shows them: filled in one
// go, in the script in use, sorted by any column (in date order at first, and
// among equals).
#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "almanac/DayFinder.h"
#include "almanac/FinderExport.h"

namespace jx {

class FoundDaysModel : public QAbstractTableModel {
public:
    explicit FoundDaysModel(QObject* parent = nullptr);

    // Replaces the days, in the order of the last sort. hourTips, when given,
    // holds one tooltip a day (in date order) for the 吉时 column.
    void setDays(std::vector<almanac::FoundDay> days, std::vector<std::string> hourTips = {});
    // The day shown in a row; nullptr for no such row.
    const almanac::FoundDay* day(int row) const;
    // The days in date order, and in the order shown.
    const std::vector<almanac::FoundDay>& days() const { return days_; }
    std::vector<almanac::FoundDay> shownDays() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void applySort();

    std::vector<almanac::FoundDay> days_;  // in date order
    // The cells and the 吉时 tips as shown, converted once rather than at each paint.
    std::vector<std::array<QString, almanac::kFoundDayColumns.size()>> cells_;
    std::vector<QString> hourTips_;   // empty, or one a day
    std::vector<std::size_t> shown_;  // the row's day
    int sortColumn_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace jx
