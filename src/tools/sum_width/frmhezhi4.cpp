// "Recommend Number Sum": every draw's sum against two fixed sets of
// recommended sums. The sum a draw equals is written on red in its column,
// and "-Y-" in the set's "Y/N" column; 13 and 15 lie in both sets.
#include "tools/sum_width/tools.h"

#include "charts/drawrows.h"
#include "charts/palette.h"
#include "charts/sumrows.h"
#include "charts/standardwindow.h"

#include <span>
#include <string_view>

namespace corvessa::tools {
namespace {

using namespace charts;

// A set of fixed sums: its columns from `first` on, one sum each, and its "Y/N" column.
struct SumSet {
  int first;
  std::span<const int> sums;
  int yesCol;
};
constexpr int kSevenSums[] = {8, 10, 11, 13, 15, 16, 18};
constexpr int kFourSums[] = {12, 13, 14, 15};
constexpr SumSet kSets[] = {{5, kSevenSums, 12}, {14, kFourSums, 18}};

constexpr int kSumCol = 4;

// "Help" is placed but never shown, and has no page.
ToolDesign design() {
  ToolDesign d{titledWindow("frmhezhi4", "Recommend Number Sum-[Following 7 fixed sums]+[Following 4 fixed sums]")};
  d.cols = 19;
  d.colWidths = {{0, 0, 1290}, {1, 18, 300}, {12, 12, 688}, {13, 13, 688}, {18, 18, 688}};
  d.controls = {gridControl(), exitButton(), helpButton(kHelpPlace, false),
                spareRowResetButton(SpareRowReset::Cells0To6)};
  d.layout = standardLayout({QStringLiteral("Command2"), QStringLiteral("Command3")});
  return d;
}

void writeHeaders(ResultGrid &grid);
void markFixedSumHits(ResultGrid &grid, const DrawHistory &history, const SumSet &set);

void load(ToolWindowState &state, const DrawHistory &history) {
  ResultGrid &grid = startDrawRows(state);
  const int n = state.drawCount;
  fillSumRows(grid, history);
  writeHeaders(grid);
  showSpareRow(grid, n);
  for (const SumSet &set : kSets)
    markFixedSumHits(grid, history, set);
}

// Column 13, between the sets, has no header.
void writeHeaders(ResultGrid &grid) {
  writeDigitHeaders(grid);
  grid.setText(0, kSumCol, "S");
  for (const SumSet &set : kSets) {
    for (std::size_t i = 0; i < set.sums.size(); ++i)
      grid.setNumber(0, set.first + int(i), set.sums[i]);
    grid.setText(0, set.yesCol, "Y/N");
  }
}

// The draw's sum against each fixed sum of the set.
void markFixedSumHits(ResultGrid &grid, const DrawHistory &history, const SumSet &set) {
  const ResultGrid::TextId yes = grid.intern(std::string_view("-Y-"));
  int r = 0;
  for (const DrawRecord &draw : history.draws) {
    ++r;
    const int sum = digitSum(digitsOf(draw));
    for (std::size_t i = 0; i < set.sums.size(); ++i)
      if (set.sums[i] == sum) {
        const int c = set.first + int(i);
        grid.setTextId(r, set.yesCol, yes);
        grid.setNumber(r, c, sum);
        grid.setBackColor(r, c, kRed);
        grid.setCurrentCell(r, c);
      }
  }
}

}  // namespace

ToolEntry frmhezhi4() { return {design(), load}; }

}  // namespace corvessa::tools
