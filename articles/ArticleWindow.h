#pragma once
// The article window "择日": the list of the 择日 articles on the left, the
// chosen one on the right with its buttons into the day finder and the
// almanac, and for 三元五腊圣诞日期 the festival days of a year. One per main
// window, which every 择日 article entry brings forward on its article.
#include <string_view>

#include "platform/TopicWindow.h"

class QTextBrowser;

namespace jx {

namespace articles {
struct ArticleButton;
}

class HolyDaysView;

class ArticleWindow : public TopicWindow {
    Q_OBJECT
public:
    explicit ArticleWindow(QWidget* parent = nullptr);

protected:
    void showRow(int row) override;
    QString title() const override;
    QString remark() const override;

private:
    void press(const articles::ArticleButton& button);

    QTextBrowser* text_;
    HolyDaysView* holyDays_;
    QWidget* buttonRow_;
};

// Brings the parent's article window forward on the article.
inline ArticleWindow* OpenArticle(QWidget* parent, std::string_view title) {
    return BringForward<ArticleWindow>(parent, title);
}

}  // namespace jx
