/*
 * Draws the program icon with QPainter: a rounded blue tile, two white arrows pointing opposite
 * ways, and a yellow ruler. AppIcon hands DrawIcon to platform::DrawnIcon once and keeps the
 * result in a function-local static, so every call returns the same QIcon.
 */
#include "convert/main/app_icon.h"

#include "platform/gui/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace convert {
namespace {

// An arrow along the tile's width at height `y`, pointing right or left.
void DrawArrow(QPainter& p, qreal size, qreal y, bool right)
{
    // Example at size 32: the shaft runs from 6.4 to 25.6, the head is 5.12 long, and the shaft is
    // 2.24 either side of y, flaring to 4.93 at the head.
    const qreal left = size * 0.2, tip = size * 0.8, head = size * 0.16, shaft = size * 0.07;
    QPainterPath path;
    // dir mirrors the head offsets, so a left arrow starts at the tip end and points back.
    const qreal from = right ? left : tip, to = right ? tip : left, dir = right ? 1 : -1;
    path.moveTo(from, y - shaft);
    path.lineTo(to - dir * head, y - shaft);
    path.lineTo(to - dir * head, y - 2.2 * shaft);
    path.lineTo(to, y);
    path.lineTo(to - dir * head, y + 2.2 * shaft);
    path.lineTo(to - dir * head, y + shaft);
    path.lineTo(from, y + shaft);
    path.closeSubpath();
    p.drawPath(path);
}

void DrawIcon(QPainter& p, int size)
{
    const qreal s = size;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x4E, 0x9C));
    // The tile is inset by 1/16 on each side; at size 32 it spans 2 to 30 with a corner radius of
    // 4.
    p.drawRoundedRect(QRectF(s / 16, s / 16, s * 7 / 8, s * 7 / 8), s / 8, s / 8);

    p.setBrush(Qt::white);
    DrawArrow(p, s, s * 0.3, true);
    DrawArrow(p, s, s * 0.52, false);

    // A ruler with ticks along the bottom.
    const QRectF ruler(s * 0.16, s * 0.68, s * 0.68, s * 0.16);
    p.setBrush(QColor(0xFF, 0xD2, 0x3F));
    p.drawRect(ruler);
    // Below 20 pixels the ticks are skipped. The pen is never thinner than one pixel.
    if (size >= 20) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(1.0, s / 64)));
        for (int i = 1; i < 8; ++i) {
            const qreal x = ruler.left() + ruler.width() * i / 8;
            // Odd ticks reach 0.4 of the ruler's height and even ones 0.7, so the middle tick (i =
            // 4) is a long one.
            p.drawLine(QPointF(x, ruler.top()), QPointF(x, ruler.top() + ruler.height() * (i % 2 ? 0.4 : 0.7)));
        }
    }
}

} // namespace

QIcon AppIcon()
{
    static const QIcon icon = platform::DrawnIcon(&DrawIcon);
    return icon;
}

} // namespace convert
