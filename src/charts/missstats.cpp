#include "charts/missstats.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace corvessa::charts {

namespace {

// The hits of mark columns and the runs of misses between them, hit by hit
// in row order: the one tally behind every miss count and every figure of
// every footer. A cell's count is the draws since its column's last hit.
class MissTally {
 public:
  explicit MissTally(std::size_t columns)
      : lastHit_(columns, 0), hitsFrom_(columns, 1), amount_(columns, 0), longestClosedRun_(columns, 0) {}

  // A hit of column i in draw row r, below its last hit.
  void hit(std::size_t i, int r) {
    ++amount_[i];
    longestClosedRun_[i] = std::max(longestClosedRun_[i], r - lastHit_[i] - 1);
    if (r > lastHit_[i] + 1)
      hitsFrom_[i] = r;
    lastHit_[i] = r;
  }

  // The row of each column's last hit; 0: none yet, as row 0 counts as a
  // hit: there is no run before the first draw.
  const std::vector<int> &lastHits() const { return lastHit_; }

  // What the footer shows after draw row n, the last.
  int amount(std::size_t i) const { return amount_[i]; }
  int currentMiss(std::size_t i, int n) const { return n - lastHit_[i]; }
  int maxMiss(std::size_t i, int n, MaxMissRule rule) const {
    return rule == MaxMissRule::LargestCount ? std::max(longestClosedRun_[i], currentMiss(i, n))
                                             : longestClosedRun_[i];
  }
  // The last row of rows 1..n that holds a count; 0: none.
  int lastCountRow(std::size_t i, int n) const { return lastHit_[i] < n ? n : hitsFrom_[i] - 1; }

