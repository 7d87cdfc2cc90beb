#pragma once
// Moving the selection with the keyboard. Right and Left walk a row and wrap within
// it; Down and Up probe the tile one row lower or higher in the same column, with a
// few rows reached through a reference tile where the column has a gap. `elementCount`
// is the table's: 109, or 118 for the complete table.
namespace atomara {

enum class ArrowKey { Left, Right, Up, Down };

int RightOf(int n, int elementCount);
int LeftOf(int n, int elementCount);

// The tile under the probe point below or above tile n, in a table of outer size
// W × H (the tiles laid out as TileRect does); n itself when the point hits no tile.
int VerticalNeighbour(int n, ArrowKey key, int tableWidth, int tableHeight, int elementCount);

int Neighbour(int n, ArrowKey key, int tableWidth, int tableHeight, int elementCount);

// Tab and Shift+Tab walk the atomic numbers and wrap between the last and 1.
int NextByTab(int n, bool shift, int elementCount);

} // namespace atomara
