// "Other recommend digits-[2/3 formula]": eight fixed groups of three digits.
// For every draw, " *" under a group that holds one of its digits and "$"
// under one that holds two or three; "Y/N" says "   -Y-" when any group got "$".
#include "tools/digit/tools.h"

#include "charts/families/digitset.h"
#include "charts/drawrows.h"
#include "charts/groupmarks.h"
#include "charts/standardwindow.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace corvessa::tools {
namespace {

using namespace charts;

constexpr std::string_view kGroups[] = {"126", "158", "258", "349", "379", "039", "047", "568"};
constexpr int kLastGroupCol = 12;
constexpr int kYesCol = 13;

// "Y/N" keeps the grid's default width.
ToolDesign design() {
  return standardWindow({.id = titledWindow("frmz3b2", "Other recommend digits-[2/3 formula]",
                                            "\\help\\Other_recommend_digits-23_formula.htm"),
                         .cols = kYesCol + 1,
                         .widths = joinWidths({kDigitSetDrawWidths, {{{kFirstGroupCol, kLastGroupCol, 420}}}})});
}

void markFormulaGroupHits(ResultGrid &grid, const DrawHistory &history);

void load(ToolWindowState &state, const DrawHistory &history) {
  ResultGrid &grid = startDrawRows(state);
  fillBoxKeyDrawRows(grid, history);
  writeGroupHeaders(grid, kFirstGroupCol, kGroups);
  grid.setText(0, kYesCol, "Y/N");
  showSpareRow(grid, state.drawCount);
  markFormulaGroupHits(grid, history);
}

// "Y/N" says yes where a group holds two of the draw's different digits or more.
void markFormulaGroupHits(ResultGrid &grid, const DrawHistory &history) {
  markDigitSets(grid, history, kFirstGroupCol, kGroups, DigitSetMarking::OneOrMoreDigits);
  const ResultGrid::TextId yes = grid.intern(std::string_view("   -Y-"));
  // Whether a set of drawn digits says yes, by the set, found once for each.
  std::array<bool, 1024> yesOf{};
  for (DigitSet drawn = 0; drawn < yesOf.size(); ++drawn)
    yesOf[drawn] = std::any_of(std::begin(kGroups), std::end(kGroups), [drawn](std::string_view group) {
      return digitCount(drawn & digitSetOf(group)) >= 2;
    });
  int r = 1;
  for (const DrawRecord &draw : history.draws) {
    if (yesOf[digitSetOf(digitsOf(draw))])
      grid.setTextId(r, kYesCol, yes);
    ++r;
  }
}

}  // namespace

ToolEntry frmz3b2() { return {design(), load}; }

}  // namespace corvessa::tools
