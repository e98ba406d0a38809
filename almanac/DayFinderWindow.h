#pragma once
// The day finder's window "吉日查询": an activity, a range of dates, up to two
// people and the rules; the days found in a table, each opening its day view.
// Modeless; any number may be open, each freed when closed.
#include <QDialog>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/DayFinder.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace jx {

class DateBox;
class FoundDaysModel;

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
    // Esc would throw away a result: it asks first.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Person {
        QComboBox* kind;    // 不指定, 按生肖, 按出生日期
        QComboBox* animal;  // 鼠 … 猪: picked by hand, it stands as picked
        DateBox* birth;
        QLineEdit* birthTime;  // optional, but needed on the day of 立春
        QLabel* birthAnimal;   // 属猪, for a birth date; 请填时间 on the day of 立春
    };
    struct RuleBox {
        const almanac::RuleInfo* rule;
        QCheckBox* box;
    };
    Person createPerson(QWidget* parent, int index, int y);
    void createRuleBoxes(QWidget* parent, int y);
    void updatePerson(const Person& person);
    void chooseRange(almanac::QuickRange choice);
    // After a change of what to look for, the result on screen is no longer
    // its answer: it goes, and with `searchAgain` the new one comes at once.
    void criteriaChanged(bool searchAgain);
    void showResult(std::vector<almanac::FoundDay> days, std::string summary, std::string totals);
    void openDay(int row);
    void print();
    void exportResult();
    // Whether there is a result to print or export; says why not when there is none.
    bool haveResult(const QString& action) const;
    // "当事人一", "当事人二".
    static QString personName(int index);

    QWidget* panel_;
    QGroupBox* criteria_;
    QComboBox* activity_;
    DateBox* from_;
    DateBox* to_;
    Person people_[2];
    std::vector<RuleBox> ruleBoxes_;
    std::vector<QWidget*> searchOnEnter_;
    QPushButton* query_;
    QLabel* summary_;
    QTableView* table_;
    FoundDaysModel* days_;
    QPushButton* print_;
    QPushButton* export_;
    QPushButton* close_;

    std::string connectionString_;
    bool searched_ = false;     // the table holds the answer to what the controls say
    std::string activityWord_;  // the activity of the result, as in ActivityChoice::word
    std::string summaryText_;
};

// Creates a finder and shows it modeless beside `parent`. With an activity,
// the activity is chosen and the search runs for the default range.
DayFinderWindow* OpenDayFinder(QWidget* parent, std::string_view activity = {},
                               const std::string& connectionString = std::string());

}  // namespace jx
