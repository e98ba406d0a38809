#include "almanac/PagePrint.h"

#include "almanac/PageTexts.h"
#include "platform/ScriptChoice.h"

namespace jx {

namespace {

using almanac::DayPage;
namespace texts = almanac::texts;

using texts::PageText;

// A text of the page, computed or read from the data file, in the script in use.
QString Html(std::string_view text) { return ShownText(text).toHtmlEscaped(); }

// A text of the sheet's own.
QString Own(const char* text) { return PageText(text).toHtmlEscaped(); }

QString Cell(const QString& html, const QString& style = {}) {
    return QStringLiteral("<td style=\"%1\">%2</td>").arg(style, html);
}

// A caption and its value, for the two-column table of fields.
QString Field(const DayPage& page, std::string_view key) {
    const almanac::PageField& field = almanac::PageFieldOf(key);
    const std::string& value = page.*field.value;
    return Cell(QStringLiteral("<b>%1</b>").arg(Html(field.caption)),
                QStringLiteral("color:#8d5a3c; white-space:nowrap")) +
           Cell(Html(value.empty() ? texts::kNone : value));
}

}  // namespace

QString PageHtml(const DayPage& page) {
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<p style=\"font-size:20pt; color:#b71c1c\"><b>%1 %2</b></p>")
                .arg(Html(almanac::PageHeading(page.date)),
                     ShownText(page.gregorian).section(QLatin1Char(' '), 1).toHtmlEscaped());
    html += QStringLiteral("<p style=\"font-size:12pt\">%1%2　%3 【%4%5】　%6</p>")
                .arg(Own(texts::kLunarPrefix), Html(page.lunar), Html(page.ganZhi),
                     Html(page.animal), Own(texts::kYearOf), Html(page.solarTerm));

    html += QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"6\" border=\"1\" "
        "style=\"border-color:#e0c8a0; border-style:solid\">");
    struct List {
        const char* seal;
        const char* colour;
        const std::string& items;
    };
    for (const List& list :
         {List{texts::kYi, "#2e7d32", page.yi}, List{texts::kJi, "#b71c1c", page.ji}}) {
        html += QStringLiteral("<tr>") +
                Cell(QStringLiteral("<b>%1</b>").arg(Own(list.seal)),
                     QStringLiteral("font-size:22pt; color:%1; width:8%")
                         .arg(QLatin1String(list.colour))) +
                Cell(Html(list.items), QStringLiteral("font-size:15pt")) + QStringLiteral("</tr>");
        if (&list.items == &page.yi && !page.yiNote.empty())
            html += QStringLiteral("<tr>") + Cell(QString()) +
                    Cell(Html(page.yiNote), QStringLiteral("font-size:10pt; color:#b71c1c")) +
                    QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p></p>");

    // The other fields, two to a row.
    const std::string_view keys[] = {"值神",   "建除", "冲煞",     "二十八宿", "九星", "纳音",
                                     "胎神",   "月相", "喜神",     "财神",     "福神", "阳贵神",
                                     "阴贵神", "物候", "三伏数九", "彭祖",     "吉神", "凶神"};
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">");
    for (std::size_t i = 0; i < std::size(keys); i += 2) {
        html += QStringLiteral("<tr>") + Field(page, keys[i]);
        html += i + 1 < std::size(keys) ? Field(page, keys[i + 1]) : QString();
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    html += QStringLiteral("<p style=\"font-size:13pt; color:#b71c1c\"><b>%1</b></p>")
                .arg(Own(texts::kHours));
    html += QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
        "style=\"border-color:#e0c8a0; border-style:solid; font-size:9pt\"><tr>");
    for (std::string_view head : almanac::kHourColumns)
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(Html(head));
    html += QStringLiteral("</tr>");
    for (const almanac::PageHour& hour : page.hours) {
        html += hour.hour.huangDao ? QStringLiteral("<tr style=\"background-color:#fff4d6\">")
                                   : QStringLiteral("<tr>");
        for (const std::string& cell : almanac::HourCells(hour)) html += Cell(Html(cell));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p style=\"font-size:9pt; color:#707070\">%1</p>")
                .arg(Own(texts::kFolkNote));
    html += QStringLiteral("</body></html>");
    return html;
}

}  // namespace jx
