#pragma once
// Marks the draws whose box number lies inside a digit group of the chart's
// description, with the miss counts and the footer between and under them.
#include "core/drawfile.h"
#include "core/resultgrid.h"

#include <span>
#include <string_view>

namespace corvessa::charts {

inline constexpr int kKeyCol = 4;            // the box key column
inline constexpr int kFirstGroupCol = 5;

// The draw rows of a chart that shows the box key: the label and H, T, U
// under their headers, and the box key in column 4.
void fillBoxKeyDrawRows(ResultGrid &grid, const DrawHistory &history);
// Fixed groups as the headers of columns firstCol, firstCol + 1, ... in list order.
void writeGroupHeaders(ResultGrid &grid, int firstCol, std::span<const std::string_view> groups);

// How the groups of columns 5, 6, ... (in list order, each of different
// digits) are marked.
struct GroupMarking {
  std::span<const std::string_view> groups;
  std::string_view mark;
  bool threeWayBox = false;           // a 3 Way Box draw inside a group is a hit too, on red
  bool redHitBecomesCurrent = false;  // and each such cell becomes the grid's current cell as it is marked
};

// On draw rows 1..N: `mark` where a 6 Way Box draw (three different digits)
// lies inside the column's group, and with `threeWayBox` where a 3 Way Box
// draw (two different digits) does; every other cell of the group columns
// the miss count, and the standard footer under the draws.
void markGroupHitsWithFooter(ResultGrid &grid, const DrawHistory &history, const GroupMarking &marking);

}  // namespace corvessa::charts
