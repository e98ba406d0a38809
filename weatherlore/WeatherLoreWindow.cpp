#include "weatherlore/WeatherLoreWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/ErrorDisplay.h"
#include "platform/ScriptChoice.h"
#include "platform/YearChooser.h"
#include "weatherlore/WeatherLore.h"

namespace jx {

namespace {

using weatherlore::LoreFact;
using weatherlore::LorePage;
using weatherlore::Saying;

QString Escaped(const std::string& text) { return ShownText(text).toHtmlEscaped(); }

QString SayingHtml(const Saying& saying) {
    if (saying.quote.empty()) return QStringLiteral("<p>%1</p>").arg(Escaped(saying.meaning));
    return QStringLiteral("<p><b>“%1”</b><br>%2</p>")
        .arg(Escaped(saying.quote), Escaped(saying.meaning));
}

std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const LorePage& page : weatherlore::LorePages()) titles.push_back(page.title);
    return titles;
}

}  // namespace

QString WeatherLoreWindow::factsHtml(const std::vector<LoreFact>& facts) {
    QString html = QStringLiteral(
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"
                       "<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>")
                       .arg(tr("项目"), tr("公历"), tr("农历·干支"), tr("说明"));
    for (const LoreFact& fact : facts)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(Escaped(fact.label), Escaped(fact.dateText), Escaped(fact.dayText),
                         Escaped(fact.note));
    return html + QStringLiteral("</table>");
}

QString WeatherLoreWindow::pageHtml(const LorePage& page, int year) {
    QString html = QStringLiteral("<h2>%1</h2>").arg(Escaped(page.title));
    const std::vector<LoreFact> facts = weatherlore::Reckon(page.reckoning, year);
    if (!facts.empty()) {
        html += QStringLiteral("<h3>%1</h3>").arg(tr("%1年的日子").arg(year)) + factsHtml(facts);
        const std::vector<const Saying*> applying = weatherlore::ApplyingSayings(page, facts);
        if (!applying.empty()) {
            html += QStringLiteral("<h3>%1</h3>").arg(tr("与这些日子相应的说法"));
            for (const Saying* saying : applying) html += SayingHtml(*saying);
        }
    }
    html += QStringLiteral("<h3>%1</h3>").arg(tr("说明"));
    for (const std::string& paragraph : page.paragraphs)
        html += QStringLiteral("<p>%1</p>").arg(Escaped(paragraph));
    html += QStringLiteral("<h3>%1</h3>").arg(tr("民间谚语与旧说"));
    for (const Saying& saying : page.sayings) html += SayingHtml(saying);
    return html;
}

WeatherLoreWindow::WeatherLoreWindow(QWidget* parent) : TopicWindow(parent, "LoreList", Titles()) {
    setObjectName(QStringLiteral("FormWeatherLore"));
    year_ = new YearChooser(this, "Lore", weatherlore::kFirstYear, weatherlore::kLastYear);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("LoreText"));
    text_->setAccessibleName(tr("正文"));
    text_->setOpenLinks(false);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(year_, &YearChooser::yearChanged, this, Guarded([this] { showRow(currentRow()); }));

    auto* content = new QVBoxLayout;
    content->addWidget(year_);
    content->addWidget(text_, 1);
    finish(content);
}

QString WeatherLoreWindow::title() const { return tr("日卜"); }

QString WeatherLoreWindow::remark() const {
    return tr("这些是民间流传的农谚和占候旧说，仅供了解传统文化，不能代替天气预报。");
}

void WeatherLoreWindow::showRow(int row) {
    const auto& pages = weatherlore::LorePages();
    if (row < 0 || row >= static_cast<int>(pages.size())) return;
    const LorePage& page = pages[static_cast<std::size_t>(row)];
    year_->setVisible(page.reckoning != weatherlore::Reckoning::None);
    text_->setHtml(pageHtml(page, year_->year()));
}

}  // namespace jx
