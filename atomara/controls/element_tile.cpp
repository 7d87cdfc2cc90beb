/*
 * TElement paints a tile in three parts: the symbol box, the number box and the bevel edge. Each
 * setter repaints only the region its change affects, so a temperature change costs the symbol and
 * the edge, and a selection change costs only the edge. paintEvent decides centred mode afresh
 * from the font and the height, then draws the symbol, the number unless centred, and the bevel
 * last. Every paint is counted, and its region is recorded. Mouse input leaves the tile as signals
 * that carry the tile itself.
 */
#include "atomara/controls/element_tile.h"

#include "atomara/core/tile_paint.h"
#include "platform/gui/canvas.h"
#include "platform/gui/text.h"

#include <QMouseEvent>
#include <QPainter>

namespace atomara {

TElement::TElement(QWidget* parent)
    : QWidget(parent)
{
    // With this attribute off, the area outside the drawn boxes is left to Qt, so the table behind
    // the tile shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Tracking delivers mouseMoveEvent without a button held, so mouseMoved fires on plain hover.
    setMouseTracking(true);
}

void TElement::SetHint(const std::string& name)
{
    hint_ = name;
    setToolTip(platform::FromAnsi(name));
}

void TElement::SetSynthetic(bool synthetic)
{
    synthetic_ = synthetic;
    // Turning synthetic off keeps the current colour until the next SetTemperature, and neither
    // branch repaints.
    if (synthetic)
        stateColor_ = syntheticColor_;
}

void TElement::SetSyntheticColor(platform::TColor color)
{
    syntheticColor_ = color;
    // Only a synthetic tile shows this colour, so a non-synthetic tile just stores it.
    if (synthetic_)
        stateColor_ = color;
}

void TElement::SetTemperature(double kelvin)
{
    // A synthetic tile keeps syntheticColor_ and does not even record the temperature.
    if (synthetic_)
        return;
    temperature_ = kelvin;
    const auto color = StateColorAt(kelvin, meltingPoint_, boilingPoint_, {solidColor_, liquidColor_, gasColor_});
    // This skips the repaint while the state stays the same, for example when the temperature
    // moves within the liquid range.
    if (color == stateColor_)
        return;
    stateColor_ = color;
    RedrawSymbolAndEdge();
}

void TElement::SetSelected(bool selected)
{
    selected_ = selected;
    // repaint paints at once rather than being queued, and the symbol and number boxes stay
    // untouched.
    repaint(EdgeRegion());
}

void TElement::FontChange() { repaint(); }

void TElement::RedrawSymbolAndEdge() { repaint(QRegion(SymbolRect()) + EdgeRegion()); }

bool TElement::IsInCentredMode() const
{
    return IsCentredSymbol(font().pointSize(), fontMetrics().height(), height(), depth_);
}

QRect TElement::SymbolRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(platform::FromAnsi(symbol_));
    const int textHeight = metrics.height();
    // Centred: the text box sits in the middle; at height 40 with a text height of 14 its top is
    // 20 - 7 = 13.
    if (IsInCentredMode())
        return {width() / 2 - textWidth / 2, height() / 2 - textHeight / 2, textWidth, textHeight};
    // Otherwise the text box sits 2 pixels in from the bottom left; at height 40 with a text
    // height of 14 its top is 24.
    return {2, height() - textHeight - 2, textWidth, textHeight};
}

QRect TElement::NumberRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(platform::FromAnsi(number_));
    // The number is right-aligned, 3 pixels from the right edge and 1 pixel from the top.
    return {width() - textWidth - 3, 1, textWidth, metrics.height()};
}

QRegion TElement::EdgeRegion() const
{
    const int thickness = BevelThickness(depth_, maxDepth_);
    // The ring left after removing the rectangle shrunk by the thickness on every side; a 40 by 40
    // tile with thickness 3 gives a 3-pixel frame around a 34 by 34 hole.
    return QRegion(rect()) - QRegion(rect().adjusted(thickness, thickness, -thickness, -thickness));
}

namespace {

// At the top left of `box`, on its baseline: drawing into a rectangle with alignment
// runs Qt's text layout, which made the tiles' text most of the table's first paint.
void DrawTextAt(QPainter& painter, const QRect& box, const std::string& text)
{
    // Adding the ascent puts the baseline where the glyph tops meet the box's top edge.
    painter.drawText(QPoint(box.left(), box.top() + painter.fontMetrics().ascent()), platform::FromAnsi(text));
}

} // namespace

void TElement::paintEvent(QPaintEvent* event)
{
    ++paintCount_;
    lastPaintRegion_ = event->region();
    QPainter painter(this);
    // This is stored on every paint, so CentredSymbol() reports the mode of the last paint.
    centredSymbol_ = IsInCentredMode();
    DrawSymbol(painter);
    if (!centredSymbol_)
        DrawNumber(painter);
    // The bevel goes last so that it covers any part of a text box reaching into the edge.
    DrawBevel(painter);
}

// Text is drawn opaque, on the tile's colour; the rest of the tile shows the table. The
// colours are made readable there when the desktop's button face is dark.
void TElement::DrawSymbol(QPainter& painter)
{
    const QRect box = SymbolRect();
    // Filling the box first clears the previous text when only this region is repainted.
    painter.fillRect(box, platform::ToQColor(color_));
    painter.setPen(platform::ToQColor(platform::ReadableTextColor(stateColor_, color_)));
    DrawTextAt(painter, box, symbol_);
}

void TElement::DrawNumber(QPainter& painter)
{
    const QRect box = NumberRect();
    painter.fillRect(box, platform::ToQColor(color_));
    painter.setPen(platform::ToQColor(platform::ReadableTextColor(numberColor_, color_)));
    DrawTextAt(painter, box, number_);
}

void TElement::DrawBevel(QPainter& painter)
{
    for (const EdgeLine& line : BevelLines(width(), height(), depth_, maxDepth_, selected_, color_))
        platform::StrokeLine(painter, {line.x1, line.y1}, {line.x2, line.y2}, platform::ToQColor(line.color),
                             line.style == PenStyle::Dotted ? platform::DottedPen() : platform::SolidPen());
}

void TElement::changeEvent(QEvent* event)
{
    // The base class handles the event first; a font change then repaints the whole tile, because
    // both text boxes depend on the metrics.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FontChange();
}

void TElement::mousePressEvent(QMouseEvent* event)
{
    // position() is a QPointF, so it is rounded to whole tile coordinates for the signal.
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

void TElement::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(this, event->modifiers(), event->position().toPoint());
}

void TElement::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(this); }

} // namespace atomara