 private:
  std::vector<int> lastHit_;
  std::vector<int> hitsFrom_;  // the first of the hits that run unbroken down to the last one
  std::vector<int> amount_;
  std::vector<int> longestClosedRun_;
};

// The one pass: a cell's count is the draws since its column's last hit, so
// a row's counts are read off the rows of those hits, and no cell is read
// before it is written.
MissTally writeHitsAndCounts(ResultGrid &grid, int n, const MarkColumns &marks, const RowHits &hitsOf,
                             const OnHit &onHit) {
  const int first = marks.firstCol, last = marks.lastCol;
  MissTally tally(std::size_t(std::max(last - first + 1, 0)));
  if (last < first || n < 1)
    return tally;
  (void)grid.textId(0, last);  // the columns lie in the grid
  const std::size_t columns = std::size_t(last - first + 1);
  const bool shaded = marks.shade == MissCountShade::Shaded;
  const std::uint8_t countFore = shaded ? grid.paletteIndex(kShadedMissCount) : 0;
  // The texts of the counts, each interned once as the longest run grows;
  // a count of 0 is a hit.
  std::vector<ResultGrid::TextId> countIds(1, grid.intern(marks.mark));
  std::vector<std::pair<int, int>> rowHits;  // a row's hit columns and the rows of their hits before
  int oldestHit = 0;  // the least of the last hits: a row's longest count is r - oldestHit

  for (int r = 1; r <= n; ++r) {
    rowHits.clear();
    bool oldestMoved = false;
    for (const int c : hitsOf(r)) {
      if (c < first || c > last) [[unlikely]]
        throw std::out_of_range("a hit in column " + std::to_string(c) + ", outside the mark columns");
      const std::size_t i = std::size_t(c - first);
      const int before = tally.lastHits()[i];
      if (before == r)
        continue;  // named twice
      tally.hit(i, r);
      rowHits.emplace_back(c, before);
      oldestMoved |= before == oldestHit;
    }
    if (oldestMoved)
      oldestHit = *std::min_element(tally.lastHits().begin(), tally.lastHits().end());
    while (countIds.size() <= std::size_t(r - oldestHit))
      countIds.push_back(grid.internNumber((long long)countIds.size()));
    // The loop that the time goes to: nothing in it but the count's text.
    ResultGrid::TextId *const cells = grid.rowTextIds(r).data() + first;
    const int *const lasts = tally.lastHits().data();
    const ResultGrid::TextId *const ids = countIds.data();
    for (std::size_t i = 0; i < columns; ++i)
      cells[i] = ids[r - lasts[i]];  // a count of 0 is this row's hit
    if (shaded)
      for (std::size_t i = 0; i < columns; ++i)
        if (lasts[i] != r)
          grid.setForeColorIndex(r, first + int(i), countFore);
    if (onHit)
      for (const auto &[c, before] : rowHits)
        onHit(r, c, before);
  }
  if (shaded)
    for (std::size_t i = columns; i-- > 0;)
      if (const int row = tally.lastCountRow(i, n); row > 0) {
        grid.setCurrentCell(row, first + int(i));
        break;
      }
  return tally;
}

void writeFooter(ResultGrid &grid, int n, const FooterForm &form, const MissTally &tally) {
  const int first = form.columns.firstCol, last = form.columns.lastCol;
  const int footerRows = int(form.rows.size());
  grid.setVisible(false);
  grid.setRows(n + 2 + footerRows);
  for (int i = 0; i < footerRows; ++i)
    grid.setText(n + 2 + i, 0, footerLabel(form.rows[std::size_t(i)]));
  grid.setTopRow(grid.rows() - 1);

  const std::uint8_t valueFore = !form.tinted && form.valueFore != 0 ? grid.paletteIndex(form.valueFore) : 0;
  for (int k = 0; k < footerRows; ++k) {
    const int row = n + 2 + k;
    for (int c = first; c <= last; ++c) {
      const std::size_t i = std::size_t(c - first);
      switch (form.rows[std::size_t(k)]) {
        case FooterRow::Amount:
          grid.setNumber(row, c, tally.amount(i));
          break;
        case FooterRow::MaxMiss:
          grid.setNumber(row, c, tally.maxMiss(i, n, form.maxMiss));
          break;
        case FooterRow::CurrentMiss:
          grid.setNumber(row, c, tally.currentMiss(i, n));
          break;
        case FooterRow::Average:
          if (tally.amount(i) > 0)
            grid.setNumber(row, c, n / tally.amount(i));
          else if (form.average == AverageForm::DrawCount)
            grid.setNumber(row, c, n);
          break;
        case FooterRow::Blank:
          continue;
      }
      if (valueFore != 0)
        grid.setForeColorIndex(row, c, valueFore);
    }
  }

  if (form.tinted) {
    const std::uint8_t back = grid.paletteIndex(kFooterBack), fore = grid.paletteIndex(kFooterFore);
    for (int r = n + 2; r < grid.rows(); ++r)
      for (int c = 1; c <= last; ++c) {
        grid.setBackColorIndex(r, c, back);
        grid.setForeColorIndex(r, c, fore);
      }
  }
  grid.setVisible(true);
}

}  // namespace

std::string_view footerLabel(FooterRow row) {
  switch (row) {
    case FooterRow::Amount:
      return "Amount";
    case FooterRow::MaxMiss:
      return "Max Miss";
    case FooterRow::CurrentMiss:
      return "Current Miss";
    case FooterRow::Average:
      return "Average";
    case FooterRow::Blank:
      break;
  }
  return {};
}

void markHitsWithMissCounts(ResultGrid &grid, int n, const MarkColumns &columns, const RowHits &hitsOf,
                            const OnHit &onHit) {
  writeHitsAndCounts(grid, n, columns, hitsOf, onHit);
}

void markHitsWithMissCountsAndFooter(ResultGrid &grid, int n, const FooterForm &form, const RowHits &hitsOf,
                                     const OnHit &onHit) {
  writeFooter(grid, n, form, writeHitsAndCounts(grid, n, form.columns, hitsOf, onHit));
}

}  // namespace corvessa::charts
