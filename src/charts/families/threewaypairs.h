#pragma once
// The 3 Way Box pair charts ("3 Way Box Type", "3 Way Box Trend"): every
// draw with exactly two equal digits is marked in the column of the pair it
// holds, "00" to "99" in columns 8 to 17, with "-Y-" in column 7, and
// sorted into the chart's own type columns. The pair columns count the
// misses between hits in grey, and a "Max Miss" row under the draws gives
// each pair's longest run that a hit ended. A double-click copies the
// finished runs of the clicked column.
#include "charts/drawrows.h"
#include "charts/families/ownedtable.h"
#include "charts/framework/tool.h"

#include <functional>
#include <span>

namespace corvessa::charts {

// Columns 4, 5 and 6 show the sorted digits' pairs a1a2, a2a3 and a1a3.
inline constexpr int kLowPairCol = 4, kHighPairCol = 5, kEndsCol = 6;
inline constexpr int kThreeWayYesCol = 7;
inline constexpr int kFirstPairCol = 8, kLastPairCol = 17;
inline constexpr Rgb kPairTypeLilac = rgb(158, 140, 255);

// A draw with exactly two equal digits, as the type marks take it.
struct PairDraw {
  Digits digits;  // H, T, U
  int pairDigit;  // the digit it holds twice
  int low, high;  // its smallest and largest digit
};
// A type column and its header, which is also the text of its marks.
struct TypeHeader {
  int col;
  const char *header;
};
// A type mark on the draw's row: the cell of column `col` becomes current
// and gets its column's header text on `back`.
using MarkType = std::function<void(int col, Rgb back)>;
// The type marks of a chart for one such draw.
using PairTypeMarks = void (*)(const PairDraw &draw, const MarkType &markType);

// A member of the pair chart family: what its window and load have of their
// own. Both share the window (caption = title, no help page, the hidden
// Command1 (rows N + 5), "Exit", the legends one under another below the
// grid, the double-click that copies miss runs) and the load: rows,
// draw rows in the label form, headers, pair and type marks, grey miss
// counts, the "Max Miss" row, the newest draw in view.
struct ThreeWayPairChartForm {
  ToolIdentity id;  // the title is the caption: titledWindow
  int cols;
  OwnedTable<const char *> legends;
  LabelForm labelForm;
  OwnedTable<ColumnWidths> widths;
  OwnedTable<TypeHeader> typeHeaders;
  PairTypeMarks markTypes;
};
ToolEntry threeWayPairChartTool(const ThreeWayPairChartForm &form);

// Rows 1..N: the label in the form, H, T and U in draw order, and the
// sorted digits' pairs in columns 4 to 6.
void fillThreeWayPairRows(ResultGrid &grid, const DrawHistory &history, LabelForm form);

// "H", "T", "U", the digit written twice over each pair column, and the type headers.
void writeThreeWayPairHeaders(ResultGrid &grid, std::span<const TypeHeader> typeHeaders);

// On draw rows 1..N: a draw with exactly two equal digits gets the header's
// text on red in the column of its pair, "-Y-" in column 7, then the chart's
// type marks; a triple or a draw of three different digits gets nothing. The
// pair columns' miss counts are in grey, and row N + 4 (of N + 5) holds "Max
// Miss" and, for each pair column in grey, the longest miss run that a hit
// ended; the run still open at the newest draw does not count, and a column
// never hit shows 0. The window keeps the rows of the red marks, for the
// double-click.
void markThreeWayPairsWithMaxMiss(ToolWindowState &state, const DrawHistory &history,
                                  const ThreeWayPairChartForm &form);

// The double-click: the length of every miss run of column `col` that a red
// mark ended, oldest first, each followed by CR LF, replaces what the
// clipboard held; a red mark of a type column, which has no counts, ends an
// empty line. A column without such a run empties the clipboard.
void copyMissRunsToClipboard(ToolWindowState &state, int row, int col);

}  // namespace corvessa::charts
