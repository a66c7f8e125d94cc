#pragma once
// What the recommended-digit charts share: the digits taken from the text of
// a formula's value, the marking of the recommended digits that a draw holds,
// and the windows' design. A recommendation made from draw r stands in row
// r + 1, beside the draw it was made for, so the spare row N + 1 holds the
// one for the coming draw.
#include "charts/drawrows.h"
#include "charts/framework/tool.h"
#include "core/resultgrid.h"

#include <functional>
#include <string>
#include <string_view>

namespace corvessa::charts {

// `text` with every occurrence of the non-empty `pattern` taken out, again
// and again, so that the text closing up around a removed occurrence can make
// a new one, which goes too ("aabb" without "ab" is ""). An empty pattern
// takes nothing out.
std::string removeSubstring(std::string_view text, std::string_view pattern);

// The first n distinct digits of the number text of `value` (>= 0), in the
// order the text first shows them, as 1 to n characters. A value below 1
// counts with a "0" in front: 0.15625 gives "015" for n = 3, 0 gives "0".
std::string firstDistinctDigits(double value, int n);

inline constexpr std::string_view kRecommendHitMark = "-Y-";

// The columns of one group of recommended digits (two or three) and its mark column.
struct RecommendedDigitGroup {
  int firstCol, lastCol, markCol;
};

// The group's digits recommended for draw row r (firstRow on), in column
// order; a group of two columns takes the first two.
using RecommendedOf = std::function<Digits(int row)>;

// How a group's recommended digits that a draw holds are marked.
struct RecommendedMarks {
  int firstRow;            // the first draw row marked, 2 or more
  Rgb hit;
  int firstDoubleRow = 0;  // where double hits are marked from; 0: never
  Rgb doubleHit = 0;
};

// On draw rows firstRow..N: every recommended cell whose digit the draw
// holds gets the back colour `hit` and becomes the current cell, position
// after position of the draw, and the group's mark cell gets "-Y-". Then,
// from firstDoubleRow on, the cell of the group's last digit becomes current
// and, where two or more of its cells hold drawn digits, the mark cell gets
// the back colour `doubleHit` and becomes current.
void markRecommendedDigits(ResultGrid &grid, const DrawHistory &history, RecommendedDigitGroup group,
                           const RecommendedMarks &marks, const RecommendedOf &recommended);

// The two one-digit windows share their grid: the label, H, T, U, a narrow
// gap, "1 digit" (the digit recommended for the draw) and "Y/N".
inline constexpr int kOneDigitCol = 5, kOneDigitMarkCol = 6;
// Their standard window, with the widths of those columns; the title is the caption.
ToolDesign oneDigitDesign(const char *windowName, const char *caption);
// Their headers.
void writeOneDigitHeaders(ResultGrid &grid);
// The start of both loads: the headers, the draw rows and the spare row
// under them, that row's first digit cell current and the grid scrolled to it.
void loadOneDigitRows(ToolWindowState &state, const DrawHistory &history);
// A one-digit tool: its window, and a load that starts as above and then
// runs the tool's own two routines on the history: the one that writes the
// recommended digits, then the one that marks them.
using OneDigitStep = void (*)(ResultGrid &grid, const DrawHistory &history);
ToolEntry oneDigitTool(const char *windowName, const char *caption, OneDigitStep recommend, OneDigitStep mark);

}  // namespace corvessa::charts
