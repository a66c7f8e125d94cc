// "Recommend 3 digits-BC": two groups of three digits recommended for every
// draw. Group B holds the three coldest digits after the draw before it (the
// digits longest undrawn, from a hidden chart of each digit's miss counts),
// group C three digits from a fixed table on that draw's sum. A recommended
// digit that the draw holds is on red and its group's "Y/N" says "-Y-",
// shaded blue from row 11 on where two or more hit. The row under the newest
// draw holds both groups for the coming draw.
#include "tools/digit/tools.h"

#include "charts/drawrows.h"
#include "charts/missstats.h"
#include "charts/palette.h"
#include "charts/recommendeddigits.h"
#include "charts/standardwindow.h"

#include <array>
#include <utility>
#include <vector>

namespace corvessa::tools {
namespace {

using namespace charts;

// Each group's columns, the first row it can stand in, and its headers.
struct DigitGroup {
  RecommendedDigitGroup cols;
  int firstRow;
  const char *headers[4];
};
constexpr DigitGroup kGroupB{{5, 7, 8}, 11, {"B1", "B2", "B3", "Y/N"}};  // ten draws of misses first
constexpr DigitGroup kGroupC{{20, 22, 23}, 2, {"C1", "C2", "C3", "Y/N"}};
constexpr int kFirstDigitCol = 10, kLastDigitCol = 19;  // the hidden chart: column 10 + d for the digit d
constexpr int kFirstDoubleRow = 11;                     // for both groups
constexpr std::string_view kDrawn = "*";

// Group C: the digits recommended after a draw, by its sum 0 to 27.
constexpr const char *kDigitsBySum[28] = {
    "036", "456", "019", "367", "257", "457", "138", "237", "268", "245", "289", "028", "019", "167",
    "136", "125", "134", "134", "127", "012", "145", "019", "014", "059", "359", "159", "048", "478",
};

// The digits' miss-count columns only feed group B: nearly hidden.
ToolDesign design() {
  return standardWindow(
      {.id = titledWindow("frmtongsha3ma", "Recommend 3 digits-BC", "\\help\\Recommend_3_digits-BC.htm"),
       .cols = 24,
       .widths = {{0, 0, 1290},
                  {1, 23, 300},
                  {4, 4, 20},
                  {kGroupB.cols.markCol, kGroupB.cols.markCol, 430},
                  {9, 9, 150},
                  {kGroupC.cols.markCol, kGroupC.cols.markCol, 430},
                  {kFirstDigitCol, kLastDigitCol, 2}}});
}

// Group B's digits of each row, by row (none before row 11).
using ColdestDigits = std::vector<Digits>;

void markDigitMissCounts(ResultGrid &grid, const DrawHistory &history);
ColdestDigits recommendColdestDigits(ResultGrid &grid, const DrawHistory &history);
void recommendDigitsBySum(ResultGrid &grid, const DrawHistory &history);
Digits digitsBySumAfter(const DrawRecord &draw);
void writeHeaders(ResultGrid &grid);

void load(ToolWindowState &state, const DrawHistory &history) {
  ResultGrid &grid = startDrawRows(state);
  const int n = state.drawCount;
  fillDrawRows(grid, history);
  markDigitMissCounts(grid, history);
  const ColdestDigits coldest = recommendColdestDigits(grid, history);
  recommendDigitsBySum(grid, history);
  writeHeaders(grid);
  showSpareRow(grid, n);
  const RecommendedOf groupB = [&coldest](int row) { return coldest[std::size_t(row)]; };
  const RecommendedOf groupC = [&history](int row) { return digitsBySumAfter(history.draws[std::size_t(row - 2)]); };
  for (const auto &[group, recommended] : {std::pair{kGroupB, groupB}, std::pair{kGroupC, groupC}})
    markRecommendedDigits(grid, history, group.cols,
                          {.firstRow = group.firstRow, .hit = kRed, .firstDoubleRow = kFirstDoubleRow,
                           .doubleHit = kPaleBlue},
                          recommended);
}

// The hidden chart: "*" in the column of each digit a draw holds, and the
// digits' miss counts in grey.
void markDigitMissCounts(ResultGrid &grid, const DrawHistory &history) {
  const ColumnsByNumber drawn(history, [](const Digits &digits, std::vector<int> &columns) {
    const DigitSet set = digitSetOf(digits);
    for (int d = 0; d < 10; ++d)
      if (set & 1u << d)
        columns.push_back(kFirstDigitCol + d);
  });
  markHitsWithMissCounts(grid, int(history.draws.size()),
                         {.firstCol = kFirstDigitCol, .lastCol = kLastDigitCol, .mark = kDrawn,
                          .shade = MissCountShade::Shaded},
                         [&drawn](int r) { return drawn(r); });
}

// After each draw from the tenth on, the ten digits by their miss values
// (the draws since the digit's last draw, 0 for a drawn digit) ascending,
// equal values keeping the smaller digit first; the last three are B1, B2
// and B3 of the row under it.
ColdestDigits recommendColdestDigits(ResultGrid &grid, const DrawHistory &history) {
  ColdestDigits coldest(history.draws.size() + 2);
  std::array<int, 10> lastDrawn{};  // row; 0: not drawn yet
  int r = 0;
  for (const DrawRecord &draw : history.draws) {
    ++r;
    for (const int d : digitsOf(draw))
      lastDrawn[std::size_t(d)] = r;
    if (r < kGroupB.firstRow - 1)
      continue;
    std::array<std::pair<int, int>, 10> byMiss;  // (miss, digit)
    for (int d = 0; d < 10; ++d)
      byMiss[std::size_t(d)] = {r - lastDrawn[std::size_t(d)], d};
    // Exchanges of neighbours only where the later miss is strictly smaller.
    for (std::size_t i = 1; i < byMiss.size(); ++i)
      for (std::size_t j = i; j > 0 && byMiss[j].first < byMiss[j - 1].first; --j)
        std::swap(byMiss[j], byMiss[j - 1]);
    for (int k = 0; k < 3; ++k) {
      coldest[std::size_t(r + 1)][std::size_t(k)] = byMiss[std::size_t(7 + k)].second;
      grid.setNumber(r + 1, kGroupB.cols.firstCol + k, byMiss[std::size_t(7 + k)].second);
    }
  }
  return coldest;
}

Digits digitsBySumAfter(const DrawRecord &draw) {
  const char *digits = kDigitsBySum[digitSum(digitsOf(draw))];
  return {digits[0] - '0', digits[1] - '0', digits[2] - '0'};
}

void recommendDigitsBySum(ResultGrid &grid, const DrawHistory &history) {
  std::array<std::array<ResultGrid::TextId, 3>, 28> digits;
  for (int s = 0; s < 28; ++s)
    for (int k = 0; k < 3; ++k)
      digits[std::size_t(s)][std::size_t(k)] = grid.intern(std::string_view(kDigitsBySum[s] + k, 1));
  int r = 1;
  for (const DrawRecord &draw : history.draws) {
    const int sum = digitSum(digitsOf(draw));
    for (int k = 0; k < 3; ++k)
      grid.setTextId(r + 1, kGroupC.cols.firstCol + k, digits[std::size_t(sum)][std::size_t(k)]);
    ++r;
  }
}

void writeHeaders(ResultGrid &grid) {
  writeDigitHeaders(grid);
  for (const DigitGroup &group : {kGroupB, kGroupC})
    for (int k = 0; k < 4; ++k)
      grid.setText(0, group.cols.firstCol + k, group.headers[k]);
  for (int d = 0; d < 10; ++d)
    grid.setNumber(0, kFirstDigitCol + d, d);
}

}  // namespace

ToolEntry frmtongsha3ma() { return {design(), load}; }

}  // namespace corvessa::tools
