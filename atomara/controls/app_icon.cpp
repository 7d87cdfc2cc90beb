/*
 * Draws the program icon with QPainter and wraps the drawing function in a QIcon through
 * platform::DrawnIcon. DrawIcon gets only a pixel size and derives every measure from it: a grey
 * tile with a raised bevel, small red text at the top left and larger dark blue text centred lower
 * down.
 */
#include "atomara/controls/app_icon.h"

#include "platform/gui/drawn_icon.h"

#include <QPainter>
#include <QPixmap>

namespace atomara {
namespace {

void DrawIcon(QPainter& p, int size)
{
    // The bevel width is a sixteenth of the size, and the tile is inset by it on every side; at
    // size 32 the edge is 2 and the tile is 28 by 28 at (2, 2).
    const qreal edge = size / 16.0;
    const QRectF tile(edge, edge, size - 2 * edge, size - 2 * edge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(tile);
    // Raised bevel: light top-left, dark bottom-right.
    p.setPen(QPen(Qt::white, edge));
    p.drawLine(tile.topLeft(), tile.topRight());
    p.drawLine(tile.topLeft(), tile.bottomLeft());
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), edge));
    p.drawLine(tile.bottomLeft(), tile.bottomRight());
    p.drawLine(tile.topRight(), tile.bottomRight());

    QFont numberFont(QStringLiteral("Liberation Sans"));
    // The floor keeps the text readable at small sizes: size 16 gives 16 / 4 = 4, raised to 5
    // pixels.
    numberFont.setPixelSize(std::max(5, size / 4));
    numberFont.setBold(true);
    p.setFont(numberFont);
    p.setPen(QColor(0xFF, 0, 0));
    p.drawText(tile.adjusted(edge * 2, edge, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("85"));

    QFont symbolFont(QStringLiteral("Liberation Sans"));
    symbolFont.setPixelSize(std::max(7, size / 2));
    symbolFont.setBold(true);
    p.setFont(symbolFont);
    p.setPen(QColor(0, 0, 0x80));
    // Shifting the box down by a fifth of the size centres this text below the smaller one.
    p.drawText(tile.adjusted(0, size / 5.0, 0, 0), Qt::AlignCenter, QStringLiteral("At"));
}

} // namespace

QIcon AppIcon()
{
    // The function-local static builds the icon on the first call only; later calls return the
    // same QIcon by value.
    static const QIcon icon = platform::DrawnIcon(&DrawIcon);
    return icon;
}

} // namespace atomara
