/*
 * Draws the tool bar's button pictures as vector paintings on a 48-unit square and wraps them as
 * icons. ToolBarIcon hands platform::DrawnIcon a callback that scales the painter from kSize to
 * whatever pixel size is asked for, and DrawPicture then picks the drawing routine for the button.
 * Each routine sets its own pen, brush and font before drawing.
 */
#include "atomara/main/tool_bar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include "platform/gui/drawn_icon.h"

#include <QPixmap>

namespace atomara {
namespace {

constexpr int kSize = 48; // drawn large, scaled down by the button

void DrawOptions(QPainter& p)
{
    // A palette with four colour spots.
    p.setBrush(QColor(230, 200, 140));
    p.setPen(QPen(QColor(120, 90, 40), 2));
    QPainterPath palette;
    palette.addEllipse(QRectF(4, 8, 40, 32));
    QPainterPath hole;
    hole.addEllipse(QRectF(28, 26, 8, 8));
    // Subtracting the hole leaves a real gap in the palette, so what lies behind shows through the
    // thumb hole instead of a painted circle.
    p.drawPath(palette.subtracted(hole));
    const QColor spots[] = {Qt::red, Qt::blue, QColor(0, 150, 0), Qt::yellow};
    const QPointF at[] = {{14, 18}, {24, 14}, {34, 18}, {14, 30}};
    p.setPen(Qt::NoPen);
    // The pen is off, so the spots are filled circles of radius 4 with no outline, at the four
    // points of `at` in order.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(spots[i]);
        p.drawEllipse(at[i], 4, 4);
    }
}

void DrawElementInfo(QPainter& p)
{
    // A tile with a symbol and lines of text beside it.
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 4, 36, 40));
    p.setPen(QColor(0, 0, 128));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(8, 6, 20, 20), Qt::AlignCenter, QStringLiteral("i"));
    p.setPen(QPen(QColor(120, 120, 120), 2));
    // y runs 30, 34 and 38: three grey text lines under the symbol.
    for (int y = 30; y <= 38; y += 4)
        p.drawLine(12, y, 36, y);
}

void DrawFind(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(20, 20), 12, 12);
    p.setPen(QPen(QColor(120, 70, 20), 7, Qt::SolidLine, Qt::RoundCap));
    // The round cap ends the thick brown handle smoothly, starting at the lens's lower right.
    p.drawLine(QPointF(30, 30), QPointF(42, 42));
}

void DrawTemperature(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(19, 3, 10, 32), 5, 5);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QPointF(24, 38), 8, 8);
    p.setPen(Qt::NoPen);
    // With no pen, this 4-wide bar fills the column in red from y 16 down into the bulb, joining
    // them without a seam.
    p.drawRect(QRectF(22, 16, 4, 20));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // Scale ticks at y 8, 13, 18, 23 and 28, to the right of the tube.
    for (int y = 8; y <= 28; y += 5)
        p.drawLine(30, y, 34, y);
}

void DrawGraph(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(6, 4, 6, 42);
    p.drawLine(6, 42, 44, 42);
    p.setPen(QPen(QColor(0, 120, 0), 3));
    const QPointF points[] = {{8, 36}, {14, 12}, {20, 30}, {26, 22}, {32, 34}, {38, 8}, {44, 26}};
    // The count 7 has to match the length of points.
    p.drawPolyline(points, 7);
}

void DrawLetter(QPainter& p, const QString& letter, const QColor& fill)
{
    // The outline is the fill darkened by a factor of 1.6, so each letter icon keeps a rim in its
    // own hue.
    p.setPen(QPen(fill.darker(160), 2));
    p.setBrush(fill);
    p.drawEllipse(QPointF(24, 24), 19, 19);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The letter is centred in the whole square, whose centre is the circle's centre at (24,24).
    p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, letter);
}


void DrawPicture(QPainter& p, ToolButton button)
{
    switch (button) {
    case ToolButton::Options: DrawOptions(p); break;
    case ToolButton::ElementInfo: DrawElementInfo(p); break;
    case ToolButton::Find: DrawFind(p); break;
    case ToolButton::Temperature: DrawTemperature(p); break;
    case ToolButton::Graph: DrawGraph(p); break;
    case ToolButton::Help: DrawLetter(p, QStringLiteral("?"), QColor(30, 90, 200)); break;
    case ToolButton::About: DrawLetter(p, QStringLiteral("A"), QColor(0, 128, 128)); break;
    }
}

} // namespace

QIcon ToolBarIcon(ToolButton button)
{
    return platform::DrawnIcon([button](QPainter& p, int size) {
        // Example: a 24-pixel icon scales by 24/48 = 0.5, so the circle at (24,24) with radius 19
        // lands at (12,12) with radius 9.5.
        p.scale(size / double(kSize), size / double(kSize));
        DrawPicture(p, button);
    });
}

} // namespace atomara
