// Ends the program once its main window has painted for the first time, so that
// a whole start-up can be timed from outside (bench/startup.sh):
//   QT_PLUGIN_PATH=<folder above generic/> QT_QPA_GENERIC_PLUGINS=jxstarted jixing
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window()->objectName() == QLatin1String("Frmmain")) {
                done_ = true;
                // Ends without tearing down: the start-up is what is timed, not the
                // shutdown (nor a conversion still loading beside the shown window).
                QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

class StartUpProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startup-probe.json")

public:
    QObject* create(const QString&, const QString&) override {
        // Qt owns what a generic plug-in creates and deletes it itself: no parent.
        auto* filter = new QuitOnFirstPaint;
        qApp->installEventFilter(filter);
        return filter;
    }
};

#include "StartUpProbe.moc"
