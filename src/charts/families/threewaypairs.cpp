#include "charts/families/threewaypairs.h"

#include "charts/missstats.h"
#include "charts/palette.h"
#include "charts/standardwindow.h"

#include <optional>
#include <string>
#include <vector>

namespace corvessa::charts {

namespace {

constexpr int kLegendLeft = 20, kLegendWidth = 9900, kLegendHeight = 255;
constexpr int kLegendBelowGrid = 120, kLegendGap = 40;

ToolDesign threeWayPairChartDesign(const ThreeWayPairChartForm &form) {
  ToolDesign d = standardWindow({.id = form.id,
                                 .cols = form.cols,
                                 .widths = {form.widths.begin(), form.widths.end()},
                                 .reset = SpareRowReset::LongGrid,
                                 .help = HelpButton::None});
  const OwnedTable<const char *> &legends = form.legends;
  // The legends sit where the resize puts them in the window's own size.
  int top = d.clientHeight - layout::Grid{}.heightLess + kLegendBelowGrid;
  QString above;
  for (std::size_t i = 0; i < legends.size(); ++i) {
    const QString name = QStringLiteral("Label%1").arg(i + 1);
    d.controls.push_back(ControlDesign{.kind = ControlKind::Label, .name = name,
                                       .caption = QString::fromUtf8(legends[i]),
                                       .place = {kLegendLeft, top, kLegendWidth, kLegendHeight}});
    if (above.isEmpty())
      d.layout.push_back(layout::LabelUnderGrid{name, kLegendBelowGrid, kLegendLeft});
    else
      d.layout.push_back(layout::LabelUnderLabel{name, above, kLegendGap, kLegendLeft});
    top += kLegendHeight + kLegendGap;
    above = name;
  }
  d.onCellDoubleClick = copyMissRunsToClipboard;
  // The runs are the column's, so its header copies them as its cells do.
  d.onHeaderDoubleClick = [](ToolWindowState &state, int col) { copyMissRunsToClipboard(state, 0, col); };
  return d;
}

}  // namespace

ToolEntry threeWayPairChartTool(const ThreeWayPairChartForm &form) {
  return {threeWayPairChartDesign(form), [form](ToolWindowState &state, const DrawHistory &history) {
            ResultGrid &grid = startDrawRows(state);
            const int n = state.drawCount;
            fillThreeWayPairRows(grid, history, form.labelForm);
            writeThreeWayPairHeaders(grid, form.typeHeaders);
            grid.setCurrentCell(n + 1, 1);
            markThreeWayPairsWithMaxMiss(state, history, form);
            grid.setTopRow(grid.rows() - 1);
          }};
}

void fillThreeWayPairRows(ResultGrid &grid, const DrawHistory &history, LabelForm form) {
  fillDrawRows(grid, history, form);
  ResultGrid::TextId pairIds[100] = {};
  const auto pairId = [&](int first, int second) {
    ResultGrid::TextId &id = pairIds[first * 10 + second];
    if (id == 0) {
      const char text[2] = {char('0' + first), char('0' + second)};
      id = grid.intern(std::string_view(text, 2));
    }
    return id;
  };
  int row = 1;
  for (const DrawRecord &draw : history.draws) {
    Digits a = digitsOf(draw);
    sortDigitsAscending(a);
    grid.setTextId(row, kLowPairCol, pairId(a[0], a[1]));
    grid.setTextId(row, kHighPairCol, pairId(a[1], a[2]));
    grid.setTextId(row, kEndsCol, pairId(a[0], a[2]));
    ++row;
  }
}

// The header of pair column kFirstPairCol + d: the digit d twice.
std::string_view pairHeader(int d) {
  static constexpr std::string_view kPairs[10] = {"00", "11", "22", "33", "44", "55", "66", "77", "88", "99"};
  return kPairs[d];
}

void writeThreeWayPairHeaders(ResultGrid &grid, std::span<const TypeHeader> typeHeaders) {
  writeDigitHeaders(grid);
  for (int c = kFirstPairCol; c <= kLastPairCol; ++c)
    grid.setText(0, c, pairHeader(c - kFirstPairCol));
  for (const TypeHeader &type : typeHeaders)
    grid.setText(0, type.col, type.header);
}

namespace {

// The rows of each column's red marks, ascending, that a double-click copies the runs of.
struct RedMarks {
  std::vector<std::vector<int>> rowsOf;  // by column
};

// The draw as its type marks take it, when it holds exactly two equal digits.
std::optional<PairDraw> pairDraw(const Digits &digits) {
  Digits sorted = digits;
  sortDigitsAscending(sorted);
  if (sorted[0] == sorted[2] || (sorted[0] != sorted[1] && sorted[1] != sorted[2]))
    return std::nullopt;
  return PairDraw{.digits = digits, .pairDigit = sorted[1], .low = sorted[0], .high = sorted[2]};
}

}  // namespace

void markThreeWayPairsWithMaxMiss(ToolWindowState &state, const DrawHistory &history,
                                  const ThreeWayPairChartForm &form) {
  ResultGrid &grid = state.grid;
  const int n = int(history.draws.size());
  RedMarks &red = state.own<RedMarks>();
  red.rowsOf.assign(std::size_t(grid.cols()), {});
  const ResultGrid::TextId yesId = grid.intern(std::string_view("-Y-"));
  // The text of each column's marks: its header.
  std::vector<ResultGrid::TextId> markIds(std::size_t(grid.cols()), 0);
  for (int d = 0; d <= 9; ++d)
    markIds[std::size_t(kFirstPairCol + d)] = grid.intern(pairHeader(d));
  for (const TypeHeader &type : form.typeHeaders)
    markIds[std::size_t(type.col)] = grid.intern(std::string_view(type.header));
  const ColumnsByNumber pairs(history, [](const Digits &digits, std::vector<int> &columns) {
    if (const std::optional<PairDraw> draw = pairDraw(digits))
      columns.push_back(kFirstPairCol + draw->pairDigit);
  });
  int row = 0;
  const MarkType markType = [&](int col, Rgb back) {
    grid.setCurrentCell(row, col);
    grid.setTextId(row, col, markIds[std::size_t(col)]);
    grid.setBackColor(row, col, back);
    if (back == kRed)
      red.rowsOf[std::size_t(col)].push_back(row);
  };
  markHitsWithMissCountsAndFooter(
      grid, n,
      {.columns = {.firstCol = kFirstPairCol, .lastCol = kLastPairCol, .shade = MissCountShade::Shaded},
       .rows = {FooterRow::Blank, FooterRow::Blank, FooterRow::MaxMiss},
       .maxMiss = MaxMissRule::LongestClosedRun,
       .tinted = false,
       .valueFore = kShadedMissCount},
      [&pairs](int r) { return pairs(r); },
      [&](int r, int col, int) {
        row = r;
        markType(col, kRed);
        grid.setTextId(r, kThreeWayYesCol, yesId);
        form.markTypes(*pairDraw(digitsOf(history.draws[std::size_t(r - 1)])), markType);
      });
  grid.setCurrentCell(n + 4, 0);
}

// A run ends where a red mark follows a cell of another colour. In a pair
// column the cell above holds the run's length, the draws since the red
// mark before; a type column has no counts, so its runs are empty lines.
// Any column may be clicked: columns without red marks give the empty text.
void copyMissRunsToClipboard(ToolWindowState &state, int /*row*/, int col) {
  const int n = state.drawCount;
  const RedMarks &red = state.own<RedMarks>();
  const bool counted = col >= kFirstPairCol && col <= kLastPairCol;
  std::string runs;
  if (std::size_t(col) < red.rowsOf.size()) {
    int before = 0;
    for (const int r : red.rowsOf[std::size_t(col)]) {
      if (r >= 2 && before != r - 1) {
        if (counted)
          runs += std::to_string(r - 1 - before);
        runs += "\r\n";
      }
      before = r;
    }
  }
  if (n >= 2)
    state.grid.setCurrentCell(n, col);
  state.setClipboardText(QString::fromStdString(runs));
}

}  // namespace corvessa::charts
