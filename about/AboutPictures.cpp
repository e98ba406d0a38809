#include "about/AboutPictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include "platform/BlankImage.h"
#include "platform/Fonts.h"

namespace jx {
namespace {

void DrawPerson(QPainter& painter, QPointF head, qreal scale, const QColor& colour) {
    painter.setBrush(colour);
    painter.setPen(QPen(colour.darker(140), 1));
    painter.drawEllipse(head, 6 * scale, 6 * scale);
    QPainterPath body;
    const QPointF shoulders(head.x(), head.y() + 8 * scale);
    body.moveTo(shoulders.x() - 11 * scale, shoulders.y() + 16 * scale);
    body.cubicTo(shoulders.x() - 11 * scale, shoulders.y(), shoulders.x() + 11 * scale,
                 shoulders.y(), shoulders.x() + 11 * scale, shoulders.y() + 16 * scale);
    body.closeSubpath();
    painter.drawPath(body);
}

void DrawContacts(QPainter& painter) {
    DrawPerson(painter, {26, 9}, 0.9, QColor(0x7A, 0x9C, 0xC8));
    DrawPerson(painter, {16, 14}, 1.0, QColor(0x1E, 0x5A, 0xB4));
}

void DrawTelephone(QPainter& painter) {
    const QColor body(0xC8, 0x28, 0x28);
    painter.setPen(QPen(body.darker(150), 1));
    painter.setBrush(body);
    // Base.
    QPainterPath base;
    base.moveTo(9, 37);
    base.lineTo(13, 20);
    base.lineTo(28, 20);
    base.lineTo(32, 37);
    base.closeSubpath();
    painter.drawPath(base);
    // Handset resting across the top.
    QPainterPath handset;
    handset.moveTo(4, 17);
    handset.cubicTo(6, 4, 35, 4, 37, 17);
    handset.lineTo(30, 18);
    handset.cubicTo(29, 11, 12, 11, 11, 18);
    handset.closeSubpath();
    painter.drawPath(handset);
    // Dial.
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(20.5, 28), 5.5, 5.5);
    painter.setBrush(body);
    painter.drawEllipse(QPointF(20.5, 28), 2, 2);
}

void DrawPenguin(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x10, 0x10));
    painter.drawEllipse(QRectF(9, 2, 23, 36));  // body and head
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(13, 15, 15, 21));  // belly
    painter.drawEllipse(QRectF(14, 7, 5, 6));     // eyes
    painter.drawEllipse(QRectF(22, 7, 5, 6));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(16, 9, 2.5, 3));
    painter.drawEllipse(QRectF(23, 9, 2.5, 3));
    painter.setBrush(QColor(0xF5, 0xA6, 0x23));  // beak and feet
    painter.drawEllipse(QRectF(17, 12.5, 7, 4));
    painter.drawEllipse(QRectF(8, 35, 11, 5));
    painter.drawEllipse(QRectF(22, 35, 11, 5));
    painter.setBrush(QColor(0xD0, 0x10, 0x10));  // scarf
    painter.drawRoundedRect(QRectF(11, 16.5, 19, 3.5), 1.5, 1.5);
    painter.drawRect(QRectF(24, 18, 3.5, 7));
}

}  // namespace

QImage DrawServiceIcon(ServiceIcon icon, qreal scale) {
    QImage image = BlankImage(QSize(41, 41), Qt::transparent, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
        case ServiceIcon::Contacts:
            DrawContacts(painter);
            break;
        case ServiceIcon::Telephone:
            DrawTelephone(painter);
            break;
        case ServiceIcon::Penguin:
            DrawPenguin(painter);
            break;
    }
    return image;
}

