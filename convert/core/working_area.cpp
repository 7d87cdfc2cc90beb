/*
 * Builds a unit expression from four boxes, the tab-separated text of a block of cells, and the
 * first visible row of the result list.
 */
#include "convert/core/working_area.h"

#include <algorithm>

namespace convert {

std::string UnitExpression(const std::array<std::string, 4>& boxes)
{
    std::string expression;
    if (!boxes[0].empty())
        expression += boxes[0];
    if (!boxes[1].empty())
        expression += "*" + boxes[1];
    if (!boxes[2].empty())
        expression += "/" + boxes[2];
    if (!boxes[3].empty())
        expression += "/" + boxes[3];
    return expression;
}

std::string MarkedCellsText(int r1, int c1, int r2, int c2, const std::function<std::string(int, int)>& cell)
{
    std::string text;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c)
            text += (c > c1 ? "\t" : "") + cell(r, c);
        text += '\n'; // the line end every program here reads
    }
    return text;
}

int ResultListTopRow(int rowCount, int rowsThatFit)
{
    // The number of rows shown is kept between 1 and 8. For example, 20 rows with 5 that fit give
    // a top row of 15, and 3 rows give 0.
    const int shown = std::max(1, std::min(kVisibleResultRows, rowsThatFit));
    return rowCount > shown ? rowCount - shown : 0;
}

} // namespace convert
