#include "almanac/FoundDaysModel.h"

#include <algorithm>
#include <numeric>

#include "almanac/FinderExport.h"
#include "platform/ScriptChoice.h"

namespace jx {

namespace {

constexpr int kWeekdayColumn = 1;
constexpr int kHoursColumn = static_cast<int>(almanac::kFoundDayColumns.size()) - 1;

// What a column sorts by: the weekday by its place in the week (Sunday
// first), every other column by its text, which for the date is date order.
std::string SortKey(const almanac::FoundDay& day, int column) {
    if (column == kWeekdayColumn)
        return std::to_string(std::chrono::weekday{std::chrono::sys_days{day.date}}.c_encoding());
    return almanac::FoundDayCells(day)[static_cast<std::size_t>(column)];
}

}  // namespace

FoundDaysModel::FoundDaysModel(QObject* parent) : QAbstractTableModel(parent) {}

void FoundDaysModel::setDays(std::vector<almanac::FoundDay> days,
                             std::vector<std::string> hourTips) {
    beginResetModel();
    days_ = std::move(days);
    cells_.clear();
    cells_.reserve(days_.size());
    for (const almanac::FoundDay& found : days_) {
        const auto cells = almanac::FoundDayCells(found);
        auto& shown = cells_.emplace_back();
        for (std::size_t column = 0; column < cells.size(); ++column)
            shown[column] = ShownText(cells[column]);
    }
    hourTips_.clear();
    if (hourTips.size() == days_.size())
        for (const std::string& tip : hourTips) hourTips_.push_back(ShownText(tip));
    applySort();
    endResetModel();
}

const almanac::FoundDay* FoundDaysModel::day(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return &days_[shown_[static_cast<std::size_t>(row)]];
}

std::vector<almanac::FoundDay> FoundDaysModel::shownDays() const {
    std::vector<almanac::FoundDay> days;
    days.reserve(shown_.size());
    for (std::size_t index : shown_) days.push_back(days_[index]);
    return days;
}

int FoundDaysModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(days_.size());
}

int FoundDaysModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(almanac::kFoundDayColumns.size());
}

QVariant FoundDaysModel::data(const QModelIndex& index, int role) const {
    if (day(index.row()) == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const std::size_t shown = shown_[static_cast<std::size_t>(index.row())];
    if (role == Qt::ToolTipRole && index.column() == kHoursColumn && !hourTips_.empty()) {
        const QString& tip = hourTips_[shown];
        if (!tip.isEmpty()) return tip;
    }
    return cells_[shown][static_cast<std::size_t>(index.column())];
}

QVariant FoundDaysModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return ShownText(almanac::kFoundDayColumns[static_cast<std::size_t>(section)]);
}

void FoundDaysModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The current row and the selection follow their days.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> daysBefore;
    for (const QModelIndex& index : before)
        daysBefore.push_back(shown_[static_cast<std::size_t>(index.row())]);
    sortColumn_ = column;
    sortOrder_ = order;
    applySort();
    std::vector<int> rowOfDay(days_.size());
    for (std::size_t row = 0; row < shown_.size(); ++row)
        rowOfDay[shown_[row]] = static_cast<int>(row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(rowOfDay[daysBefore[static_cast<std::size_t>(i)]], before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FoundDaysModel::applySort() {
    shown_.resize(days_.size());
    std::iota(shown_.begin(), shown_.end(), std::size_t{0});
    std::vector<std::string> keys;
    keys.reserve(days_.size());
    for (const almanac::FoundDay& found : days_) keys.push_back(SortKey(found, sortColumn_));
    // Stable, so that equal keys stay in date order either way.
    std::stable_sort(shown_.begin(), shown_.end(), [&](std::size_t a, std::size_t b) {
        return sortOrder_ == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
    });
}

}  // namespace jx
