/*
 * Shared helpers of the region charts. PatternColumns turns each three-digit pattern into a number
 * from 0 to 999 that indexes its column and interned text, so marking a pattern is a table lookup.
 * fillRegionDrawRows writes the draw rows and then every region digit into each of them.
 * writeRegionHeaders labels the region and pattern columns. markRegionDigits colours the region
 * cells equal to a draw digit.
 */
#include "charts/families/regions.h"

#include "charts/drawrows.h"
#include "charts/groupmarks.h"
#include "charts/palette.h"

#include <utility>
#include <vector>

namespace corvessa::charts {

void markRegionCell(ResultGrid &grid, int row, int col, ResultGrid::TextId text, Rgb back) {
  grid.setCurrentCell(row, col);
  grid.setTextId(row, col, text);
  grid.setBackColor(row, col, back);
}

PatternColumns::PatternColumns(ResultGrid &grid, int firstCol, std::span<const std::string_view> patterns) {
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const std::string_view pattern = patterns[i];
    // Only the first three characters are read, each as a digit: "012" gives 0*100 + 1*10 + 2 =
    // 12.
    const std::size_t number = std::size_t((pattern[0] - '0') * 100 + (pattern[1] - '0') * 10 + (pattern[2] - '0'));
    cols_[number] = firstCol + int(i);
    ids_[number] = grid.intern(pattern);
  }
}

void PatternColumns::mark(ResultGrid &grid, int row, const Digits &pattern, Rgb back) const {
  const std::size_t number = std::size_t(pattern[0] * 100 + pattern[1] * 10 + pattern[2]);
  // cols_ starts all zero, so 0 means no column: digits spelling an unlisted pattern leave the row
  // untouched.
  if (cols_[number] != 0)
    markRegionCell(grid, row, cols_[number], ids_[number], back);
}

void fillRegionDrawRows(ResultGrid &grid, const DrawHistory &history, std::span<const RegionDigit> cells) {
  fillDrawRows(grid, history);
  const int drawCount = int(history.draws.size());
  // Each region digit is interned once, before the rows, and its id is reused on every row.
  std::vector<ResultGrid::TextId> digits;
  for (const RegionDigit &cell : cells)
    digits.push_back(grid.intern(std::string_view(cell.digit)));
  // Row by row: a row's cells lie side by side, and a long grid is walked once.
  for (int r = 1; r <= drawCount; ++r) {
    const std::span<ResultGrid::TextId> row = grid.rowTextIds(r);
    for (std::size_t i = 0; i < cells.size(); ++i)
      row[std::size_t(cells[i].col)] = digits[i];
  }
}

void writeRegionHeaders(ResultGrid &grid, std::span<const RegionColumns> regions, int firstPatternCol,
                        std::span<const std::string_view> patterns) {
  writeDigitHeaders(grid);
  for (const RegionColumns &region : regions)
    for (int c = region.first; c <= region.last; ++c)
      grid.setText(0, c, region.header);
  writeGroupHeaders(grid, firstPatternCol, patterns);
}

void markRegionDigits(ResultGrid &grid, const DrawHistory &history, std::span<const RegionDigit> cells,
                      std::span<const RegionColumns> regions) {
  std::vector<int> digitOfCol;  // -1: no region digit
  for (const RegionDigit &cell : cells) {
    if (std::size_t(cell.col) >= digitOfCol.size())
      digitOfCol.resize(std::size_t(cell.col) + 1, -1);
    // Only the digit's first character is read; a later cell for the same column replaces an
    // earlier one.
    digitOfCol[std::size_t(cell.col)] = cell.digit[0] - '0';
  }
  // Columns past the table give -1, which equals no draw digit.
  const auto digitOf = [&](int col) {
    return std::size_t(col) < digitOfCol.size() ? digitOfCol[std::size_t(col)] : -1;
  };
  int r = 0;
  for (const DrawRecord &draw : history.draws) {
    ++r;
    // The draw's digits are tried in order, so the current cell ends on the last match of the last
    // digit that has one.
    for (const int d : digitsOf(draw))
      for (const RegionColumns &region : regions)
        for (int c = region.first; c <= region.last; ++c)
          if (digitOf(c) == d) {
            grid.setCurrentCell(r, c);
            grid.setBackColor(r, c, kSand);
          }
  }
}

}  // namespace corvessa::charts
