/*
 * Builds the group charts: the draw rows with the box key and digit headers, the fixed groups as
 * column headers, then one column per group marked on each draw whose digits all lie in that
 * group. Each group becomes a digit set once, a draw's hit columns are worked out from those sets,
 * and the shared miss tally writes the marks, miss counts and footer.
 */
#include "charts/groupmarks.h"

#include "charts/digitclasses.h"
#include "charts/drawrows.h"
#include "charts/missstats.h"
#include "charts/palette.h"

#include <vector>

namespace corvessa::charts {

void fillBoxKeyDrawRows(ResultGrid &grid, const DrawHistory &history) {
  fillDrawRowsWithBoxKey(grid, history, kKeyCol);
  writeDigitHeaders(grid);
}

void writeGroupHeaders(ResultGrid &grid, int firstCol, std::span<const std::string_view> groups) {
  for (std::size_t i = 0; i < groups.size(); ++i)
    grid.setText(0, firstCol + int(i), groups[i]);
}

void markGroupHitsWithFooter(ResultGrid &grid, const DrawHistory &history, const GroupMarking &marking) {
  const int n = int(history.draws.size());
  std::vector<DigitSet> groups;
  for (std::string_view group : marking.groups)
    groups.push_back(digitSetOf(group));
  // Inside means no drawn digit falls outside the group. For example, 1-1-3 has two different
  // digits, so it counts only with threeWayBox, and a triple never counts.
  const auto inside = [&](const Digits &digits, std::size_t group) {
    const DigitSet drawn = digitSetOf(digits);
    const int different = digitCount(drawn);
    return (drawn & ~groups[group]) == 0 && (different == 3 || (marking.threeWayBox && different == 2));
  };
  const ColumnsByNumber hits(history, [&](const Digits &digits, std::vector<int> &columns) {
    for (std::size_t i = 0; i < groups.size(); ++i)
      if (inside(digits, i))
        columns.push_back(kFirstGroupCol + int(i));
  });
  OnHit onThreeWayHit;
  if (marking.threeWayBox)
    onThreeWayHit = [&grid, &history, &marking, red = grid.paletteIndex(kRed)](int r, int c, int) {
      // Rows start at 1, so row r holds draw r - 1. Only hits with two different digits turn red.
      if (digitCount(digitSetOf(digitsOf(history.draws[std::size_t(r - 1)]))) != 2)
        return;
      if (marking.redHitBecomesCurrent)
        grid.setCurrentCell(r, c);
      grid.setBackColorIndex(r, c, red);
    };
  // Three groups, for example, give mark columns 5..7.
  const int lastCol = kFirstGroupCol + int(groups.size()) - 1;
  markHitsWithMissCountsAndFooter(
      grid, n, {.columns = {.firstCol = kFirstGroupCol, .lastCol = lastCol, .mark = marking.mark}},
      [&hits](int r) { return hits(r); }, onThreeWayHit);
}

}  // namespace corvessa::charts
