#pragma once
// The main window: the date selection that opens the almanac day view, the
// commands of the menu bar and the left tabs, and the exit question.
#include <QMainWindow>
#include <QPointer>
#include <span>
#include <string_view>
#include <vector>

#include "app/CommandTable.h"
#include "app/FeatureWindows.h"

class QActionGroup;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QTabWidget;

namespace jx {

class TFrmmain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmmain(QWidget* parent = nullptr);

    // Runs a command of the table: what every menu item and button does. The
    // day finder's entries give their activity, the article and 日卜 entries
    // their article or topic.
    void Execute(Command command, std::string_view argument = {});

    // The modal feature windows, each from its latest use.
    const FeatureWindows& featureWindows() const { return featureWindows_; }
    // Asks whether to leave; on Yes opens the publisher's page and ends the
    // application. Returns whether the answer was Yes.
    bool ConfirmExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A change of script sets every caption again.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormCloseQuery(QCloseEvent* event);
    void buildTopPanel();
    void buildMenus();
    void addMenuEntries(QMenu* menu, std::span<const MenuEntry> entries);
    void buildTabs();
    // Connects a control's signal to the command; entries without effect stay unconnected.
    template <class Control, class Signal>
    void bindCommand(Control* control, Signal signal, Command command,
                     std::string_view argument = {});
    // Sets the caption of a control, an action or a menu from its Simplified
    // source, and again whenever the script changes.
    void setCaption(QObject* object, std::string_view source);
    void retranslate();
    void RzButton57Click();    // "查询"
    void RzButton56Click();    // "本日吉日"
    void dxBarButton5Click();  // "退出"

    QFrame* RzPanel1;
    QComboBox* SYear;
    QComboBox* SMonth;
    QComboBox* Sday;
    QPushButton* RzButton57;  // "查询"
    QPushButton* RzButton56;  // "本日吉日"
    QPushButton* RzButton4;   // "客户服务"
    QPushButton* RzButton60;  // "软件主页"
    QPushButton* RzButton59;  // "QQ对话"
    QScrollArea* ScrollBox1;
    QTabWidget* RzPageControl1;
    QLabel* RzStatusPane1;

    struct Captioned {
        QPointer<QObject> object;
        std::string_view source;
    };
    std::vector<Captioned> captioned_;
    QActionGroup* scripts_ = nullptr;  // the entries of 简繁体, one checked
    bool shown_ = false;
    bool exitConfirmed_ = false;
    FeatureWindows featureWindows_{this};
};

}  // namespace jx
