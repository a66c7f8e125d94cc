// "Three Regions Small Middle Large": the digits split into Small, Middle and
// Large. For every draw its digits among the regions' digits, and how many of
// them fall into each region.
#include "tools/winning_from/tools.h"

#include "charts/drawrows.h"
#include "charts/families/regions.h"
#include "charts/standardwindow.h"

#include <iterator>

namespace corvessa::tools {
namespace {

using namespace charts;

constexpr RegionDigit kRegionDigits[] = {
    {5, "0"},  {6, "1"},  {7, "2"},  {9, "3"},  {10, "4"},
    {11, "5"}, {12, "6"}, {14, "7"}, {15, "8"}, {16, "9"},
};
constexpr RegionColumns kRegions[] = {{5, 7, "S"}, {9, 12, "M"}, {14, 16, "L"}};

constexpr int kFirstPatternCol = 18;  // 18..27
constexpr std::string_view kPatterns[] = {"003", "012", "021", "030", "102", "111", "120", "201", "210", "300"};

ToolDesign design() {
  return standardWindow({.id = titledWindow("frmxzd", "Three Regions Small Middle Large",
                                            "\\help\\Three_Regions_of_Small_Middle_Large.htm"),
                         .cols = 28,
                         .widths = {{0, 0, 1290}, {1, 16, 300}, {17, 27, 420}, {17, 17, 20}},
                         .helpPlace = kRegionHelpPlace});
}

void markRegionCounts(ResultGrid &grid, const DrawHistory &history);

void load(ToolWindowState &state, const DrawHistory &history) {
  ResultGrid &grid = startDrawRows(state);
  fillRegionDrawRows(grid, history, kRegionDigits);
  writeRegionHeaders(grid, kRegions, kFirstPatternCol, kPatterns);
  showSpareRow(grid, state.drawCount);
  markRegionDigits(grid, history, kRegionDigits, kRegions);
  markRegionCounts(grid, history);
}

// How many of the draw's digits fall into each region, as a pattern; a
// repeated digit counts once for each time it was drawn.
void markRegionCounts(ResultGrid &grid, const DrawHistory &history) {
  const PatternColumns patterns(grid, kFirstPatternCol, kPatterns);
  int r = 0;
  for (const DrawRecord &draw : history.draws) {
    ++r;
    Digits counts{};
    for (std::size_t k = 0; k < std::size(kRegions); ++k)
      for (const RegionDigit &cell : kRegionDigits)
        if (cell.col >= kRegions[k].first && cell.col <= kRegions[k].last)
          for (const int d : digitsOf(draw))
            counts[k] += d == cell.digit[0] - '0';
    patterns.mark(grid, r, counts, kRegionPatternBack);
  }
}

}  // namespace

ToolEntry frmxzd() { return {design(), load}; }

}  // namespace corvessa::tools
