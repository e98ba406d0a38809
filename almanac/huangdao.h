#pragma once
// The almanac day view: one day's row of the almanac, with labels, a glossary
// and printing. Modeless; any number may be open, each freed when closed.
#include <QDialog>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "almanac/DayPage.h"
#include "platform/store/Query.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace jx {

class DayPageView;

class TFormHuangdao : public QDialog {
    Q_OBJECT
public:
    // The almanac file beside the executable, or another one (tests).
    explicit TFormHuangdao(QWidget* parent = nullptr, std::string connectionString = std::string());
    ~TFormHuangdao() override;

    // Sets the texts of the three date lists; the lookup runs on showing.
    void setDateTexts(const std::string& year, const std::string& month, const std::string& day);

    // Brings the page's table of double-hours into view, with the keyboard on it.
    void showHours();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void RzBitBtn1Click();  // "测算": the lookup
    void RzBitBtn3Click();  // "打印"
    void RzBitBtn2Click();  // "关闭"

    // The page of the day just looked up, from the row ADOQuery1 stands on.
    void showPage(const std::chrono::year_month_day& date);
    // Looks up the day `days` before or after the one shown (or today).
    void stepDays(int days);
    void showDay(const std::chrono::year_month_day& date);
    void chooseFuSchool(almanac::FuSchool school);
    void printPage();

    QComboBox* SYear;
    QComboBox* SMonth;
    QComboBox* Sday;
    QCheckBox* RzCheckBox1;
    QPushButton* RzBitBtn1;
    QPushButton* RzBitBtn3;
    QPushButton* RzBitBtn2;
    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QTabWidget* tabs_;
    QScrollArea* pageScroll_;
    DayPageView* pageView_;

    Query ADOQuery1;
    std::string connectionString_;
    std::optional<almanac::DayPage> page_;  // the page on screen
    bool hoursKnown_ = true;                // the file held its hours' 宜 and 忌
    bool shown_ = false;
};

// The day view most recently created; cleared when any day view closes.
extern TFormHuangdao* FormHuangdao;

// Creates a new day view set to the three texts and shows it modeless; the
// lookup runs as it is shown.
TFormHuangdao* OpenDayView(const std::string& year, const std::string& month,
                           const std::string& day, QWidget* parent = nullptr,
                           const std::string& connectionString = std::string());

}  // namespace jx
