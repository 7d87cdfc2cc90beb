#include "atomara/core/keyboard_navigation.h"

#include "atomara/core/element_data.h"
#include "atomara/core/table_layout.h"

#include <array>
#include <optional>
#include <utility>

namespace atomara {
namespace {

// Pairs (from, to) where Right does not simply go to n + 1; Left is the reverse map.
// Period 7 ends with the table's last element, which wraps to francium.
constexpr std::array<std::pair<int, int>, 10> kRightWraps = {{
    {2, 1}, {10, 3}, {18, 11}, {36, 19}, {54, 37}, {86, 55}, {56, 72}, {88, 104}, {71, 57}, {103, 89},
}};
constexpr int kFirstOfPeriod7 = 87;

// Where a column has a gap below or above, the probe goes to a reference tile's row
// instead. Some gaps exist only in the classic table: there period 7 ends at 109, so
// columns 9 to 17 jump between period 6 and the lanthanides.
struct ReferenceRange {
    int first;
    int last;
    int reference;
    bool classicOnly = false;
};

constexpr std::array<ReferenceRange, 7> kDownReferences = {{
    {87, 87, 1}, {88, 88, 4}, {39, 39, 21}, {78, 86, 63, true}, {89, 97, 22}, {98, 102, 5}, {103, 103, 2},
}};

constexpr std::array<ReferenceRange, 7> kUpReferences = {{
    {1, 1, 87}, {4, 4, 88}, {21, 21, 39}, {22, 30, 89}, {5, 9, 98}, {63, 71, 78, true}, {2, 2, 103},
}};

template <std::size_t N>
std::optional<int> ReferenceFor(const std::array<ReferenceRange, N>& table, int n, int elementCount)
{
    for (const auto& range : table)
        if (n >= range.first && n <= range.last && !(range.classicOnly && elementCount > kClassicElementCount))
            return range.reference;
    return std::nullopt;
}

bool Contains(const Rect& r, int x, int y)
{
    return x >= r.left && x < r.Right() && y >= r.top && y < r.Bottom();
}

} // namespace

int RightOf(int n, int elementCount)
{
    if (n == elementCount)
        return kFirstOfPeriod7;
    for (const auto& [from, to] : kRightWraps)
        if (from == n)
            return to;
    return n + 1;
}

int LeftOf(int n, int elementCount)
{
    if (n == kFirstOfPeriod7)
        return elementCount;
    for (const auto& [from, to] : kRightWraps)
        if (to == n)
            return from;
    return n - 1;
}

int VerticalNeighbour(int n, ArrowKey key, int tableWidth, int tableHeight, int elementCount)
{
    const Rect tile = TileRect(n, tableWidth, tableHeight);
    const auto reference = ReferenceFor(key == ArrowKey::Down ? kDownReferences : kUpReferences, n, elementCount);
    int y = 0;
    if (reference)
        y = TileRect(*reference, tableWidth, tableHeight).top + 2;
    else
        y = key == ArrowKey::Down ? tile.top + 2 * tile.height - 5 : tile.top - tile.height + 2;
    const int x = tile.left + 2;
    for (int candidate = 1; candidate <= elementCount; ++candidate)
        if (Contains(TileRect(candidate, tableWidth, tableHeight), x, y))
            return candidate;
    return n;
}

int Neighbour(int n, ArrowKey key, int tableWidth, int tableHeight, int elementCount)
{
    switch (key) {
    case ArrowKey::Right: return RightOf(n, elementCount);
    case ArrowKey::Left: return LeftOf(n, elementCount);
    case ArrowKey::Up:
    case ArrowKey::Down: break;
    }
    return VerticalNeighbour(n, key, tableWidth, tableHeight, elementCount);
}

int NextByTab(int n, bool shift, int elementCount)
{
    if (shift)
        return n == 1 ? elementCount : n - 1;
    return n == elementCount ? 1 : n + 1;
}

} // namespace atomara
