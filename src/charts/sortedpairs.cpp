/*
 * Turns each draw's digits, sorted ascending, into three two-digit pair codes and interns their
 * texts in the grid. One routine writes the pairs beside the draws; the other marks the columns
 * whose pair a draw holds. Both cache the interned ids in 100-slot tables indexed by code, where
 * an id of 0 means the pair is not interned yet.
 */
#include "charts/sortedpairs.h"

#include "charts/drawrows.h"

#include <vector>

namespace corvessa::charts {

std::array<int, 3> sortedPairCodes(const DrawRecord &draw) {
  Digits d = digitsOf(draw);
  sortDigitsAscending(d);
  // Sorting first makes the tens digit of each code the smaller one: 7 3 0 sorts to 0 3 7, giving
  // the codes 3, 7 and 37.
  return {d[0] * 10 + d[1], d[0] * 10 + d[2], d[1] * 10 + d[2]};
}

ResultGrid::TextId internPair(ResultGrid &grid, int code) {
  // The two characters have no terminator and are viewed with an explicit length of 2; code 5
  // gives '0' and '5'.
  const char text[2] = {char('0' + code / 10), char('0' + code % 10)};
  return grid.intern(std::string_view(text, 2));
}

void fillSortedPairs(ResultGrid &grid, const DrawHistory &history, int firstCol) {
  ResultGrid::TextId pairs[100] = {};  // interned when first met
  int row = 1;
  for (const DrawRecord &draw : history.draws) {
    const std::array<int, 3> codes = sortedPairCodes(draw);
    for (int k = 0; k < 3; ++k) {
      ResultGrid::TextId &id = pairs[codes[std::size_t(k)]];
      if (id == 0)
        id = internPair(grid, codes[std::size_t(k)]);
      grid.setTextId(row, firstCol + k, id);
    }
    ++row;
  }
}

// Nothing is checked here: the view must hold at least two digit characters.
int pairCode(std::string_view pair) { return (pair[0] - '0') * 10 + (pair[1] - '0'); }

void markPairsInTheirColumns(ResultGrid &grid, const DrawHistory &history, int firstCol,
                             std::span<const int> columnPairs, Rgb mark) {
  // The columns of each pair and its text, found once per pair.
  std::vector<int> columnsOf[100];
  ResultGrid::TextId pairIds[100] = {};
  for (std::size_t i = 0; i < columnPairs.size(); ++i) {
    const int code = columnPairs[i];
    // A pair given for several columns lists all of them, and each of those columns is marked.
    columnsOf[code].push_back(firstCol + int(i));
    if (pairIds[code] == 0)
      pairIds[code] = internPair(grid, code);
  }
  int r = 0;
  for (const DrawRecord &draw : history.draws) {
    ++r;
    for (const int code : sortedPairCodes(draw))
      for (const int c : columnsOf[code]) {
        grid.setTextId(r, c, pairIds[code]);
        grid.setBackColor(r, c, mark);
        // The last cell marked for the last draw is the one left current.
        grid.setCurrentCell(r, c);
      }
  }
}

}  // namespace corvessa::charts
