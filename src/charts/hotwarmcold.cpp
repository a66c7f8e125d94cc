/*
 * Ranks the ten digits for each row by their counts over the seven draws above it, colouring each
 * count and listing the digits hottest first.
 */
#include "charts/hotwarmcold.h"
#include "charts/drawrows.h"
#include "charts/palette.h"

#include <array>

namespace corvessa::charts {

namespace {

Rgb countColor(int count) {
  if (count > 2)
    return kRed;
  return count == 2 ? kCountExactly2 : kCountBelow2;
}

}  // namespace

void rankDigitsHotWarmCold(ResultGrid &grid, const DrawHistory &history, const OnRanking &onRanking) {
  // Target rows run from 8 to N + 1, so fewer than seven draws leave nothing to rank.
  const int lastTarget = int(history.draws.size()) + 1;
  if (lastTarget <= kRankedDraws || grid.cols() <= kRankDigitCol + 2)
    return;

  ResultGrid::TextId digitIds[10];
  for (int d = 0; d < 10; ++d)
    digitIds[d] = grid.internNumber(d);

  // The seven draws above the target slide down one draw at a time.
  std::array<int, 10> counts{};
  auto addDraw = [&](int row, int step) {
    for (const int d : digitsOf(history.draws[std::size_t(row - 1)]))
      counts[std::size_t(d)] += step;
  };
  for (int row = 1; row <= kRankedDraws; ++row)
    addDraw(row, +1);

  // Row 8 uses the starting window of rows 1..7. Each later target adds the row just above it and
  // drops the row seven above that; target 9, for example, counts rows 2..8.
  for (int target = kRankedDraws + 1; target <= lastTarget; ++target) {
    if (target > kRankedDraws + 1) {
      addDraw(target - 1, +1);
      addDraw(target - 1 - kRankedDraws, -1);
    }
    for (int d = 0; d < 10; ++d) {
      grid.setNumber(target, kFirstCountCol + d, counts[std::size_t(d)]);
      grid.setBackColor(target, kFirstCountCol + d, countColor(counts[std::size_t(d)]));
    }
    // Stable insertion by descending count keeps equal counts in digit order.
    DigitRanking order{};
    for (int d = 0; d < 10; ++d) {
      int at = d;
      // The strict < leaves an earlier digit ahead on ties: if digits 2 and 5 both count 3, then 2
      // ranks first.
      while (at > 0 && counts[std::size_t(order[std::size_t(at - 1)])] < counts[std::size_t(d)]) {
        order[std::size_t(at)] = order[std::size_t(at - 1)];
        --at;
      }
      order[std::size_t(at)] = d;
    }
    for (int rank = 0; rank < 10; ++rank)
      grid.setTextId(target, kFirstHotCol + rank, digitIds[order[std::size_t(rank)]]);
    if (onRanking)
      onRanking(target, order);
  }
}

}  // namespace corvessa::charts
