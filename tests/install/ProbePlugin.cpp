// A Qt plug-in that drives the real program as a user does, for the tests of an
// installed tree. Loaded through Qt's own switch, not the program's:
//   QT_PLUGIN_PATH=<folder above generic/> QT_QPA_GENERIC_PLUGINS=jxprobe:2010-5-1 jixing
// It types the date into the main window's lists, presses 查询 and prints what
// the day view shows, or the text of a message box that appears instead, then
// ends the program: 0 day view shown, 3 message box, 2 nothing within 30 s.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

QWidget* shownWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
}

void print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class Probe : public QObject {
public:
    explicit Probe(const QString& date) : date_(date.split(QLatin1Char('-'))) {
        connect(&timer_, &QTimer::timeout, this, &Probe::step);
        timer_.start(100);
        clock_.start();
    }

private:
    void step() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            print(QStringLiteral("消息框 %1：%2").arg(box->windowTitle(), box->text()));
            return finish(3);
        }
        if (clock_.hasExpired(30000)) {
            print(QStringLiteral("30 秒内没有打开黄道吉日窗口"));
            return finish(2);
        }
        if (!asked_) {
            QWidget* main = shownWindow(QStringLiteral("Frmmain"));
            if (main == nullptr || date_.size() != 3) return;
            const char* lists[] = {"SYear", "SMonth", "Sday"};
            for (int i = 0; i < 3; ++i) {
                auto* list = main->findChild<QComboBox*>(QLatin1String(lists[i]));
                if (list == nullptr || list->lineEdit() == nullptr) return;
                QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(list->lineEdit(), date_[i]);
            }
            auto* ask = main->findChild<QPushButton*>(QStringLiteral("RzButton57"));
            if (ask == nullptr) return;
            asked_ = true;
            // Clicked from the event loop, not from inside this timer's slot: a
            // message box the click opens runs its own loop, and Qt does not
            // fire a timer again while its slot is still running.
            QMetaObject::invokeMethod(
                ask, [ask] { QTest::mouseClick(ask, Qt::LeftButton); }, Qt::QueuedConnection);
            return;
        }
        QWidget* day = shownWindow(QStringLiteral("FormHuangdao"));
        if (day == nullptr) return;
        print(day->windowTitle());
        if (auto* overview = day->findChild<QLabel*>(QStringLiteral("Label1")))
            print(overview->text());
        if (auto* memo = day->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
            print(memo->toPlainText());
        finish(0);
    }

    void finish(int code) {
        timer_.stop();
        QCoreApplication::exit(code);
    }

    QStringList date_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool asked_ = false;
};

}  // namespace

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject* create(const QString& key, const QString& parameters) override {
        if (key.compare(QLatin1String("jxprobe"), Qt::CaseInsensitive) != 0) return nullptr;
        return new Probe(parameters);
    }
};

#include "ProbePlugin.moc"
