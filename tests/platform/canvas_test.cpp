// Lines drawn pixel by pixel as the classic toolkit draws them, however they are filled.
#include "platform/gui/canvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Drawn(QPoint from, QPoint to, const platform::PenPattern& pattern)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::StrokeLine(painter, from, to, Qt::black, pattern);
    }
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                pixels.insert({x, y});
    return pixels;
}

} // namespace

// The end point is left out, dashes follow the pattern from the start point, and a
// slanted line keeps its steps.
TEST(StrokeLine, DrawsExactlyTheLinesPixels)
{
    static const platform::PenPattern dashDot = {2, 1};
    struct Case { QPoint from; QPoint to; const platform::PenPattern* pattern; Pixels expected; };
    const Case cases[] = {
        {{2, 1}, {6, 1}, &platform::SolidPen(), {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {{3, 5}, {3, 1}, &platform::SolidPen(), {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},
        {{0, 0}, {6, 3}, &platform::SolidPen(), {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}}},
        {{0, 0}, {6, 0}, &platform::DottedPen(), {{0, 0}, {2, 0}, {4, 0}}},
        {{1, 0}, {1, 7}, &dashDot, {{1, 0}, {1, 1}, {1, 3}, {1, 4}, {1, 6}}},
        {{9, 1}, {0, 1}, &platform::DashDotDotPen(), {{9, 1}, {8, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {1, 1}}},
        {{4, 4}, {4, 4}, &platform::SolidPen(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drawn(c.from, c.to, *c.pattern), c.expected)
            << "(" << c.from.x() << "," << c.from.y() << ") to (" << c.to.x() << "," << c.to.y() << ")";
}
