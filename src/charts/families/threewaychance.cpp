#include "charts/families/threewaychance.h"

#include "charts/palette.h"
#include "charts/standardwindow.h"
#include "charts/sumrows.h"

#include <string_view>

namespace corvessa::charts {

namespace {

constexpr int kTriggerCol = 4, kYesCol = 5;
constexpr int kRepeatCol = 7, kSecondYesCol = 8, kWidthCol = 9;  // with widthRepeats only
constexpr int kChanceWindowRows = 4, kRepeatWindowRows = 3;

// Sorted digits with exactly two equal.
bool isThreeWayBox(const Digits &d) { return (d[0] == d[1] && d[0] != d[2]) || (d[0] != d[1] && d[1] == d[2]); }

// Rows 1..N: the label alone, H, T and U, "***" on a trigger, "YES" on a
// 3 Way Box and, with widthRepeats, "  YES" again and the draw's width.
// Column 4 of the four rows after each trigger is painted, into the spare
// rows after the newest draws; with widthRepeats, column 7 of the three
// rows after two draws of equal width. The first pair compared is draws 2
// and 3: draws 1 and 2 never open a window.
void fillChanceRows(ResultGrid &grid, const DrawHistory &history, const ChanceChartForm &form) {
  fillDrawRows(grid, history, LabelForm::LabelOnly);
  const ResultGrid::TextId triggerId = grid.intern(std::string_view("***"));
  const ResultGrid::TextId yesId = grid.intern(std::string_view("YES"));
  const ResultGrid::TextId secondYesId = grid.intern(std::string_view("  YES"));
  const std::uint8_t red = grid.paletteIndex(kRed);
  int row = 1;
  int widthBefore = -1;  // of the draw before, from the second draw on
  for (const DrawRecord &draw : history.draws) {
    Digits a = digitsOf(draw);
    if (form.isTrigger(a)) {
      grid.setTextId(row, kTriggerCol, triggerId);
      for (int j = row + 1; j <= row + kChanceWindowRows; ++j)
        grid.setBackColorIndex(j, kTriggerCol, red);
    }
    sortDigitsAscending(a);
    if (isThreeWayBox(a)) {
      grid.setTextId(row, kYesCol, yesId);
      if (form.widthRepeats)
        grid.setTextId(row, kSecondYesCol, secondYesId);
    }
    if (form.widthRepeats) {
      const int width = a[2] - a[0];
      if (width == widthBefore)
        for (int j = row + 1; j <= row + kRepeatWindowRows; ++j)
          grid.setBackColorIndex(j, kRepeatCol, red);
      widthBefore = row > 1 ? width : -1;
    }
    ++row;
  }
  if (form.widthRepeats)
    fillSumWidthColumns(grid, history, {.sumCol = kNoColumn, .widthCol = kWidthCol});
}

void loadChanceChart(ToolWindowState &state, const DrawHistory &history, const ChanceChartForm &form) {
  ResultGrid &grid = startDrawRows(state);
  const int n = state.drawCount;
  fillChanceRows(grid, history, form);
  writeDigitHeaders(grid);
  grid.setText(0, kYesCol, "3 Way Box");
  if (form.widthRepeats)
    grid.setText(0, kSecondYesCol, "3 Way Box");
  grid.setCurrentCell(n + 1, 1);
  grid.setTopRow(grid.rows() - 1);
}

}  // namespace

ToolEntry chanceChartTool(const ChanceChartForm &form) {
  std::vector<ColumnWidths> widths = {{0, 0, 860}, {1, 3, 300}};
  if (form.widthRepeats)
    widths.insert(widths.end(), {{kWidthCol, kWidthCol, 40}, {6, kSecondYesCol, 5}});
  ToolDesign d = standardWindow({.id = form.id,
                                 .cols = form.widthRepeats ? 10 : 6,
                                 .widths = std::move(widths),
                                 .reset = SpareRowReset::LongGrid});
  return ToolEntry{std::move(d), [form](ToolWindowState &state, const DrawHistory &history) {
                     loadChanceChart(state, history, form);
                   }};
}

}  // namespace corvessa::charts
