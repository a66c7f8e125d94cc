/*
 * Derives digit strings from the text of a formula's value, and marks, row by row, the recommended
 * digits that each draw holds. It also builds the one-digit tools. Each tool's load writes the
 * headers, the draw rows and the spare row, then runs the tool's recommend step and then its mark
 * step on the same grid.
 */
#include "charts/recommendeddigits.h"

#include "charts/drawrows.h"
#include "charts/standardwindow.h"
#include "core/numbertext.h"

namespace corvessa::charts {

std::string removeSubstring(std::string_view text, std::string_view pattern) {
  std::string out(text);
  if (pattern.empty())
    return out;
  // Each search starts again from the beginning after an erase, which catches occurrences formed
  // where the text closes up: with "aabb" and "ab" the first find is at 1, leaving "ab", and the
  // next is at 0, leaving "".
  for (std::size_t at = out.find(pattern); at != std::string::npos; at = out.find(pattern))
    out.erase(at, pattern.size());
  return out;
}

std::string firstDistinctDigits(double value, int n) {
  std::string text = numberText(value);
  // The "0" is added whether or not the number text already begins with one, since repeated digits
  // are dropped below anyway.
  if (value < 1)
    text = "0" + text;
  text = removeSubstring(text, ".");
  std::string digits;
  for (char ch : text)
    if (digits.find(ch) == std::string::npos)
      digits.push_back(ch);
  // A negative n is clamped to 0 and gives "". An n larger than the number of distinct digits
  // returns them all, because substr stops at the end.
  return digits.substr(0, std::size_t(std::max(n, 0)));
}

void markRecommendedDigits(ResultGrid &grid, const DrawHistory &history, RecommendedDigitGroup group,
                           const RecommendedMarks &marks, const RecommendedOf &recommended) {
  // The mark text and the palette index are looked up once, before the row loop, and reused for
  // every cell.
  const ResultGrid::TextId mark = grid.intern(kRecommendHitMark);
  const std::uint8_t hit = grid.paletteIndex(marks.hit);
  // Grid rows count draws from 1, so row r reads draws[r - 1]. The loop stops at N, which leaves
  // the spare row unmarked.
  for (int r = std::max(marks.firstRow, 2); r <= int(history.draws.size()); ++r) {
    const Digits digits = recommended(r);
    const Digits drawn = digitsOf(history.draws[std::size_t(r - 1)]);
    // Column c holds the group's (c - firstCol)th recommended digit. Each drawn digit is compared
    // with every column, so a repeated drawn digit marks the same cells again, and the last match
    // becomes the current cell.
    for (const int d : drawn)
      for (int c = group.firstCol; c <= group.lastCol; ++c)
        if (digits[std::size_t(c - group.firstCol)] == d) {
          grid.setCurrentCell(r, c);
          grid.setBackColorIndex(r, c, hit);
          grid.setTextId(r, group.markCol, mark);
        }
    // A firstDoubleRow of 0 turns double-hit marking off entirely; otherwise rows before it skip
    // it.
    if (marks.firstDoubleRow == 0 || r < marks.firstDoubleRow)
      continue;
    const DigitSet drawnSet = digitSetOf(drawn);
    int hits = 0;
    for (int c = group.firstCol; c <= group.lastCol; ++c)
      hits += (drawnSet >> digits[std::size_t(c - group.firstCol)] & 1u) != 0;
    // The last digit cell becomes current on every such row, hit or not; a double hit then moves
    // the current cell on to the mark cell.
    grid.setCurrentCell(r, group.lastCol);
    if (hits > 1) {
      grid.setCurrentCell(r, group.markCol);
      grid.setBackColor(r, group.markCol, marks.doubleHit);
    }
  }
}

ToolDesign oneDigitDesign(const char *windowName, const char *caption) {
  return standardWindow({.id = titledWindow(windowName, caption, "\\help\\Recommend_1_digit.htm"),
                         .cols = 7,
                         .widths = {{0, 0, 1290},
                                    {1, 6, 300},
                                    {4, 4, 20},
                                    {kOneDigitCol, kOneDigitCol, 860},
                                    {kOneDigitMarkCol, kOneDigitMarkCol, 430}}});
}

void writeOneDigitHeaders(ResultGrid &grid) {
  writeDigitHeaders(grid);
  grid.setText(0, kOneDigitCol, "1 digit");
  grid.setText(0, kOneDigitMarkCol, "Y/N");
}

void loadOneDigitRows(ToolWindowState &state, const DrawHistory &history) {
  ResultGrid &grid = state.grid;
  writeOneDigitHeaders(grid);
  startDrawRows(state);
  fillDrawRows(grid, history);
  showSpareRow(grid, state.drawCount);
}

ToolEntry oneDigitTool(const char *windowName, const char *caption, OneDigitStep recommend, OneDigitStep mark) {
  // The lambda copies both function pointers, so the entry it returns keeps nothing else from this
  // call.
  return {oneDigitDesign(windowName, caption), [recommend, mark](ToolWindowState &state, const DrawHistory &history) {
            loadOneDigitRows(state, history);
            recommend(state.grid, history);
            mark(state.grid, history);
          }};
}

}  // namespace corvessa::charts
