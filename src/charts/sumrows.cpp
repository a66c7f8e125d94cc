/*
 * Writes each draw's digit sum and width, as interned number texts, into columns that may each be
 * left out. fillSumRows combines this with the draw rows to make a sum-only chart whose current
 * cell ends on the last draw.
 */
#include "charts/sumrows.h"

#include "charts/drawrows.h"

namespace corvessa::charts {

void fillSumWidthColumns(ResultGrid &grid, const DrawHistory &history, const SumWidthColumns &columns) {
  ResultGrid::TextId numbers[28];
  // All 28 values from 0 to 27, the largest sum of three digits, are interned up front, so each
  // row only indexes the table.
  for (int v = 0; v <= 27; ++v)
    numbers[v] = grid.internNumber(v);
  // A column without a colour of its own keeps what its cells have.
  const std::uint8_t sumBack = grid.paletteIndex(columns.sumBack), widthBack = grid.paletteIndex(columns.widthBack);
  int row = 1;
  for (const DrawRecord &draw : history.draws) {
    if (columns.sumCol != kNoColumn) {
      grid.setTextId(row, columns.sumCol, numbers[digitSum(digitsOf(draw))]);
      if (sumBack != 0)
        grid.setBackColorIndex(row, columns.sumCol, sumBack);
    }
    if (columns.widthCol != kNoColumn) {
      grid.setTextId(row, columns.widthCol, numbers[digitWidth(digitsOf(draw))]);
      if (widthBack != 0)
        grid.setBackColorIndex(row, columns.widthCol, widthBack);
    }
    ++row;
  }
}

void fillSumRows(ResultGrid &grid, const DrawHistory &history) {
  fillDrawRows(grid, history);
  // Only the sum column is written: widthCol is kNoColumn, and the other fields keep the struct's
  // defaults.
  fillSumWidthColumns(grid, history, {.widthCol = kNoColumn});
  // With no draws this is skipped; otherwise the current cell would fall on row 0.
  if (!history.draws.empty())
    grid.setCurrentCell(int(history.draws.size()), 4);
}

}  // namespace corvessa::charts
