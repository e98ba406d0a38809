#pragma once
// A window of topics to read: their list on the left, the chosen one on the
// right, a remark and "关闭" below. Modeless and freed when closed; a parent
// keeps one, brought forward on a topic by BringForward. It stays open when
// the script changes, and then shows itself again in the new one.
#include <QDialog>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;

namespace jx {

class TopicWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the topic of that title, as the core names it (in Simplified);
    // false, and nothing changed, when there is none.
    bool showTopic(std::string_view title);
    // The core's title of the topic shown, in Simplified whatever the script.
    QString currentTitle() const;

protected:
    // `listName` names the list for tests and the accessibility tree;
    // `topics` are the core's titles, listed in the script in use.
    TopicWindow(QWidget* parent, const char* listName, std::vector<std::string> topics);

    // Puts `content` right of the list and shows the first topic: the last
    // step of a derived window's constructor.
    void finish(QLayout* content);
    // Shows topic `row` of the list on the right, in the script in use.
    virtual void showRow(int row) = 0;
    // The window's title and the remark below, in the script in use.
    virtual QString title() const = 0;
    virtual QString remark() const = 0;
    int currentRow() const;

    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::vector<std::string> topics_;
    QListWidget* list_;
    QHBoxLayout* columns_;
    QLabel* remark_;
    QPushButton* close_;
};

// The parent's window of that kind on the topic, created when it has none,
// shown and brought to the front.
template <class Window>
Window* BringForward(QWidget* parent, std::string_view topic) {
    Window* window = parent == nullptr
                         ? nullptr
                         : parent->findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new Window(parent);
    window->showTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace jx
