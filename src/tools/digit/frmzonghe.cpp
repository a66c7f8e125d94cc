// "Recommend 1 digit[1]": for every draw one digit recommended for it by the
// formula (4·H + 9·T + 9·U + 3) mod 10 on the draw before it, and "-Y-" on
// red where the draw holds that digit, "-N-" where it does not (the first
// draw, which has no recommendation, included). The row under the newest
// draw holds the digit for the coming draw.
#include "tools/digit/tools.h"

#include "charts/drawrows.h"
#include "charts/palette.h"
#include "charts/recommendeddigits.h"

#include <algorithm>
#include <string>

namespace corvessa::tools {
namespace {

using namespace charts;

// The digit recommended after a draw.
int formulaDigit(const DrawRecord &draw) { return (4 * draw.h + 9 * draw.t + 9 * draw.u + 3) % 10; }

// The digit goes into the next row, the one under the newest draw included.
void recommendFormulaDigit(ResultGrid &grid, const DrawHistory &history) {
  int row = 1;
  for (const DrawRecord &draw : history.draws)
    grid.setNumber(++row, kOneDigitCol, formulaDigit(draw));
}

// Beside every draw "-Y-" on red where it holds the digit recommended for
// it, "-N-" where it does not or where none was.
void markYesNoColumn(ResultGrid &grid, const DrawHistory &history) {
  const ResultGrid::TextId yes = grid.intern(kRecommendHitMark), no = grid.intern(std::string_view("-N-"));
  int row = 0;
  const DrawRecord *before = nullptr;
  for (const DrawRecord &draw : history.draws) {
    ++row;
    const Digits digits = digitsOf(draw);
    if (before && std::count(digits.begin(), digits.end(), formulaDigit(*before)) > 0) {
      grid.setTextId(row, kOneDigitMarkCol, yes);
      grid.setBackColor(row, kOneDigitMarkCol, kRed);
    } else {
      grid.setTextId(row, kOneDigitMarkCol, no);
    }
    before = &draw;
  }
}

}  // namespace

ToolEntry frmzonghe() {
  return oneDigitTool("frmzonghe", "Recommend 1 digit[1]", recommendFormulaDigit, markYesNoColumn);
}

}  // namespace corvessa::tools
