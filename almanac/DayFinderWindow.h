#pragma once
// The day finder's window "吉日查询": an activity, a range of dates, up to two
// people and the rules; the days found in a table, each opening its day view.
// Modeless; any number may be open, each freed when closed.
#include <QDialog>
#include <string>
#include <string_view>

#include "almanac/DayFinder.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace jx {

class DayFinderWindow : public QDialog {
    Q_OBJECT
public:
    // The almanac file beside the executable, or another one (tests).
    explicit DayFinderWindow(QWidget* parent = nullptr,
                             std::string connectionString = std::string());

    // Puts an activity into the list, as a command of the main window does.
    void chooseActivity(std::string_view activity);
    // "查询": checks the input and fills the table.
    void search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Person {
        QComboBox* kind;    // 不指定, 按生肖, 按出生日期
        QComboBox* animal;  // 鼠 … 猪
        QDateEdit* birth;
        QLabel* birthAnimal;  // 属猪, for a birth date
    };
    Person createPerson(QWidget* parent, int index, int y);
    void updatePerson(const Person& person);
    void chooseRange(almanac::QuickRange choice);
    void openDay(int row);
    void print();
    void exportResult();

    QWidget* panel_;
    QGroupBox* criteria_;
    QComboBox* activity_;
    QDateEdit* from_;
    QDateEdit* to_;
    Person people_[2];
    QCheckBox* monthBreak_;
    QCheckBox* yearBreak_;
    QCheckBox* separation_;
    QCheckBox* yangGong_;
    QCheckBox* sanNiang_;
    QCheckBox* huangDao_;
    QCheckBox* weekend_;
    QPushButton* query_;
    QLabel* summary_;
    QTableWidget* table_;
    QPushButton* print_;
    QPushButton* export_;
    QPushButton* close_;

    std::string connectionString_;
    bool searched_ = false;
    std::string summaryText_;
    almanac::FindResult result_;
};

// Creates a finder and shows it modeless beside `parent`. With an activity,
// the activity is chosen and the search runs for the default range.
DayFinderWindow* OpenDayFinder(QWidget* parent, std::string_view activity = {},
                               const std::string& connectionString = std::string());

}  // namespace jx
