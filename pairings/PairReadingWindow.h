#pragma once
// What the sign and blood-type pairing windows share, laid out as the zodiac
// pairing window: your choice and the other's on a panel at the top, the
// buttons 配对, 保存 and 关闭 under them, the reading in a memo, and at the
// bottom a note that the reading is for entertainment.
#include <QDialog>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace jx {

class ChoiceList;

class PairReadingWindow : public QDialog {
    Q_OBJECT
public:
    // The name the next save offers; empty until a pairing finds its reading.
    const std::string& defaultSaveName() const { return saveName_; }

protected:
    struct Setup {
        const char* objectName;
        QString title;
        QString mineCaption;  // "你的星座："
        QString theirsCaption;
        // The lists' items as the core writes them, in Simplified (白羊座, A型);
        // the lists show them in the script in use.
        std::vector<std::string> labels;
        QStringList stored;  // the keys of the items in the data file
        std::string_view table;
        QString note;
        int extraRows = 0;  // rows a subclass fills between the lists and the buttons
    };
    PairReadingWindow(const Setup& setup, std::string connectionString, QWidget* parent);

    // The top of a row of controls on the panel: 0 holds the lists.
    static int RowTop(int row);
    // Where a row's controls for you and for the other go.
    static QRect MineField(int row);
    static QRect TheirsField(int row);
    // A caption on the panel in front of a field.
    void placeCaption(const char* name, const QString& text, const QRect& field);

    QWidget* panel_;
    ChoiceList* mineList_;
    ChoiceList* theirsList_;

private:
    void pair();
    void save();

    std::string connectionString_;
    std::string_view table_;
    QStringList stored_;
    std::string saveName_;
    QPushButton* pairButton_;
    QPushButton* saveButton_;
    QPushButton* closeButton_;
    QPlainTextEdit* memo_;
    QLabel* note_;
};

}  // namespace jx
