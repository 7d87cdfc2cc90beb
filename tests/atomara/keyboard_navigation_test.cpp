/*
 * Tests the keyboard moves over the periodic table as plain functions of an element number.
 * Neighbour handles the arrow keys and takes the table's pixel size and element count, NextByTab
 * handles Tab and stepping backwards, and RightOf and LeftOf give the moves along a row. Each case
 * is checked with both kClassicElementCount and kCompleteElementCount, or at two table sizes, so
 * the results are shown to follow the layout and not the pixels.
 */
#include "atomara/core/keyboard_navigation.h"

#include "atomara/core/element_data.h"

#include <gtest/gtest.h>

using namespace atomara;

TEST(KeyboardNavigation, ArrowsFollowTheRowsAndColumns)
{
    // Row ends wrap within their row: 2 Right is 1 and 10 Right is 3. The row from 57 to 71 wraps
    // on itself, and 56 Right skips to 72. Up and Down wrap through a column, so 1 Up is 87.
    struct Case { int from; ArrowKey key; int to; };
    const Case cases[] = {
        {2, ArrowKey::Right, 1},    {1, ArrowKey::Left, 2},     {26, ArrowKey::Right, 27},
        {57, ArrowKey::Left, 71},   {71, ArrowKey::Right, 57},  {56, ArrowKey::Right, 72},
        {72, ArrowKey::Left, 56},   {88, ArrowKey::Right, 104}, {109, ArrowKey::Right, 87},
        {87, ArrowKey::Left, 109},  {103, ArrowKey::Right, 89}, {10, ArrowKey::Right, 3},
        {103, ArrowKey::Down, 2},   {21, ArrowKey::Up, 39},     {72, ArrowKey::Down, 104},
        {78, ArrowKey::Down, 63},   {26, ArrowKey::Down, 44},   {44, ArrowKey::Up, 26},
        {1, ArrowKey::Up, 87},      {87, ArrowKey::Down, 1},    {88, ArrowKey::Down, 4},
        {4, ArrowKey::Up, 88},      {39, ArrowKey::Down, 21},   {25, ArrowKey::Up, 92},
        {89, ArrowKey::Down, 22},   {98, ArrowKey::Down, 5},    {6, ArrowKey::Up, 99},
        {63, ArrowKey::Up, 78},     {2, ArrowKey::Up, 103},     {104, ArrowKey::Down, 57},
        {57, ArrowKey::Down, 89},   {89, ArrowKey::Up, 57},     {3, ArrowKey::Down, 11},
    };
    // The designed table and a large one: the probes hit the same tiles.
    for (const auto& [width, height] : {std::pair{332, 236}, std::pair{908, 635}})
        for (const auto& c : cases)
            EXPECT_EQ(Neighbour(c.from, c.key, width, height, kClassicElementCount), c.to)
                << c.from << " key " << static_cast<int>(c.key) << " in " << width << "x" << height;
}

// Period 7 runs on to oganesson, and columns 9 to 17 no longer jump over it.
TEST(KeyboardNavigation, TheCompleteTableWalksAcrossElements110To118)
{
    // With all 118 elements, 109 Right reaches 110 and 118 Right wraps to 87. Elements 110 to 118
    // also link up and down to the tiles of their columns.
    struct Case { int from; ArrowKey key; int to; };
    const Case cases[] = {
        {109, ArrowKey::Right, 110}, {110, ArrowKey::Left, 109}, {118, ArrowKey::Right, 87},
        {87, ArrowKey::Left, 118},   {78, ArrowKey::Down, 110},  {86, ArrowKey::Down, 118},
        {110, ArrowKey::Up, 78},     {118, ArrowKey::Up, 86},    {63, ArrowKey::Up, 110},
        {71, ArrowKey::Up, 118},     {110, ArrowKey::Down, 63},  {118, ArrowKey::Down, 71},
        {104, ArrowKey::Down, 57},   {2, ArrowKey::Up, 103},     {88, ArrowKey::Right, 104},
    };
    for (const auto& [width, height] : {std::pair{332, 236}, std::pair{908, 635}})
        for (const auto& c : cases)
            EXPECT_EQ(Neighbour(c.from, c.key, width, height, kCompleteElementCount), c.to)
                << c.from << " key " << static_cast<int>(c.key) << " in " << width << "x" << height;
}

TEST(KeyboardNavigation, TabWrapsBetweenTheEnds)
{
    // Tab walks by element number and wraps: 109 goes to 1 with the classic count, and 118 goes to
    // 1 with the complete count. Passing true steps backwards.
    EXPECT_EQ(NextByTab(109, false, kClassicElementCount), 1);
    EXPECT_EQ(NextByTab(1, true, kClassicElementCount), 109);
    EXPECT_EQ(NextByTab(26, false, kClassicElementCount), 27);
    EXPECT_EQ(NextByTab(26, true, kClassicElementCount), 25);
    EXPECT_EQ(NextByTab(109, false, kCompleteElementCount), 110);
    EXPECT_EQ(NextByTab(118, false, kCompleteElementCount), 1);
    EXPECT_EQ(NextByTab(1, true, kCompleteElementCount), 118);
}

TEST(KeyboardNavigation, RightAndLeftAreInverses)
{
    // For every element under both counts, LeftOf undoes RightOf, so the row wraps agree in both
    // directions.
    for (const int count : {kClassicElementCount, kCompleteElementCount})
        for (int n = 1; n <= count; ++n)
            EXPECT_EQ(LeftOf(RightOf(n, count), count), n) << n << " of " << count;
}
