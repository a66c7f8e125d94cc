// "Recommend 3 digits-A": for every draw three digits recommended for it by
// a fixed table on the units digit U of the draw before it. A recommended
// digit that the draw holds is shaded and "Y/N" says "-Y-"; "Note" says
// "Just hit" on red when the draw's distinct digits all lie among the three
// (a draw of three equal digits never). The row under the newest draw holds
// the three digits for the coming draw.
#include "tools/digit/tools.h"

#include "charts/drawrows.h"
#include "charts/palette.h"
#include "charts/recommendeddigits.h"
#include "charts/standardwindow.h"

namespace corvessa::tools {
namespace {

using namespace charts;

constexpr RecommendedDigitGroup kRecommended{5, 7, 8};
constexpr int kKeyCol = 9;  // the box key, nearly hidden
constexpr int kNoteCol = 10;

// The digits recommended after a draw, by its U, in column order: U, U + 3
// and U + 6, going round.
constexpr const char *kDigitsByUnits[10] = {"036", "147", "258", "369", "407", "518", "629", "730", "814", "925"};

ToolDesign design() {
  return standardWindow(
      {.id = titledWindow("frmdingdanshh", "Recommend 3 digits-A", "\\help\\Recommend_3_digits-A.htm"),
       .cols = 12,
       .widths = {{0, 0, 1290}, {1, 7, 300}, {8, 8, 430}, {4, 4, 20}, {kKeyCol, kKeyCol, 20}, {11, 11, 20}}});
}

// The digits recommended after a draw.
Digits recommendedAfter(const DrawRecord &draw) {
  const char *digits = kDigitsByUnits[draw.u];
  return {digits[0] - '0', digits[1] - '0', digits[2] - '0'};
}

void recommendThreeDigits(ResultGrid &grid, const DrawHistory &history);
void writeHeaders(ResultGrid &grid);
void markJustHit(ResultGrid &grid, const DrawHistory &history);

void load(ToolWindowState &state, const DrawHistory &history) {
  ResultGrid &grid = startDrawRows(state);
  const int n = state.drawCount;
  fillDrawRowsWithBoxKey(grid, history, kKeyCol);
  recommendThreeDigits(grid, history);
  writeHeaders(grid);
  showSpareRow(grid, n);
  markRecommendedDigits(grid, history, kRecommended, {.firstRow = 2, .hit = kSand}, [&history](int row) {
    return recommendedAfter(history.draws[std::size_t(row - 2)]);
  });
  markJustHit(grid, history);
}

void recommendThreeDigits(ResultGrid &grid, const DrawHistory &history) {
  ResultGrid::TextId digits[10][3];
  for (int u = 0; u < 10; ++u)
    for (int k = 0; k < 3; ++k)
      digits[u][k] = grid.intern(std::string_view(kDigitsByUnits[u] + k, 1));
  int row = 1;
  for (const DrawRecord &draw : history.draws) {
    ++row;
    for (int k = 0; k < 3; ++k)
      grid.setTextId(row, kRecommended.firstCol + k, digits[draw.u][k]);
  }
}

void writeHeaders(ResultGrid &grid) {
  writeDigitHeaders(grid);
  grid.setText(0, kRecommended.markCol, "Y/N");
  grid.setText(0, kNoteCol, "Note");
}

// The three recommended digits differ, so the count is how many of the
// draw's different digits were recommended.
void markJustHit(ResultGrid &grid, const DrawHistory &history) {
  const ResultGrid::TextId justHit = grid.intern(std::string_view("Just hit"));
  for (std::size_t i = 1; i < history.draws.size(); ++i) {
    const DigitSet drawn = digitSetOf(digitsOf(history.draws[i]));
    const int count = digitCount(drawn & digitSetOf(kDigitsByUnits[history.draws[i - 1].u]));
    if (count == 3 || (count == 2 && digitCount(drawn) == 2)) {
      const int row = int(i) + 1;
      grid.setTextId(row, kNoteCol, justHit);
      grid.setCurrentCell(row, kNoteCol);
      grid.setBackColor(row, kNoteCol, kRed);
    }
  }
}

}  // namespace

ToolEntry frmdingdanshh() { return {design(), load}; }

}  // namespace corvessa::tools
