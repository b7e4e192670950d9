#pragma once

#include <array>

#include "merge/MergeScoreTable.h"
#include "merge/NearMatchShape.h"

// The fixed numbers of the chip game's rules.

inline constexpr MergeScoreTable kMergeScoreTable{
    {1000, 1000, 1000, 3000, 3000, 3000, 5000, 5000, 5000, 10000},
    {250, 250, 250, 300, 300, 300, 500, 500, 500, 1000},
};

// The near matches a new board tries, in their starting order.
inline constexpr std::array<NearMatchShape, 10> kNearMatchShapes = {{
    {-2, 0, 2, 3, 0, 4},
    {3, 0, 0, 1, 0, 4},
    {-1, 1, 1, 3, 0, 3},
    {2, 1, 0, 2, 0, 3},
    {0, 2, 0, 3, 0, 2},
    {1, 2, 0, 3, 0, 2},
    {-1, -1, 1, 3, 1, 4},
    {2, -1, 0, 2, 1, 3},
    {0, -2, 0, 3, 2, 4},
    {1, -2, 0, 3, 2, 4},
}};

// The first board of a new player, row by row from the bottom (columns 0 to 4). The rows 5 to 9
// are the first chips to fall in; the newbie guide walks through the visible rows.
using GuideLayout = std::array<std::array<int, 5>, 10>;
inline constexpr GuideLayout kGuideLayout = {{
    {1, 1, 2, 1, 4},
    {4, 4, 2, 6, 5},
    {2, 2, 5, 3, 2},
    {5, 6, 4, 2, 6},
    {3, 1, 3, 1, 1},
    {1, 1, 2, 1, 4},
    {4, 4, 1, 6, 5},
    {1, 1, 5, 3, 2},
    {5, 6, 4, 2, 6},
    {3, 1, 3, 1, 1},
}};
