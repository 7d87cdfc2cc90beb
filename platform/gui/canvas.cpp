/*
 * Draws pixel-exact lines with dash patterns, and the bevelled frames built from them. StrokeLine
 * walks a line by Bresenham's method and batches neighbouring pixels into rectangles for
 * QPainter::fillRect. DrawEdge and DrawSunkenFrame compose frames from Canvas pen and line calls.
 */
#include "platform/gui/canvas.h"

#include "platform/core/colors.h"
#include "platform/gui/text.h"

#include <QPainter>
#include <cstdlib>

namespace platform {

// Pattern entries are run lengths that alternate drawn and skipped pixels, starting with drawn;
// the empty pattern draws every pixel, and the dotted one draws pixels 0, 2, 4 and so on.
const PenPattern& SolidPen()
{
    static const PenPattern pattern;
    return pattern;
}

const PenPattern& DottedPen()
{
    static const PenPattern pattern = {1, 1};
    return pattern;
}

const PenPattern& DashDotDotPen()
{
    static const PenPattern pattern = {6, 2, 1, 2, 1, 2};
    return pattern;
}

// Bresenham, end point excluded. Neighbouring pixels of a row or a column are filled as
// one rectangle: frames and bevels are long straight lines, and a fill per pixel made
// painting them a large part of the start-up.
void StrokeLine(QPainter& painter, QPoint from, QPoint to, const QColor& color, const PenPattern& pattern)
{
    QRect run; // the pixels waiting to be filled; empty when none
    const auto flush = [&] {
        if (!run.isEmpty())
            painter.fillRect(run, color);
        run = QRect();
    };
    const auto plot = [&](int x, int y) {
        // A 1×1 run may grow either way; once it is wider or taller than one pixel only one test
        // can hold, so a diagonal step starts a new run.
        const bool extendsRow = run.height() == 1 && y == run.top() && (x == run.left() - 1 || x == run.right() + 1);
        const bool extendsColumn = run.width() == 1 && x == run.left() && (y == run.top() - 1 || y == run.bottom() + 1);
        if (!run.isEmpty() && (extendsRow || extendsColumn)) {
            run = run.united(QRect(x, y, 1, 1));
            return;
        }
        flush();
        run = QRect(x, y, 1, 1);
    };

    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    std::size_t dash = 0;
    int left = pattern.empty() ? 0 : pattern[0];
    // From (0,0) to (3,0): dx is 3 and dy 0, each step moves x only, and pixels 0 to 2 merge into
    // one 3×1 rectangle; the loop stops on reaching (3,0) without plotting it.
    while (x != to.x() || y != to.y()) {
        if (pattern.empty() || dash % 2 == 0)
            plot(x, y);
        else
            flush();
        // The dash counter runs whether or not the pixel was drawn, so the pattern keeps its phase
        // along the line and restarts with each call.
        if (!pattern.empty() && --left == 0) {
            dash = (dash + 1) % pattern.size();
            left = pattern[dash];
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    flush();
}

void DrawEdge(QPainter& painter, int w, int h, int e, const QColor& topLeft, const QColor& bottomRight)
{
    Canvas canvas(painter);
    canvas.SetPen(topLeft);
    // Left and top edges go in topLeft, from the bottom-left corner up and across; right and
    // bottom edges go in bottomRight, all inset by e pixels.
    canvas.MoveTo(e, h - 1 - e);
    canvas.LineTo(e, e);
    canvas.LineTo(w - 1 - e, e);
    canvas.SetPen(bottomRight);
    canvas.LineTo(w - 1 - e, h - 1 - e);
    canvas.LineTo(e - 1, h - 1 - e);
}

void DrawSunkenFrame(QPainter& painter, int w, int h)
{
    Canvas canvas(painter);
    canvas.SetPen(ToQColor(clBtnHighlight));
    canvas.MoveTo(w - 1, 0);
    canvas.LineTo(w - 1, h - 1);
    canvas.LineTo(-1, h - 1);
    canvas.SetPen(ToQColor(clBtnShadow));
    canvas.MoveTo(0, h - 2);
    canvas.LineTo(0, 0);
    canvas.LineTo(w - 1, 0);
    canvas.SetPen(ToQColor(clBlack));
    canvas.MoveTo(1, h - 3);
    canvas.LineTo(1, 1);
    canvas.LineTo(w - 2, 1);
}

} // namespace platform
