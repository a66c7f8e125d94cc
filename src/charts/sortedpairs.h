#pragma once
// The pairs of a draw's digits sorted ascending, each written smaller digit
// first: d1d2, d1d3 and d2d3. The draw 7 3 0 gives "03", "07" and "37"; the
// draw 3 7 3 gives "33", "37" and "37". The pair charts write them beside the
// draw and mark the header columns they equal.
#include "core/drawfile.h"
#include "core/resultgrid.h"

#include <array>
#include <span>
#include <string_view>

namespace corvessa::charts {

// The three pairs of a draw as numbers 10 * smaller + larger, in column order.
std::array<int, 3> sortedPairCodes(const DrawRecord &draw);

// The pair's text: 37 gives "37", 5 gives "05".
ResultGrid::TextId internPair(ResultGrid &grid, int code);

// Rows 1..N: the draw's three sorted pairs in columns firstCol..firstCol + 2.
// Size the grid first.
void fillSortedPairs(ResultGrid &grid, const DrawHistory &history, int firstCol);

// A pair written smaller digit first ("05") as its number 10 * smaller + larger.
int pairCode(std::string_view pair);

// For draw rows 1..N, each of the draw's sorted pairs in turn and each
// column from firstCol on, whose pair `columnPairs` gives in column order:
// where the draw's pair is the column's, the cell gets the pair on `mark`
// and becomes the current cell. A pair that a draw holds twice marks the
// same cell twice.
void markPairsInTheirColumns(ResultGrid &grid, const DrawHistory &history, int firstCol,
                             std::span<const int> columnPairs, Rgb mark);

}  // namespace corvessa::charts