namespace {

// 寿星, the star of long life, as almanacs and New Year prints show him: the
// high bald brow, white brows and beard, a red robe, the peach of long life in
// one hand and the gnarled staff with its gourd in the other, standing on
// clouds. Drawn for a 150 × 150 picture; `painter` is scaled to other sizes.

void DrawClouds(QPainter& painter) {
    const QColor fill(0xD2, 0xE2, 0xF2);
    const QColor line(0x5A, 0x7F, 0xA8);
    painter.setPen(QPen(line, 1.2));
    painter.setBrush(fill);
    // Three scrolls of cloud, each a row of puffs ending in a curl.
    const struct {
        qreal x, y, r;
    } puffs[] = {{8, 142, 8},   {20, 136, 10}, {35, 140, 9}, {50, 135, 11},
                 {66, 139, 10}, {81, 134, 10}, {96, 140, 9}, {108, 136, 8}};
    for (const auto& puff : puffs)
        painter.drawEllipse(QPointF(puff.x, puff.y), puff.r, puff.r * 0.8);
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(4, 141, 108, 9));
    painter.setPen(QPen(line, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF centre : {QPointF(22, 139), QPointF(66, 141), QPointF(94, 142)}) {
        QPainterPath curl;
        curl.moveTo(centre + QPointF(-4, 0));
        curl.arcTo(QRectF(centre.x() - 4, centre.y() - 4, 8, 8), 180, -270);
        curl.arcTo(QRectF(centre.x() - 2, centre.y() - 2, 4, 4), 90, -180);
        painter.drawPath(curl);
    }
}

void DrawStaff(QPainter& painter) {
    const QColor wood(0x7A, 0x4B, 0x22);
    painter.setPen(QPen(wood, 3.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath staff;
    staff.moveTo(91, 142);
    staff.cubicTo(93, 100, 89, 60, 93, 22);
    painter.drawPath(staff);
    // The head of the staff curls over like a dragon's crest.
    QPainterPath crest;
    crest.moveTo(93, 22);
    crest.cubicTo(93, 12, 104, 10, 105, 18);
    crest.cubicTo(106, 24, 98, 25, 99, 19);
    painter.setPen(QPen(wood, 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(crest);
    // Knots along the wood.
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood.darker(130));
    for (const QPointF knot : {QPointF(92, 50), QPointF(91, 118), QPointF(92.5, 135)})
        painter.drawEllipse(knot, 2.4, 1.6);

    // The gourd hangs from the crest on a red cord.
    painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.2));
    painter.drawLine(QPointF(102, 22), QPointF(104, 30));
    const QColor gourd(0xE3, 0xA0, 0x2A);
    painter.setPen(QPen(gourd.darker(150), 0.8));
    QRadialGradient shine(QPointF(102.5, 40), 9);
    shine.setColorAt(0, gourd.lighter(130));
    shine.setColorAt(1, gourd);
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(104.5, 34), 3.6, 4);
    painter.drawEllipse(QPointF(104.5, 43), 5.6, 6);
    painter.setBrush(QColor(0xC0, 0x20, 0x20));
    painter.drawRect(QRectF(102, 36.8, 5, 1.8));
}

void DrawRobe(QPainter& painter) {
    const QColor red(0xB8, 0x1E, 0x1E);
    const QColor gold(0xE8, 0xB8, 0x3A);
    QLinearGradient cloth(0, 64, 0, 142);
    cloth.setColorAt(0, red.lighter(115));
    cloth.setColorAt(1, red.darker(125));
    painter.setPen(QPen(red.darker(170), 1));
    painter.setBrush(cloth);
    QPainterPath body;
    body.moveTo(44, 64);
    body.cubicTo(30, 68, 24, 100, 18, 141);
    body.lineTo(94, 141);
    body.cubicTo(88, 100, 82, 68, 68, 64);
    body.closeSubpath();
    painter.drawPath(body);
    // A yellow under-robe shows at the hem between the feet.
    painter.setBrush(QColor(0xF0, 0xD0, 0x60));
    painter.drawPath([] {
        QPainterPath under;
        under.moveTo(48, 141);
        under.lineTo(52, 118);
        under.lineTo(62, 118);
        under.lineTo(66, 141);
        under.closeSubpath();
        return under;
    }());
    // Gold trim down the front and along the hem.
    painter.setPen(QPen(gold, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(20, 139.5), QPointF(92, 139.5));
    painter.setPen(QPen(gold, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(52, 118), QPointF(48, 139));
    painter.drawLine(QPointF(62, 118), QPointF(66, 139));
    // A green sash at the waist.
    painter.setPen(QPen(QColor(0x2E, 0x6B, 0x3A), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(36, 104), QPointF(76, 104));
    // Black shoes under the hem.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x22, 0x22, 0x22));
    painter.drawEllipse(QPointF(42, 142), 6, 2.6);
    painter.drawEllipse(QPointF(72, 142), 6, 2.6);
}

void DrawSleevesAndHands(QPainter& painter) {
    const QColor red(0xB8, 0x1E, 0x1E);
    const QColor gold(0xE8, 0xB8, 0x3A);
    const QColor skin(0xF4, 0xD3, 0xB2);
    painter.setPen(QPen(red.darker(170), 1));
    painter.setBrush(red.lighter(108));
    // His right arm (the viewer's left) carries the peach before the chest.
    QPainterPath left;
    left.moveTo(44, 66);
    left.cubicTo(30, 72, 22, 96, 20, 114);
    left.cubicTo(28, 118, 38, 110, 42, 96);
    left.cubicTo(44, 88, 46, 80, 50, 76);
    left.closeSubpath();
    painter.drawPath(left);
    // His left arm reaches out to the staff.
    QPainterPath right;
    right.moveTo(68, 66);
    right.cubicTo(80, 70, 90, 80, 94, 98);
    right.cubicTo(88, 104, 80, 100, 78, 90);
    right.cubicTo(76, 84, 70, 78, 66, 76);
    right.closeSubpath();
    painter.drawPath(right);
    // Gold cuffs.
    painter.setPen(QPen(gold, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(21, 112), QPointF(40, 103));
    painter.drawLine(QPointF(80, 96), QPointF(93, 96));
    // Hands: one round the staff, one under the peach.
    painter.setPen(QPen(skin.darker(140), 0.8));
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(91.5, 88), 4.2, 5);
    painter.drawEllipse(QPointF(34, 99), 5.5, 4);
}

void DrawPeach(QPainter& painter) {
    // Leaves first, then the fruit with its blush and its groove.
    painter.setPen(QPen(QColor(0x2E, 0x6B, 0x3A), 0.8));
    painter.setBrush(QColor(0x4C, 0x9A, 0x4A));
    QPainterPath leaf;
    leaf.moveTo(34, 95);
    leaf.cubicTo(26, 95, 23, 99, 22, 102);
    leaf.cubicTo(27, 103, 31, 100, 34, 95);
    painter.drawPath(leaf);
    QPainterPath fruit;
    fruit.moveTo(36, 80);
    fruit.cubicTo(30, 84, 26, 90, 31, 95);
    fruit.cubicTo(34, 97, 40, 97, 43, 94);
    fruit.cubicTo(46, 89, 42, 83, 36, 80);
    QRadialGradient blush(QPointF(38, 91), 10);
    blush.setColorAt(0, QColor(0xF2, 0x5C, 0x6E));
    blush.setColorAt(1, QColor(0xFB, 0xC8, 0xB0));
    painter.setPen(QPen(QColor(0xC8, 0x4A, 0x50), 0.8));
    painter.setBrush(blush);
    painter.drawPath(fruit);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(36, 81), QPointF(37, 93));
}

void DrawHead(QPainter& painter) {
    const QColor skin(0xF4, 0xD3, 0xB2);
    const QColor outline(0x9A, 0x6A, 0x4A);
    const qreal cx = 56;
    // The famous brow: a tall bald dome over a small round face.
    painter.setPen(QPen(outline, 1));
    QRadialGradient dome(QPointF(cx - 5, 24), 24);
    dome.setColorAt(0, skin.lighter(112));
    dome.setColorAt(1, skin.darker(106));
    painter.setBrush(dome);
    QPainterPath head;
    head.moveTo(cx - 12, 58);
    head.cubicTo(cx - 19, 46, cx - 17, 12, cx, 10);
    head.cubicTo(cx + 17, 12, cx + 19, 46, cx + 12, 58);
    head.cubicTo(cx + 8, 64, cx - 8, 64, cx - 12, 58);
    painter.drawPath(head);
    // Ears.
    painter.setBrush(skin.darker(104));
    painter.drawEllipse(QPointF(cx - 15, 49), 2.6, 4.6);
    painter.drawEllipse(QPointF(cx + 15, 49), 2.6, 4.6);
    // Lines of age on the brow.
    painter.setPen(QPen(outline.lighter(120), 0.7));
    painter.setBrush(Qt::NoBrush);
    for (const qreal y : {30.0, 34.0}) {
        QPainterPath wrinkle;
        wrinkle.moveTo(cx - 6, y + 1);
        wrinkle.quadTo(cx, y - 1, cx + 6, y + 1);
        painter.drawPath(wrinkle);
    }
    // Long white brows falling to the cheeks, and laughing eyes under them.
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 2, Qt::SolidLine, Qt::RoundCap));
    for (const int side : {-1, 1}) {
        QPainterPath brow;
        brow.moveTo(cx + side * 2, 42);
        brow.cubicTo(cx + side * 8, 40, cx + side * 12, 43, cx + side * 14, 52);
        painter.drawPath(brow);
    }
    painter.setPen(QPen(QColor(0x3A, 0x2A, 0x20), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (const int side : {-1, 1}) {
        QPainterPath eye;
        eye.moveTo(cx + side * 3, 46.5);
        eye.quadTo(cx + side * 5.5, 44, cx + side * 8, 46.5);
        painter.drawPath(eye);
    }
    // Rosy cheeks and nose.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0x80, 0x80, 110));
    painter.drawEllipse(QPointF(cx - 8, 52), 3, 2.2);
    painter.drawEllipse(QPointF(cx + 8, 52), 3, 2.2);
    painter.setBrush(skin.darker(112));
    painter.drawEllipse(QPointF(cx, 50.5), 2, 2.2);
}

void DrawBeard(QPainter& painter) {
    const qreal cx = 56;
    const QColor hair(0xFA, 0xFA, 0xF6);
    const QColor shade(0xB8, 0xB8, 0xB0);
    painter.setPen(QPen(shade, 0.9));
    painter.setBrush(hair);
    QPainterPath beard;
    beard.moveTo(cx - 10, 55);
    beard.cubicTo(cx - 14, 68, cx - 9, 82, cx - 2, 98);
    beard.cubicTo(cx + 1, 90, cx + 6, 86, cx + 6, 80);
    beard.cubicTo(cx + 11, 72, cx + 13, 64, cx + 10, 55);
    beard.cubicTo(cx + 5, 60, cx - 5, 60, cx - 10, 55);
    painter.drawPath(beard);
    // Strands.
    painter.setPen(QPen(shade, 0.7));
    for (const qreal dx : {-5.0, -1.0, 3.0}) {
        QPainterPath strand;
        strand.moveTo(cx + dx, 62);
        strand.cubicTo(cx + dx - 2, 72, cx + dx * 0.4, 82, cx - 1 + dx * 0.2, 92);
        painter.drawPath(strand);
    }
    // The moustache over a smiling mouth.
    painter.setPen(QPen(QColor(0xA0, 0x40, 0x40), 1));
    painter.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(cx - 3, 57);
    mouth.quadTo(cx, 59.5, cx + 3, 57);
    painter.drawPath(mouth);
    painter.setPen(QPen(shade, 0.8));
    painter.setBrush(hair);
    for (const int side : {-1, 1}) {
        QPainterPath whisker;
        whisker.moveTo(cx, 54);
        whisker.cubicTo(cx + side * 5, 52.5, cx + side * 9, 55, cx + side * 11, 60);
        whisker.cubicTo(cx + side * 7, 57.5, cx + side * 4, 56.5, cx, 56);
        whisker.closeSubpath();
        painter.drawPath(whisker);
    }
}

}  // namespace

QImage DrawAboutPicture(QSize size, qreal scale) {
    QImage image = BlankImage(size, QColor(0xF4, 0xEC, 0xDA), scale);  // rice paper
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 150.0, size.height() / 150.0);

    // A pale golden glow behind the figure.
    QRadialGradient glow(QPointF(56, 40), 44);
    glow.setColorAt(0, QColor(0xFF, 0xE0, 0x90, 170));
    glow.setColorAt(1, QColor(0xFF, 0xE0, 0x90, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(56, 40), 44, 44);

    DrawClouds(painter);
    DrawStaff(painter);
    DrawRobe(painter);
    DrawSleevesAndHands(painter);
    DrawHead(painter);
    DrawBeard(painter);
    DrawPeach(painter);

    // Calligraphy down the right edge and a red seal below it.
    const QColor ink(0x2A, 0x2A, 0x2A);
    painter.setFont(WindowFont(QStringLiteral("隶书"), 20, true));
    painter.setPen(ink);
    const QString verse = QCoreApplication::translate("jx::AboutPictures", "吉星高照");
    for (qsizetype i = 0; i < verse.size(); ++i)
        painter.drawText(QRectF(118, 6 + i * 24.0, 28, 24), Qt::AlignCenter, verse.at(i));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB0, 0x18, 0x18));
    painter.drawRoundedRect(QRectF(122, 108, 20, 20), 2, 2);
    painter.setPen(QColor(0xF4, 0xEC, 0xDA));
    painter.setFont(WindowFont(QStringLiteral("宋体"), 14, true));
    painter.drawText(QRectF(122, 108, 20, 20), Qt::AlignCenter,
                     QCoreApplication::translate("jx::AboutPictures", "寿"));
    return image;
}

}  // namespace jx
