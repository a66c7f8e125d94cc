// "Recommend 1 digit[2]": for every draw one digit recommended for it by a
// fixed table on the hundreds digit H of the draw before it, and "-Y-" on red
// where the draw holds that digit. The row under the newest draw holds the
// digit for the coming draw.
#include "tools/digit/tools.h"

#include "charts/drawrows.h"
#include "charts/palette.h"
#include "charts/recommendeddigits.h"

namespace corvessa::tools {
namespace {

using namespace charts;

// The digit recommended after a draw, by the draw's H. 3 and 5 never come; 4 and 6 come twice.
constexpr int kDigitByHundreds[10] = {0, 8, 6, 4, 7, 9, 1, 2, 4, 6};

void recommendDigitByTable(ResultGrid &grid, const DrawHistory &history) {
  int row = 1;
  for (const DrawRecord &draw : history.draws)
    grid.setNumber(++row, kOneDigitCol, kDigitByHundreds[draw.h]);
}

// Each hit becomes the current cell, so the last one ends current.
void markRecommendedDigitHit(ResultGrid &grid, const DrawHistory &history) {
  const ResultGrid::TextId mark = grid.intern(kRecommendHitMark);
  for (std::size_t i = 1; i < history.draws.size(); ++i) {
    const int recommended = kDigitByHundreds[history.draws[i - 1].h];
    const int row = int(i) + 1;
    for (const int d : digitsOf(history.draws[i]))
      if (d == recommended) {
        grid.setCurrentCell(row, kOneDigitMarkCol);
        grid.setBackColor(row, kOneDigitMarkCol, kRed);
        grid.setTextId(row, kOneDigitMarkCol, mark);
      }
  }
}

}  // namespace

ToolEntry frmtongsha1ma() {
  return oneDigitTool("frmtongsha1ma", "Recommend 1 digit[2]", recommendDigitByTable, markRecommendedDigitHit);
}

}  // namespace corvessa::tools
