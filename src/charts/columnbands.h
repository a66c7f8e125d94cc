#pragma once
// Columns of values: two bands tinted down the draw rows, so the eye can
// follow a block of columns through a long chart, and a value shown again in
// the column that stands for it.
#include "core/resultgrid.h"

namespace corvessa::charts {

struct ColumnBand {
  int first, last;  // columns, both included
  Rgb color;
};

// On draw rows 1..N, in each row the first band's columns and then the
// second's get their band's back colour. Row 0 and the rows under the draws
// are left alone. The current cell ends on the last cell tinted (row N, the
// second band's last column); with no draws it does not move. Marks written
// afterwards cover the tint.
void shadeColumnBands(ResultGrid &grid, int drawCount, const ColumnBand &first, const ColumnBand &second);

// A value of a row, shown again in column firstCol + value of that row, on
// `back`; that cell becomes the current cell.
void markValueInItsColumn(ResultGrid &grid, int row, int value, int firstCol, Rgb back);

}  // namespace corvessa::charts
