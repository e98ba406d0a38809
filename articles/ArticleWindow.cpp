#include "articles/ArticleWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "almanac/DayFinderWindow.h"
#include "almanac/MansionsWindow.h"
#include "almanac/huangdao.h"
#include "articles/Articles.h"
#include "articles/HolyDaysView.h"
#include "common/DateSelection.h"
#include "platform/ErrorDisplay.h"
#include "platform/Platform.h"
#include "platform/ScriptChoice.h"

namespace jx {

namespace {

std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const articles::Article& article : articles::DaySelectionArticles())
        titles.push_back(article.title);
    return titles;
}

QString ArticleHtml(const articles::Article& article) {
    QString html = QStringLiteral("<h2>%1</h2>").arg(ShownText(article.title).toHtmlEscaped());
    for (const articles::ArticleParagraph& paragraph : article.paragraphs) {
        const QString text = ShownText(paragraph.text).toHtmlEscaped();
        html += paragraph.heading ? QStringLiteral("<h3>%1</h3>").arg(text)
                                  : QStringLiteral("<p>%1</p>").arg(text);
    }
    return html;
}

}  // namespace

ArticleWindow::ArticleWindow(QWidget* parent) : TopicWindow(parent, "ArticleList", Titles()) {
    setObjectName(QStringLiteral("FormArticles"));
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("ArticleText"));
    text_->setAccessibleName(tr("正文"));
    text_->setOpenLinks(false);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    holyDays_ = new HolyDaysView(this);
    holyDays_->setObjectName(QStringLiteral("HolyDaysPanel"));
    buttonRow_ = new QWidget(this);
    buttonRow_->setObjectName(QStringLiteral("ArticleButtons"));
    auto* buttons = new QHBoxLayout(buttonRow_);
    buttons->setContentsMargins(0, 0, 0, 0);

    auto* content = new QVBoxLayout;
    content->addWidget(text_, 3);
    content->addWidget(holyDays_, 4);
    content->addWidget(buttonRow_);
    finish(content);
}

QString ArticleWindow::title() const { return tr("择日"); }

QString ArticleWindow::remark() const {
    return tr("择日之说属于传统民俗，这里的介绍和计算仅供了解参考。");
}

void ArticleWindow::showRow(int row) {
    const auto& all = articles::DaySelectionArticles();
    if (row < 0 || row >= static_cast<int>(all.size())) return;
    const articles::Article& article = all[static_cast<std::size_t>(row)];
    text_->setHtml(ArticleHtml(article));
    holyDays_->setVisible(article.holyDays);

    auto* layout = static_cast<QHBoxLayout*>(buttonRow_->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int number = 0;
    for (const articles::ArticleButton& button : article.buttons) {
        auto* control = new QPushButton(ShownText(button.caption), buttonRow_);
        control->setObjectName(QStringLiteral("ArticleButton%1").arg(++number));
        control->setAutoDefault(false);
        // The articles live as long as the program: the button may keep a reference.
        connect(control, &QPushButton::clicked, this, Guarded([this, &button] { press(button); }));
        layout->addWidget(control);
    }
    layout->addStretch(1);
    buttonRow_->setVisible(number > 0);
}

void ArticleWindow::press(const articles::ArticleButton& button) {
    // What the buttons open stays open when the article window closes, as if
    // opened from the main window.
    QWidget* owner = parentWidget() != nullptr ? parentWidget() : this;
    switch (button.target) {
        case articles::ArticleTarget::DayFinder:
            OpenDayFinder(owner, button.activity);
            return;
        case articles::ArticleTarget::DayView:
        case articles::ArticleTarget::Hours: {
            const auto today = platform().today();
            TFormHuangdao* view =
                OpenDayView(YearText(today), MonthText(today), DayText(today), owner);
            if (button.target == articles::ArticleTarget::Hours) view->showHours();
            return;
        }
        case articles::ArticleTarget::Mansions: {
            // Over the articles, as the menu's entries open it over the main window.
            auto* mansions = new MansionsWindow(this);
            mansions->setAttribute(Qt::WA_DeleteOnClose);
            platform().runModal(*mansions);
            return;
        }
    }
}

}  // namespace jx
