#pragma once
// Reading the draw history into a tool's grid: one row per draw under the
// header row, the blank spare row under the last draw.
#include "charts/digitclasses.h"
#include "core/drawfile.h"
#include "core/resultgrid.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace corvessa::charts {

using Digits = std::array<int, 3>;

// A draw as the charts take it from the history they read: its H, T and U,
// its number 0 to 999, and the set of its digits.
inline Digits digitsOf(const DrawRecord &draw) { return {draw.h, draw.t, draw.u}; }
inline int drawNumber(const DrawRecord &draw) { return draw.h * 100 + draw.t * 10 + draw.u; }
inline DigitSet digitSetOf(const Digits &digits) { return 1u << digits[0] | 1u << digits[1] | 1u << digits[2]; }
// The sum H + T + U and the width, the largest digit less the smallest.
inline int digitSum(const Digits &digits) { return digits[0] + digits[1] + digits[2]; }
inline int digitWidth(const Digits &digits) {
  const auto [low, high] = std::minmax({digits[0], digits[1], digits[2]});
  return high - low;
}

// The columns each draw row hits, where a draw's columns depend on its
// number alone: found once for each number the history holds (1000 at most),
// in the order `find` gives them. `find` appends the columns of one number
// to the vector it is given, and leaves what the vector held before.
class ColumnsByNumber {
 public:
  using Finder = std::function<void(const Digits &digits, std::vector<int> &columns)>;
  ColumnsByNumber(const DrawHistory &history, const Finder &find);
  // The columns of the draw in row `row`, 1..N.
  std::span<const int> operator()(int row) const {
    const auto [begin, end] = ranges_[std::size_t(drawNumber(history_.draws[std::size_t(row - 1)]))];
    return {columns_.data() + begin, end - begin};
  }

 private:
  const DrawHistory &history_;
  std::vector<int> columns_;  // number after number, as the history first holds them
  std::array<std::pair<std::uint32_t, std::uint32_t>, 1000> ranges_{};  // by number: [begin, end) of columns_
};

// The forms of a draw row's label in column 0, for the label 105 and the
// digits 1 2 3. A negative label takes "-" in the sign place.
enum class LabelForm {
  Standard,   // " 105:123": the sign place (a blank), the label, ":", the digits
  NoBlank,    // "105:123"
  LabelOnly,  // " 105"
  Ticket,     // "105|123"
  Tagged,     // " 105:123(H±T)", " 105:123(H±U)", " 105:123(T±U)": three rows a draw
};
// Rows each draw takes in the form.
inline int rowsPerDraw(LabelForm form) { return form == LabelForm::Tagged ? 3 : 1; }

// Short form: rows = N + 2 and cells 0..k of the spare row N + 1 emptied.
void resetGridRows(ResultGrid &grid, int drawCount, int k);
// Long form: rows = N + 5 and cells 0..4 of the spare row emptied.
void resetGridRowsLong(ResultGrid &grid, int drawCount);

// The spare row's first digit cell made current and the grid scrolled to its
// last row, as a window shows a chart that it has just filled.
void showSpareRow(ResultGrid &grid, int drawCount);

// Rows 1..N (of the tagged form, rows 1..3N): the label text in column 0
// and H, T, U in columns 1..3, or in columns offset + 1 .. offset + 3.
void fillDrawRows(ResultGrid &grid, const DrawHistory &history, LabelForm form = LabelForm::Standard);
void fillDrawRowsOffset(ResultGrid &grid, const DrawHistory &history, int offset,
                        LabelForm form = LabelForm::Standard);

// The rows of a chart that keeps the draws' digits in columns offset + 1 ..
// offset + 3 apart from its own: N + 3 rows, the draws in rows 1..N.
void startOffsetDrawRows(ResultGrid &grid, int drawCount, const DrawHistory &history, int offset);

// A key routine: given the draw's digits, returns its key text. It may sort
// the digits in place, as the box key does.
using KeyRoutine = std::string (*)(Digits &digits);
// As fillDrawRows, and the key of each draw in column keyCol.
void fillDrawRowsWithBoxKey(ResultGrid &grid, const DrawHistory &history, int keyCol,
                            KeyRoutine key = nullptr /* makeBoxKey */, LabelForm form = LabelForm::Standard);

// "H", "T" and "U" over the digit columns 1..3.
void writeDigitHeaders(ResultGrid &grid);

// Three compare-exchange steps on (1, 2), (2, 3), (1, 2), without a branch:
// a long history's digits follow no pattern a branch could guess.
inline void sortDigitsAscending(Digits &d) {
  const int a = std::min(d[0], d[1]), b = std::max(d[0], d[1]);
  const int c = std::min(b, d[2]);
  d[2] = std::max(b, d[2]);
  d[0] = std::min(a, c);
  d[1] = std::max(a, c);
}
// The draw's distinct digits ascending: "5" for 5 5 5, "27" for 7 2 7, "049" for 9 0 4.
std::string makeBoxKey(Digits &digits);

}  // namespace corvessa::charts
