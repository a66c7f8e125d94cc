// "Sum 012 Type&Width 012 Type": every draw's sum S and width W (largest
// digit less smallest), and its type, S modulo 3 followed by W modulo 3,
// marked in one of nine type columns. A press on a cell highlights it.
#include "tools/sum_width/tools.h"

#include "charts/drawrows.h"
#include "charts/palette.h"
#include "charts/standardwindow.h"

#include <string>

namespace corvessa::tools {
namespace {

using namespace charts;

constexpr int kSumCol = 1, kWidthCol = 2, kTypeCol = 3;
constexpr int kFirstTypeCol = 5;
constexpr const char *kTypes[] = {"00", "11", "22", "01", "02", "10", "12", "20", "21"};  // columns 5..13
constexpr int kLastTypeCol = kFirstTypeCol + 8;
constexpr int kDigitOffset = 13;  // H, T, U in the nearly hidden columns 14..16
constexpr Rgb kTypeMark = rgb(176, 188, 79);

// The window keeps its design caption and shows no "Loading......"; there is
// no hidden Command1.
ToolDesign design() {
  return standardWindow({.id = {.windowName = "frmhekualu",
                                .caption = "Sum 012 Type&Width 012 Type",
                                .helpPage = "\\help\\Sum_012_Type-Width_012_Type.htm"},
                         .cols = 17,
                         .widths = {{0, 0, 1204},
                                    {kSumCol, kWidthCol, 300},
                                    {kTypeCol, kTypeCol, 860},
                                    {4, 4, 40},
                                    {kFirstTypeCol, kLastTypeCol, 300},
                                    {kDigitOffset + 1, kDigitOffset + 3, 2}},
                         .reset = SpareRowReset::None,
                         .helpBeforeExit = true,
                         .highlight = kAzure,
                         .showsLoadingCaption = false});
}

void writeHeaders(ResultGrid &grid);
void writeSumWidthType(ResultGrid &grid, const DrawHistory &history);

void load(ToolWindowState &state, const DrawHistory &history) {
  ResultGrid &grid = state.grid;
  const int n = state.drawCount;
  writeHeaders(grid);
  startOffsetDrawRows(grid, n, history, kDigitOffset);
  writeSumWidthType(grid, history);
  grid.setTopRow(grid.rows() - 1);
}

void writeHeaders(ResultGrid &grid) {
  grid.setText(0, kSumCol, "S");
  grid.setText(0, kWidthCol, "W");
  grid.setText(0, kTypeCol, "SW012Type");
  for (int i = 0; i <= kLastTypeCol - kFirstTypeCol; ++i)
    grid.setText(0, kFirstTypeCol + i, kTypes[i]);
}

// Columns 1..3: the sum, the width and the type; the type column whose
// header is the draw's type gets the type on its colour, and the current
// cell ends on the last draw's mark.
void writeSumWidthType(ResultGrid &grid, const DrawHistory &history) {
  ResultGrid::TextId typeIds[3][3];
  int typeCol[3][3] = {};
  for (int s = 0; s < 3; ++s)
    for (int w = 0; w < 3; ++w) {
      const std::string type = std::to_string(s) + std::to_string(w);
      typeIds[s][w] = grid.intern(type);
      for (int i = 0; i <= kLastTypeCol - kFirstTypeCol; ++i)
        if (kTypes[i] == type)
          typeCol[s][w] = kFirstTypeCol + i;
    }
  int r = 0;
  for (const DrawRecord &draw : history.draws) {
    ++r;
    const Digits d = digitsOf(draw);
    const int sum = digitSum(d), width = digitWidth(d);
    grid.setNumber(r, kSumCol, sum);
    grid.setNumber(r, kWidthCol, width);
    grid.setTextId(r, kTypeCol, typeIds[sum % 3][width % 3]);
    const int c = typeCol[sum % 3][width % 3];
    grid.setTextId(r, c, typeIds[sum % 3][width % 3]);
    grid.setBackColor(r, c, kTypeMark);
    grid.setCurrentCell(r, c);
  }
}

}  // namespace

ToolEntry frmhekualu() { return {design(), load}; }

}  // namespace corvessa::tools
