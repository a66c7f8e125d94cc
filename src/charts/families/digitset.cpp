#include "charts/families/digitset.h"

#include "charts/drawrows.h"
#include "charts/groupmarks.h"
#include "charts/standardwindow.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace corvessa::charts {

int digitSetCount(int setSize) {
  int count = 1;
  for (int k = 1; k <= setSize; ++k)
    count = count * (10 - setSize + k) / k;
  return count;
}

std::vector<std::string> allDigitSets(int setSize) {
  // The set's digits ascending, the last one moving fastest, as nested loops
  // a < b < c < d would give them.
  std::array<int, 10> digits{};
  for (int i = 0; i < setSize; ++i)
    digits[std::size_t(i)] = i;
  std::vector<std::string> sets;
  for (;;) {
    std::string set;
    for (int i = 0; i < setSize; ++i)
      set.push_back(char('0' + digits[std::size_t(i)]));
    sets.push_back(std::move(set));
    // The rightmost digit that can still grow grows, and the ones after it follow it.
    int i = setSize - 1;
    while (i >= 0 && digits[std::size_t(i)] == 10 - setSize + i)
      --i;
    if (i < 0)
      return sets;
    ++digits[std::size_t(i)];
    for (int j = i + 1; j < setSize; ++j)
      digits[std::size_t(j)] = digits[std::size_t(j - 1)] + 1;
  }
}

void markDigitSets(ResultGrid &grid, const DrawHistory &history, int firstCol,
                   std::span<const std::string_view> sets, DigitSetMarking marking) {
  // The mark for each count of shared digits, the last one for that count
  // and more; 0 leaves the cell as it is.
  std::array<ResultGrid::TextId, 5> marks{};
  const ResultGrid::TextId digitsMark = grid.intern(kDigitsMark);
  switch (marking) {
    case DigitSetMarking::NoDigit:
      marks[0] = grid.intern(kNoDigitMark);
      break;
    case DigitSetMarking::TwoOrMoreDigits:
      marks = {0, 0, digitsMark, digitsMark, digitsMark};
      break;
    case DigitSetMarking::AnyDigit:
      marks = {0, digitsMark, digitsMark, digitsMark, digitsMark};
      break;
    case DigitSetMarking::OneOrMoreDigits:
      marks = {0, grid.intern(kOneDigitMark), digitsMark, digitsMark, digitsMark};
      break;
  }
  std::vector<DigitSet> digitSets;
  for (std::string_view set : sets)
    digitSets.push_back(digitSetOf(set));
  // A row's marks depend on the set of its draw's digits alone, and a
  // history holds at most 220 such sets: each is counted against the sets
  // once, at its first row, and its marks are copied into every later row of
  // that set. The marks of all sets lie side by side, so the copies stay in
  // the cache.
  std::array<std::pair<std::uint32_t, std::uint32_t>, 1024> marksOf{};  // by digit set: [begin, end) of cells
  std::array<bool, 1024> known{};
  std::vector<std::pair<int, ResultGrid::TextId>> cells;  // column and mark, set after set
  int r = 0;
  for (const DrawRecord &draw : history.draws) {
    const DigitSet drawn = digitSetOf(digitsOf(draw));
    if (!known[drawn]) {
      known[drawn] = true;
      const std::size_t begin = cells.size();
      for (std::size_t i = 0; i < digitSets.size(); ++i) {
        const int count = std::min(digitCount(drawn & digitSets[i]), int(marks.size()) - 1);
        if (marks[std::size_t(count)] != 0)
          cells.emplace_back(firstCol + int(i), marks[std::size_t(count)]);
      }
      marksOf[drawn] = {std::uint32_t(begin), std::uint32_t(cells.size())};
    }
    const std::span<ResultGrid::TextId> row = grid.rowTextIds(++r);
    for (std::uint32_t k = marksOf[drawn].first; k < marksOf[drawn].second; ++k)
      row[std::size_t(cells[k].first)] = cells[k].second;
  }
}

ToolEntry digitSetTool(const DigitSetForm &form) {
  const int lastCol = kFirstGroupCol + digitSetCount(form.setSize) - 1;
  return ToolEntry{
      standardWindow({.id = form.id,
                      .cols = lastCol + 1,
                      .widths = joinWidths({kDigitSetDrawWidths, {{{kFirstGroupCol, lastCol, form.setColWidth}}}}),
                      .fontPoints = form.fontPoints}),
      [form](ToolWindowState &state, const DrawHistory &history) {
        ResultGrid &grid = startDrawRows(state);
        fillBoxKeyDrawRows(grid, history);
        const std::vector<std::string> sets = allDigitSets(form.setSize);
        const std::vector<std::string_view> views(sets.begin(), sets.end());
        writeGroupHeaders(grid, kFirstGroupCol, views);
        showSpareRow(grid, state.drawCount);
        markDigitSets(grid, history, kFirstGroupCol, views, form.marking);
      }};
}

}  // namespace corvessa::charts
