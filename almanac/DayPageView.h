#pragma once
// The almanac page of one day as a wall almanac prints it: the date leaf, 宜
// and 忌 in large type, the day's gods and stars, the gods' directions and the
// twelve double-hours. It only shows a DayPage; the day view fills it.
#include <QWidget>
#include <map>
#include <string_view>

#include "almanac/DayPage.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace jx {

class DayPageView : public QWidget {
    Q_OBJECT
public:
    explicit DayPageView(QWidget* parent = nullptr);

    // Shows the page; `hoursKnown` is false when the file held no 宜 and 忌
    // for the hours, which the hour table then says.
    void showPage(const almanac::DayPage& page, bool hoursKnown);

    almanac::FuSchool fuSchool() const;
    void setFuSchool(almanac::FuSchool school);

    // The table of the twelve double-hours, for the window to bring into view.
    QWidget* hourTable() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user chose the other school of 福神.
    void fuSchoolChosen(almanac::FuSchool school);

private:
    QWidget* createLeaf();
    QWidget* createYiJi();
    QWidget* createFields();
    QWidget* createDirections();
    QWidget* createHours();
    QLabel* addValue(std::string_view key, QLabel* label);
    void fillHours(const almanac::DayPage& page);
    void fitHourTable();

    QLabel* month_;
    QLabel* dayNumber_;
    QLabel* weekday_;
    QLabel* lunar_;
    QLabel* ganZhi_;
    QLabel* solarTerm_;
    QLabel* yi_;
    QLabel* yiNote_;
    QLabel* ji_;
    QComboBox* fuSchool_;
    QTableWidget* hours_;
    QLabel* hoursNote_;
    std::map<std::string_view, QLabel*> values_;  // by the page's keys
};

}  // namespace jx
