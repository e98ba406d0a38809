// Memory kept by day views after they are closed: opens ROUNDS times VIEWS
// day views on one main window, closes each with its 关闭 button, and prints
// after each round the resident size, the heap in use, the live QObjects and
// widgets, and SQLite's memory.
//   DayViewMemory [SanBirth.dll [VIEWS [ROUNDS]]]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (under
// Xvfb: QT_QPA_PLATFORM=xcb). With JX_CLEAR_PIXMAPS set, Qt's pixmap cache is
// emptied before each measure, to tell what that cache holds from the rest.
#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "almanac/huangdao.h"
#include "common/ConnectionStrings.h"

// Qt's object hooks (as debugging tools use them): slot 3 is called for every
// QObject created, slot 4 for every one destroyed.
extern quintptr qtHookData[];

namespace {

long long liveObjects = 0;
void (*previousAdd)(QObject*) = nullptr;
void (*previousRemove)(QObject*) = nullptr;

void added(QObject* object) {
    ++liveObjects;
    if (previousAdd) previousAdd(object);
}

void removed(QObject* object) {
    --liveObjects;
    if (previousRemove) previousRemove(object);
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void report(const char* when) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf(
        "%-10s resident %7ld KB  heap in use %8zu KB  QObjects %6lld  widgets %5lld  "
        "SQLite %6lld KB\n",
        when, residentKilobytes(), heap.uordblks / 1024, liveObjects,
        static_cast<long long>(QApplication::allWidgets().size()),
        static_cast<long long>(sqlite3_memory_used() / 1024));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    previousAdd = reinterpret_cast<void (*)(QObject*)>(qtHookData[3]);
    previousRemove = reinterpret_cast<void (*)(QObject*)>(qtHookData[4]);
    qtHookData[3] = reinterpret_cast<quintptr>(&added);
    qtHookData[4] = reinterpret_cast<quintptr>(&removed);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string file = argc > 1 ? std::filesystem::absolute(argv[1]).string()
                                      : jx::ExecutableFolder() + "SanBirth.dll";
    const int views = argc > 2 ? std::stoi(argv[2]) : 20;
    const int rounds = argc > 3 ? std::stoi(argv[3]) : 6;
    const std::string connection = "Data Source=" + file;

    QWidget main;
    main.resize(400, 300);
    main.show();
    settle();
    report("start");
    for (int round = 1; round <= rounds; ++round) {
        std::vector<jx::TFormHuangdao*> open;
        for (int i = 0; i < views; ++i)
            open.push_back(
                jx::OpenDayView("2010", "5", std::to_string(1 + i % 28), &main, connection));
        settle();
        for (jx::TFormHuangdao* view : open)
            QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("RzBitBtn2")),
                              Qt::LeftButton);
        settle();
        if (qEnvironmentVariableIsSet("JX_CLEAR_PIXMAPS")) QPixmapCache::clear();
        malloc_trim(0);
        report(("round " + std::to_string(round)).c_str());
    }
    return 0;
}
