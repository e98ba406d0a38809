#pragma once
// The window "日卜": the eighteen topics on the left; on the right the chosen
// topic's dates for a year (where it is about dates), the sayings that apply
// to them, its explanation and all its sayings. One per main window, which
// every 日卜 entry brings forward on its topic.
#include <string_view>

#include "platform/TopicWindow.h"
#include "weatherlore/WeatherLore.h"

class QTextBrowser;

namespace jx {

class YearChooser;

class WeatherLoreWindow : public TopicWindow {
    Q_OBJECT
public:
    explicit WeatherLoreWindow(QWidget* parent = nullptr);

protected:
    void showRow(int row) override;
    QString title() const override;
    QString remark() const override;

private:
    static QString factsHtml(const std::vector<weatherlore::LoreFact>& facts);
    static QString pageHtml(const weatherlore::LorePage& page, int year);

    YearChooser* year_;
    QTextBrowser* text_;
};

// Brings the parent's 日卜 window forward on the topic.
inline WeatherLoreWindow* OpenWeatherLore(QWidget* parent, std::string_view title) {
    return BringForward<WeatherLoreWindow>(parent, title);
}

}  // namespace jx
