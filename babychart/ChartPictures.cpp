#include "babychart/ChartPictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "platform/BlankImage.h"
#include "platform/Fonts.h"
#include "platform/ScriptChoice.h"

namespace jx {
namespace {

constexpr int kChartHeadingHeight = 24;
constexpr int kChartCellWidth = 36;
constexpr int kChartCellHeight = 22;
const QColor kBoyColour(0x00, 0x00, 0x80);   // navy
const QColor kGirlColour(0xC0, 0x00, 0x00);  // dark red
const QColor kInk(0x20, 0x20, 0x20);

// The pictures' own words, in the script in use.
QString Tr(const char* text) { return QCoreApplication::translate("jx::ChartPictures", text); }

}  // namespace

QRect ChartGrid::cell(int ageColumn, int monthRow) const {
    return {cornerWidth + ageColumn * cellWidth,
            headingHeight + headerHeight + monthRow * cellHeight, cellWidth, cellHeight};
}

QRect ChartGrid::grid() const {
    return {0, headingHeight, cornerWidth + ages * cellWidth + 1,
            headerHeight + 12 * cellHeight + 1};
}

ChartGrid ChartGridFor(const ChartPage& page, QSize size) {
    ChartGrid grid{};
    grid.headingHeight = page.heading.empty() ? 0 : kChartHeadingHeight;
    grid.ages = page.lastAge - page.firstAge + 1;
    grid.cellWidth = kChartCellWidth;
    grid.cellHeight = kChartCellHeight;
    // The first column and the header row take what the cells leave; the last
    // pixel holds the closing rule.
    grid.cornerWidth = size.width() - 1 - grid.ages * grid.cellWidth;
    grid.headerHeight = size.height() - 1 - grid.headingHeight - 12 * grid.cellHeight;
    return grid;
}

ChartCorner ChartCornerFor(const ChartGrid& grid) {
    const QRectF cell(0, grid.headingHeight, grid.cornerWidth, grid.headerHeight);
    ChartCorner corner;
    corner.diagonal = QLineF(cell.topLeft(), cell.bottomRight());
    corner.font = WindowFont(QStringLiteral("宋体"), 11);
    const QFontMetricsF metrics(corner.font);
    constexpr qreal kMargin = 3;
    const QString ages = Tr(QT_TRANSLATE_NOOP("jx::ChartPictures", "年龄"));
    const QString pregnancy = Tr(QT_TRANSLATE_NOOP("jx::ChartPictures", "怀孕"));
    const QString months = Tr(QT_TRANSLATE_NOOP("jx::ChartPictures", "月份"));
    const QRectF agesInk = metrics.tightBoundingRect(ages);
    corner.captions.push_back(
        {ages, QPointF(cell.right() - kMargin - metrics.horizontalAdvance(ages),
                       cell.top() + kMargin - agesInk.top())});
    // Two lines set close, so that both stay under the line.
    const QRectF monthsInk = metrics.tightBoundingRect(pregnancy + months);
    const qreal lastBaseline = cell.bottom() - kMargin - monthsInk.bottom();
    const qreal step = monthsInk.height() + 2;
    corner.captions.push_back({pregnancy, QPointF(cell.left() + kMargin, lastBaseline - step)});
    corner.captions.push_back({months, QPointF(cell.left() + kMargin, lastBaseline)});
    return corner;
}

QImage DrawChartPicture(const ChartPage& page, QSize size, qreal scale) {
    QImage image = BlankImage(size, Qt::white, scale);
    const ChartGrid grid = ChartGridFor(page, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = WindowFont(QStringLiteral("宋体"), 12);
    QFont bold = WindowFont(QStringLiteral("宋体"), 14, true);

    if (grid.headingHeight > 0) {
        painter.setFont(bold);
        painter.setPen(kInk);
        painter.drawText(QRect(0, 0, size.width(), grid.headingHeight), Qt::AlignCenter,
                         ShownText(page.heading));
    }

    // Rules: every column and row border of the grid.
    painter.setPen(QPen(Qt::black, 1));
    const QRect outline = grid.grid();
    const int top = outline.top();
    const int bottom = outline.top() + outline.height() - 1;
    const int right = outline.width() - 1;
    painter.drawLine(0, top, 0, bottom);
    for (int column = 0; column <= grid.ages; ++column) {
        const int x = grid.cornerWidth + column * grid.cellWidth;
        painter.drawLine(x, top, x, bottom);
    }
    painter.drawLine(0, top, right, top);
    for (int row = 0; row <= 12; ++row) {
        const int y = top + grid.headerHeight + row * grid.cellHeight;
        painter.drawLine(0, y, right, y);
    }

    const ChartCorner corner = ChartCornerFor(grid);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(corner.diagonal);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(corner.font);
    for (const ChartCorner::Caption& caption : corner.captions)
        painter.drawText(caption.baseline, caption.text);

    // Age headings: the number over 岁.
    painter.setFont(font);
    for (int column = 0; column < grid.ages; ++column) {
        const QRect header(grid.cornerWidth + column * grid.cellWidth, top, grid.cellWidth,
                           grid.headerHeight);
        painter.drawText(
            header, Qt::AlignCenter,
            Tr(QT_TRANSLATE_NOOP("jx::ChartPictures", "%1\n岁")).arg(page.firstAge + column));
    }
    for (int row = 0; row < 12; ++row) {
        const QRect header(0, top + grid.headerHeight + row * grid.cellHeight, grid.cornerWidth,
                           grid.cellHeight);
        painter.setPen(Qt::black);
        painter.drawText(header, Qt::AlignCenter,
                         Tr(QT_TRANSLATE_NOOP("jx::ChartPictures", "%1月")).arg(row + 1));
        for (int column = 0; column < grid.ages; ++column) {
            const std::string_view sex =
                ChartCell(page, page.firstAge + column, row + 1).value_or(std::string_view());
            painter.setPen(sex == "男" ? kBoyColour : kGirlColour);
            painter.drawText(grid.cell(column, row), Qt::AlignCenter, ShownText(sex));
        }
    }
    return image;
}

QImage DrawChartArticle(QSize size, qreal scale) {
    QImage image = BlankImage(size, Qt::white, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kInk);
    painter.setFont(WindowFont(QStringLiteral("黑体"), 15, true));
    int y = 6;
    const QRect titleBox(0, y, size.width(), 22);
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop, ShownText(kChartArticleTitle));
    y += 28;
    painter.setFont(WindowFont(QStringLiteral("宋体"), 12));
    for (std::string_view paragraph : kChartArticle) {
        const QString text = QStringLiteral("\u3000\u3000") + ShownText(paragraph);
        const QRect box(10, y, size.width() - 20, size.height() - y);
        const QRect used = painter.boundingRect(box, Qt::TextWordWrap, text);
        painter.drawText(box, Qt::TextWordWrap, text);
        y += used.height() + 4;
    }
    return image;
}
}  // namespace jx
