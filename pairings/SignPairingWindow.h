#pragma once
// The sign pairing window: your sign and the other's, each picked from a list
// or found from a birthday, give the reading of the pair.
#include <string>

#include "pairings/PairReadingWindow.h"

class QComboBox;
class QDateEdit;

namespace jx {

class SignPairingWindow : public PairReadingWindow {
    Q_OBJECT
public:
    explicit SignPairingWindow(QWidget* parent = nullptr);
    // Reads another data file instead of SanFile.dll beside the executable.
    SignPairingWindow(std::string connectionString, QWidget* parent = nullptr);

private:
    // Keeps a list and its birthday on one sign: a birthday picks its sign,
    // and a sign picked moves the birthday to the sign's first day.
    void linkBirthday(QComboBox* list, QDateEdit* birthday);

    QDateEdit* myBirthday_;
    QDateEdit* theirBirthday_;
};

}  // namespace jx
