/*
 * Works out tile colours and edge strokes as plain data for the caller to draw in order.
 * BevelLines stacks inset frames for a depth, and BevelThickness counts the same frames, so the
 * two stay in step.
 */
#include "atomara/core/tile_paint.h"

namespace atomara {

using platform::TColor;

TColor StateColorAt(double temperature, double meltingPoint, double boilingPoint, const StateColors& colors)
{
    if (temperature < meltingPoint)
        return colors.solid;
    if (temperature < boilingPoint)
        return colors.liquid;
    return colors.gas;
}

bool IsCentredSymbol(int fontPointSize, int textHeightOfH, int tileHeight, int depth)
{
    // Trend tiles are always centred; at 8 points, a text height of 12 on a 20-pixel tile gives 24
    // > 18, which also centres the symbol.
    return (fontPointSize == 8 && 2 * textHeightOfH > tileHeight - 2) || depth != 0;
}

TColor LightEdge(TColor tileColor) { return tileColor == platform::clSilver ? platform::clWhite : platform::clBtnHighlight; }
TColor DarkEdge(TColor tileColor) { return tileColor == platform::clSilver ? platform::clGray : platform::clBtnShadow; }

namespace {

// A frame at inset e: left and top edges in the first colour, then right and bottom.
void AddFrame(std::vector<EdgeLine>& lines, int w, int h, int e, TColor topLeft, TColor bottomRight,
              PenStyle style = PenStyle::Solid)
{
    // Each stroke leaves out its end point, so each corner belongs to the next stroke; w = 30, h =
    // 40 and e = 1 give right = 28 and bottom = 38.
    const int right = w - 1 - e;
    const int bottom = h - 1 - e;
    lines.push_back({e, bottom, e, e, topLeft, style});
    lines.push_back({e, e, right, e, topLeft, style});
    lines.push_back({right, e, right, bottom, bottomRight, style});
    lines.push_back({right, bottom, e, bottom, bottomRight, style});
}

} // namespace

std::vector<EdgeLine> BevelLines(int w, int h, int depth, int maxDepth, bool selected, TColor tileColor)
{
    const TColor light = LightEdge(tileColor);
    const TColor dark = DarkEdge(tileColor);
    std::vector<EdgeLine> lines;
    if (depth == 0) {
        // The flat frame's last stroke runs to x = -1 so that its corner pixel (0, H-1)
        // takes the second colour.
        AddFrame(lines, w, h, 0, selected ? dark : light, selected ? light : dark);
        lines.back().x2 = -1;
        return lines;
    }
    // For example, with maxDepth 10 (half 5), depth 2 draws four sunken rings, depth 5 draws one,
    // and depth 8 draws three raised rings.
    const int half = maxDepth / 2;
    if (depth == -1) {
        AddFrame(lines, w, h, 1, dark, dark);
    } else if (depth <= half) {
        for (int e = 1; e <= half - depth + 1; ++e)
            AddFrame(lines, w, h, e, dark, light);
    } else {
        for (int e = 1; e <= depth - half; ++e)
            AddFrame(lines, w, h, e, light, dark);
    }
    AddFrame(lines, w, h, 0, platform::clBlack, platform::clBlack, selected ? PenStyle::Dotted : PenStyle::Solid);
    return lines;
}

int BevelThickness(int depth, int maxDepth)
{
    const int half = maxDepth / 2;
    if (depth == 0)
        return 1;
    if (depth == -1)
        return 2;
    // One pixel for the outline plus one per ring drawn above: depth 2 with maxDepth 10 gives 5.
    return 1 + (depth <= half ? half - depth + 1 : depth - half);
}

} // namespace atomara
