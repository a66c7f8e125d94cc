/*
 * Tints two column bands down every draw row and writes a value again in the column standing for
 * it, moving the grid's current cell with each cell touched.
 */
#include "charts/columnbands.h"

namespace corvessa::charts {

void shadeColumnBands(ResultGrid &grid, int drawCount, const ColumnBand &first, const ColumnBand &second) {
  for (int r = 1; r <= drawCount; ++r)
    for (const ColumnBand *band : {&first, &second})
      for (int c = band->first; c <= band->last; ++c) {
        grid.setBackColor(r, c, band->color);
        grid.setCurrentCell(r, c);
      }
}

void markValueInItsColumn(ResultGrid &grid, int row, int value, int firstCol, Rgb back) {
  // With firstCol 7 and value 3 the mark lands in column 10; value 0 lands on firstCol itself.
  const int c = firstCol + value;
  grid.setCurrentCell(row, c);
  grid.setNumber(row, c, value);
  grid.setBackColor(row, c, back);
}

}  // namespace corvessa::charts
