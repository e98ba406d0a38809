#pragma once
// The pairing windows' lists of animals, signs and blood types: items shown in
// the script in use, chosen by clicking, by the arrow keys or by typing the
// start of a name in either script (猪 or 豬 picks the pig in both scripts).
#include <QComboBox>
#include <string>
#include <vector>

namespace jx {

class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    // names: the items as the core writes them, in Simplified.
    ChoiceList(QWidget* parent, const char* objectName, std::vector<std::string> names);

    // The chosen item as the core writes it; empty when none is chosen.
    std::string chosenName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<std::string> names_;
};

}  // namespace jx
