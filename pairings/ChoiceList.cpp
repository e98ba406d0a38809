#include "pairings/ChoiceList.h"

#include <QKeyEvent>

#include "platform/ScriptChoice.h"

namespace jx {

ChoiceList::ChoiceList(QWidget* parent, const char* objectName, std::vector<std::string> names)
    : QComboBox(parent), names_(std::move(names)) {
    setObjectName(QString::fromLatin1(objectName));
    setEditable(false);
    for (const std::string& name : names_) addItem(ShownText(name));
    setCurrentIndex(0);
}

std::string ChoiceList::chosenName() const {
    const int index = currentIndex();
    return index >= 0 && index < static_cast<int>(names_.size())
               ? names_[static_cast<std::size_t>(index)]
               : std::string();
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    // Latin letters and digits are left to the list's own search of what it
    // shows; a Chinese character is read in Simplified and found among the
    // names, after the current item first, as that search goes on.
    const QString text = event->text();
    const bool chinese = !text.isEmpty() && text.front().unicode() >= 0x2E80;
    if (chinese && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const std::string typed = TypedText(text);
        const int count = static_cast<int>(names_.size());
        for (int step = 1; step <= count; ++step) {
            const int index = (currentIndex() + step) % count;
            if (names_[static_cast<std::size_t>(index)].starts_with(typed)) {
                setCurrentIndex(index);
                event->accept();
                return;
            }
        }
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace jx
