#pragma once
// Answers the real blocking boxes and dialogs as a user at the screen would:
// while a test runs code that opens one with exec(), a timer finds the modal
// window and hands it to the next answer, which reads it and closes it.
// A modal window with no answer left is turned down and counted, so an
// unexpected box fails the test instead of hanging it.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

namespace jx::test {

class ModalAnswers {
public:
    using Answer = std::function<void(QWidget& modal)>;

    explicit ModalAnswers(std::deque<Answer> answers) : answers_(std::move(answers)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    // How many modal windows were answered, and how many came unasked for.
    int answered() const { return answered_; }
    int unexpected() const { return unexpected_; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (modal == last_) {
            // Still open long after its answer: turn it down so the test goes on.
            if (++stale_ > 100) TurnDown(*modal);
            return;
        }
        last_ = modal;
        stale_ = 0;
        if (answers_.empty()) {
            ++unexpected_;
            TurnDown(*modal);
            return;
        }
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        ++answered_;
        // Outside this timer's slot: a box the answer opens in turn must find
        // the timer free to fire.
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, modal, [answer = std::move(answer), target] {
            if (target) answer(*target);
        });
    }

    static void TurnDown(QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            for (const auto which : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (QAbstractButton* button = box->button(which)) {
                    button->click();
                    return;
                }
        }
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->reject();
        else
            modal.close();
    }

    std::deque<Answer> answers_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int stale_ = 0;
    int answered_ = 0;
    int unexpected_ = 0;
};

// Clicks a button of a message box.
inline void Press(QWidget& modal, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (box != nullptr && box->button(which) != nullptr)
        QTest::mouseClick(box->button(which), Qt::LeftButton);
}

}  // namespace jx::test
