#pragma once
// Counts the QObjects alive while it exists, through the hooks Qt calls for
// every object created and destroyed (as debugging tools use them).
#include <QObject>

extern quintptr qtHookData[];

namespace jx::test {

class LiveObjectCount {
public:
    LiveObjectCount() {
        previousAdd_ = reinterpret_cast<Hook>(qtHookData[kAddQObject]);
        previousRemove_ = reinterpret_cast<Hook>(qtHookData[kRemoveQObject]);
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveObjectCount() {
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(previousAdd_);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(previousRemove_);
    }
    LiveObjectCount(const LiveObjectCount&) = delete;
    LiveObjectCount& operator=(const LiveObjectCount&) = delete;

    // Created minus destroyed since this object was made.
    long long alive() const { return balance(); }

private:
    using Hook = void (*)(QObject*);
    // Slots of qtHookData (QHooks in Qt's private headers).
    static constexpr int kAddQObject = 3;
    static constexpr int kRemoveQObject = 4;

    static long long& balance() {
        static long long count = 0;
        return count;
    }
    static void added(QObject*) { ++balance(); }
    static void removed(QObject*) { --balance(); }

    Hook previousAdd_ = nullptr;
    Hook previousRemove_ = nullptr;
};

}  // namespace jx::test
