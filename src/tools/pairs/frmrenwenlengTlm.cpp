// Recommend "Pairs": for every row from the eleventh on, six pairs of the
// hot digits (ranks 1 to 4 over the seven draws before it) and six of the
// cold digits (ranks 7 to 10), and which of them the draw then held. The row
// under the newest draw holds the pairs for the coming draw.
#include "tools/pairs/tools.h"

#include "charts/drawrows.h"
#include "charts/hotwarmcold.h"
#include "charts/palette.h"
#include "charts/sortedpairs.h"
#include "charts/standardwindow.h"

#include <algorithm>
#include <array>

namespace corvessa::tools {
namespace {

using namespace charts;

constexpr int kDigitOffset = kRankDigitCol - 1;  // H, T, U in columns 34..36
constexpr int kFirstPairCol = 37;                 // the draw's sorted pairs, 37..39
constexpr int kFirstRecommendedCol = 22, kLastRecommendedCol = 33;
constexpr int kHitCol = 40;
constexpr int kFirstPairRow = 11;
constexpr int kHiddenRows = 24;  // the first rows, all but hidden

// Ranks 4 to 7 tinted in every row under the headers.
constexpr int kFirstTintCol = kFirstRankCol + 3, kLastTintCol = kFirstRankCol + 6;

// The recommended pairs in column order: two rank columns and the pair's column.
struct RecommendedPair {
  int x, y, target;
};
constexpr RecommendedPair kRecommended[] = {
    {12, 13, 22}, {12, 14, 23}, {12, 15, 24}, {13, 14, 25}, {13, 15, 26}, {14, 15, 27},  // hot: ranks 1 to 4
    {18, 19, 28}, {18, 20, 29}, {18, 21, 30}, {19, 20, 31}, {19, 21, 32}, {20, 21, 33},  // cold: ranks 7 to 10
};

// "Exit" is Command1; there is no hidden reset button and no "Help". The
// caption stays the same while the chart loads.
ToolDesign design() {
  return standardWindow({.id = {.windowName = "frmrenwenlengTlm", .caption = "Recommend \"Pairs\""},
                         .cols = 41,
                         .widths = {{0, 0, 1204},
                                    {1, kFirstPairCol + 2, 2},
                                    {11, 11, 80},
                                    {kFirstRecommendedCol, kLastRecommendedCol, 400},
                                    {kHitCol, kHitCol, 560}},
                         .reset = SpareRowReset::None,
                         .help = HelpButton::None,
                         .exitName = QStringLiteral("Command1"),
                         .showsLoadingCaption = false});
}

// The texts of the recommended pairs, each interned when first met, and of the hit.
struct PairTexts {
  ResultGrid::TextId pairs[100] = {};
  ResultGrid::TextId yes = 0;
};
void recommendPairs(ResultGrid &grid, PairTexts &texts, int row, const DigitRanking &ranking,
                    const DrawHistory &history);

void load(ToolWindowState &state, const DrawHistory &history) {
  ResultGrid &grid = state.grid;
  const int n = state.drawCount;
  for (int d = 0; d < 10; ++d)
    grid.setNumber(0, kFirstCountCol + d, d);
  startOffsetDrawRows(grid, n, history, kDigitOffset);
  fillSortedPairs(grid, history, kFirstPairCol);
  for (int r = 1; r <= grid.rows() - 1; ++r)
    for (int c = kFirstTintCol; c <= kLastTintCol; ++c)
      grid.setBackColor(r, c, kPeach);
  PairTexts texts{.yes = grid.intern(std::string_view("-Y-"))};
  rankDigitsHotWarmCold(grid, history, [&](int row, const DigitRanking &ranking) {
    recommendPairs(grid, texts, row, ranking, history);
  });
  // Only the rows that exist: a history of fewer than 22 draws has fewer.
  for (int r = 1; r <= std::min(kHiddenRows, grid.rows() - 1); ++r)
    grid.setRowHeight(r, 2);
  grid.setTopRow(grid.rows() - 1);
}

// Rows 11 to N + 1, the coming draw's row included: the pairs of the
// ranking's digits, each smaller digit first. On a draw row a recommended
// pair that the draw holds turns red, and "-Y-" on blue stands in the last
// column.
void recommendPairs(ResultGrid &grid, PairTexts &texts, int row, const DigitRanking &ranking,
                    const DrawHistory &history) {
  if (row < kFirstPairRow)
    return;
  std::array<int, 3> drawn{-1, -1, -1};
  if (row <= int(history.draws.size()))
    drawn = sortedPairCodes(history.draws[std::size_t(row - 1)]);
  for (const RecommendedPair &p : kRecommended) {
    const int x = ranking[std::size_t(p.x - kFirstRankCol)], y = ranking[std::size_t(p.y - kFirstRankCol)];
    const int code = std::min(x, y) * 10 + std::max(x, y);
    ResultGrid::TextId &pair = texts.pairs[code];
    if (pair == 0)
      pair = internPair(grid, code);
    grid.setTextId(row, p.target, pair);
    if (std::find(drawn.begin(), drawn.end(), code) != drawn.end()) {
      grid.setBackColor(row, p.target, kRed);
      grid.setBackColor(row, kHitCol, kAzure);
      grid.setTextId(row, kHitCol, texts.yes);
    }
  }
}

}  // namespace

ToolEntry frmrenwenlengTlm() { return {design(), load}; }

}  // namespace corvessa::tools
