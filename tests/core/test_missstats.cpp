// Miss counts between the hits of mark columns and the footer under the draws.
#include "charts/missstats.h"
#include "support/core/chartcells.h"
#include "support/core/qtprint.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace corvessa;
using namespace corvessa::charts;

namespace {

constexpr int kCol = 5;

// Column 5 of draw rows 1..N hit where `marks` has '*'; the grid has the
// rows for the draws and the spare row.
struct MarkColumn {
  std::string marks;
  std::vector<std::vector<int>> hits;  // by row
  explicit MarkColumn(std::string m) : marks(std::move(m)), hits(marks.size() + 1) {
    for (std::size_t r = 1; r <= marks.size(); ++r)
      if (marks[r - 1] == '*')
        hits[r] = {kCol};
  }
  int n() const { return int(marks.size()); }
  ResultGrid grid() const { return ResultGrid(n() + 2, kCol + 1); }
  RowHits hitsOf() const {
    return [this](int r) { return std::span<const int>(hits[std::size_t(r)]); };
  }
};

QStringList column(const ResultGrid &grid, int from, int to, int col = kCol) {
  QStringList cells;
  for (int r = from; r <= to; ++r)
    cells << grid.text(r, col);
  return cells;
}

struct Footer {
  QString amount, maxMiss, currentMiss, average;
  bool operator==(const Footer &) const = default;
};
void PrintTo(const Footer &f, std::ostream *os) {
  *os << "{" << f.amount.toStdString() << ", " << f.maxMiss.toStdString() << ", " << f.currentMiss.toStdString()
      << ", " << f.average.toStdString() << "}";
}
Footer footer(const ResultGrid &grid, int n, int col = kCol) {
  return {grid.text(n + 2, col), grid.text(n + 3, col), grid.text(n + 4, col), grid.text(n + 5, col)};
}

const FooterForm kStars{.columns = {.firstCol = 5, .lastCol = kCol, .mark = "*****"}};

FooterForm withRule(FooterForm form, MaxMissRule rule) {
  form.maxMiss = rule;
  return form;
}

}  // namespace

// The footer's worked cases; Max Miss runs over every draw row, so it never
// sits below Current Miss.
TEST(MissStatistics, WorkedCases) {
  struct Case {
    const char *name;
    std::string marks;
    QStringList counts;
    Footer footer;
  };
  const Case cases[] = {
      {"hits in rows 3 and 7", "..*...*...", {"1", "2", "*****", "1", "2", "3", "*****", "1", "2", "3"}, {"2", "3", "3", "5"}},
      {"single hit in row 10", ".........*", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*****"}, {"1", "9", "0", "10"}},
      {"single hit in row 2", ".*........", {"1", "*****", "1", "2", "3", "4", "5", "6", "7", "8"}, {"1", "8", "8", "10"}},
      {"hits in rows 1 and 2 of 7", "**.....", {"*****", "*****", "1", "2", "3", "4", "5"}, {"2", "5", "5", "3"}},
      {"N = 1 without a hit", ".", {"1"}, {"0", "1", "1", ""}},
      {"a column without hits", "....", {"1", "2", "3", "4"}, {"0", "4", "4", ""}},
  };
  for (const Case &c : cases) {
    const MarkColumn marks(c.marks);
    ResultGrid grid = marks.grid();
    markHitsWithMissCountsAndFooter(grid, marks.n(), kStars, marks.hitsOf());
    EXPECT_EQ(column(grid, 1, marks.n()), c.counts) << c.name;
    EXPECT_EQ(footer(grid, marks.n()), c.footer) << c.name;
  }
}

TEST(MissStatistics, FullAverageForm) {
  struct Case {
    std::string marks;
    QString average;
  };
  for (const Case &c : {Case{"....", "4"}, Case{".*.*..", "3"}, Case{"", "0"}}) {
    const MarkColumn marks(c.marks);
    ResultGrid grid = marks.grid();
    FooterForm form = kStars;
    form.average = AverageForm::DrawCount;
    markHitsWithMissCountsAndFooter(grid, marks.n(), form, marks.hitsOf());
    EXPECT_EQ(grid.text(marks.n() + 5, kCol), c.average) << c.marks;
  }
}

TEST(MissStatistics, EmptyHistoryShowsZeros) {
  ResultGrid grid(2, kCol + 1);
  grid.setText(0, kCol, "145789");  // a header the footer must not copy
  markHitsWithMissCountsAndFooter(grid, 0, kStars, [](int) -> std::span<const int> {
    ADD_FAILURE() << "no draw row to ask for";
    return {};
  });
  EXPECT_EQ(grid.rows(), 6);
  EXPECT_EQ(footer(grid, 0), (Footer{"0", "0", "0", ""}));
  EXPECT_EQ(grid.text(1, kCol), "");
}

TEST(MissStatistics, FooterRowsLabelsColoursAndScroll) {
  // Three mark columns 5..7; the footer's tint always starts at column 1.
  ResultGrid grid(5, 8);
  grid.setText(1, 4, "***");  // left of column 5: never counted
  const std::vector<int> hits[] = {{}, {6}, {7}, {}};
  markHitsWithMissCountsAndFooter(grid, 3, {.columns = {.firstCol = 5, .lastCol = 7, .mark = "***"}},
                                  [&](int r) { return std::span<const int>(hits[r]); });
  EXPECT_EQ(grid.rows(), 9);
  EXPECT_EQ(grid.topRow(), 8);
  EXPECT_TRUE(grid.isVisible());
  const QStringList labels{"", "Amount", "Max Miss", "Current Miss", "Average"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(grid.text(4 + i, 0), labels[i]);
  EXPECT_EQ(grid.text(5, 4), "");
  for (int c = 5; c <= 7; ++c)
    EXPECT_EQ(grid.text(5, c), c == 5 ? "0" : "1") << c;
  EXPECT_EQ(grid.text(7, 6), "2");  // Current Miss of column 6
  EXPECT_EQ(grid.text(7, 7), "1");

  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.cols(); ++c) {
      const bool tinted = r >= 5 && r <= 8 && c >= 1;
      EXPECT_EQ(grid.backColor(r, c), tinted ? rgb(231, 225, 239) : 0) << r << "," << c;
      EXPECT_EQ(grid.foreColor(r, c), tinted ? rgb(0, 0, 255) : 0) << r << "," << c;
    }
}

namespace {

// The form with footer rows of its own. (Given in the form's initializer in
// an array of cases, they make GCC 12's Release build warn, wrongly, that a
// vector of the array may be destroyed uninitialized.)
FooterForm withRows(FooterForm form, std::vector<FooterRow> rows) {
  form.rows = std::move(rows);
  return form;
}

}  // namespace

// The footer's forms on one column whose run is left open at the end: hits
// in rows 2 and 5 of 10, then five draws without one.
TEST(MissStatistics, FooterForms) {
  const MarkColumn marks(".*..*.....");
  const int n = marks.n();
  struct Case {
    const char *name;
    FooterForm form;
    QStringList rows;  // column 5 of rows N + 2 on, then "|", then the labels
  };
  const FooterForm closedRun = withRule(kStars, MaxMissRule::LongestClosedRun);
  FooterForm grey = closedRun;
  grey.tinted = false;
  grey.valueFore = kShadedMissCount;
  const Case cases[] = {
      {"largest count: Max Miss reaches the open run",
       kStars,
       {"2", "5", "5", "5", "|", "Amount", "Max Miss", "Current Miss", "Average"}},
      {"longest run a hit ended: the open run shows only in Current Miss",
       closedRun,
       {"2", "2", "5", "5", "|", "Amount", "Max Miss", "Current Miss", "Average"}},
      {"three rows and a blank one",
       withRows(closedRun, {FooterRow::Amount, FooterRow::MaxMiss, FooterRow::CurrentMiss, FooterRow::Blank}),
       {"2", "2", "5", "", "|", "Amount", "Max Miss", "Current Miss", ""}},
      {"one Max Miss row under two blank ones",
       withRows(grey, {FooterRow::Blank, FooterRow::Blank, FooterRow::MaxMiss}),
       {"", "", "2", "|", "", "", "Max Miss"}},
  };
  for (const Case &c : cases) {
    ResultGrid grid = marks.grid();
    markHitsWithMissCountsAndFooter(grid, n, c.form, marks.hitsOf());
    QStringList shown;
    for (int r = n + 2; r < grid.rows(); ++r)
      shown << grid.text(r, kCol);
    shown << "|";
    for (int r = n + 2; r < grid.rows(); ++r)
      shown << grid.text(r, 0);
    EXPECT_EQ(shown, c.rows) << c.name;
    EXPECT_EQ(grid.topRow(), grid.rows() - 1) << c.name;
    EXPECT_EQ(grid.backColor(n + 2, 1), c.form.tinted ? kFooterBack : 0) << c.name;
    EXPECT_EQ(grid.foreColor(grid.rows() - 1, kCol), c.form.tinted ? kFooterFore : c.form.valueFore) << c.name;
  }
}

TEST(MissStatistics, ShadedCountsAndTheirLastCellCurrent) {
  // Column 5 has no hit, column 6 a hit in the last draw, column 7 two hits in a row.
  const int n = 5;
  const std::vector<int> hits[] = {{}, {}, {7}, {7}, {}, {6}};
  const auto hitsOf = [&](int r) { return std::span<const int>(hits[r]); };
  ResultGrid grid(n + 2, 8);
  grid.setCurrentCell(0, 1);
  markHitsWithMissCounts(grid, n, {.firstCol = 5, .lastCol = 7, .mark = "*", .shade = MissCountShade::Shaded},
                         hitsOf);
  const QStringList columns[] = {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "*"}, {"1", "*", "*", "1", "2"}};
  for (int c = 5; c <= 7; ++c) {
    EXPECT_EQ(column(grid, 1, n, c), columns[c - 5]) << "column " << c;
    for (int r = 1; r <= n; ++r)
      EXPECT_EQ(grid.foreColor(r, c), grid.text(r, c) == "*" ? 0u : kShadedMissCount) << r << ", " << c;
    EXPECT_TRUE(grid.isEmpty(n + 1, c));  // the spare row stays empty
  }
  EXPECT_EQ(kShadedMissCount, rgb(188, 194, 182));
  // Column by column, the last count written is at the foot of column 7.
  EXPECT_EQ(std::make_pair(grid.currentRow(), grid.currentCol()), std::make_pair(5, 7));

  // Where the last column ends in hits, the count above them; where no cell
  // gets a count, the current cell stays.
  const std::vector<int> lastFull[] = {{}, {6}, {5, 6}};
  ResultGrid full(4, 7);
  markHitsWithMissCounts(full, 2, {.firstCol = 5, .lastCol = 6, .mark = "*", .shade = MissCountShade::Shaded},
                         [&](int r) { return std::span<const int>(lastFull[r]); });
  EXPECT_EQ(std::make_pair(full.currentRow(), full.currentCol()), std::make_pair(1, 5));
  const std::vector<int> allHit[] = {{}, {5}, {5}};
  ResultGrid hitOnly(4, 6);
  hitOnly.setCurrentCell(3, 2);
  markHitsWithMissCounts(hitOnly, 2, {.firstCol = 5, .lastCol = 5, .mark = "*", .shade = MissCountShade::Shaded},
                         [&](int r) { return std::span<const int>(allHit[r]); });
  EXPECT_EQ(std::make_pair(hitOnly.currentRow(), hitOnly.currentCol()), std::make_pair(3, 2));
}

// Hits named row by row give the counts and footer that their definitions
// give, counted here the slow way; each hit is reported with the row of its
// column's hit before, a column named twice in a row counts once.
TEST(MissStatistics, CountsAndFooterFollowTheHitsNamedByRow) {
  constexpr int kFirst = 5, kLast = 9;
  std::uint32_t seed = 11;
  const auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 16;
  };
  for (const MaxMissRule rule : {MaxMissRule::LargestCount, MaxMissRule::LongestClosedRun})
    for (int n : {0, 1, 2, 40, 300}) {
      // Column 9 is never hit, column 5 hit on the first and last draws; a
      // row may name a column twice.
      std::vector<std::vector<int>> hits(std::size_t(n) + 1);
      for (int r = 1; r <= n; ++r) {
        for (int c = 6; c < kLast; ++c)
          if (next() % 5 == 0)
            hits[std::size_t(r)].push_back(c);
        if (r == 1 || r == n || next() % 7 == 0)
          hits[std::size_t(r)].push_back(kFirst);
        if (!hits[std::size_t(r)].empty() && next() % 3 == 0)
          hits[std::size_t(r)].push_back(hits[std::size_t(r)].front());
      }
      const RowHits hitsOf = [&](int r) { return std::span<const int>(hits[std::size_t(r)]); };
      ResultGrid grid(n + 2, kLast + 2);
      grid.setText(0, kLast + 1, "beyond");
      std::vector<std::array<int, 3>> reports;
      markHitsWithMissCountsAndFooter(
          grid, n, {.columns = {.firstCol = kFirst, .lastCol = kLast, .mark = "***"}, .maxMiss = rule}, hitsOf,
          [&](int r, int c, int before) { reports.push_back({r, c, before}); });

      std::vector<std::array<int, 3>> expectedReports;
      for (int c = kFirst; c <= kLast; ++c) {
        int lastHit = 0, amount = 0, largest = 0, closed = 0;
        for (int r = 1; r <= n; ++r) {
          const std::vector<int> &row = hits[std::size_t(r)];
          if (std::find(row.begin(), row.end(), c) != row.end()) {
            ASSERT_EQ(grid.text(r, c), "***") << r << ", " << c;
            expectedReports.push_back({r, c, lastHit});
            closed = std::max(closed, r - lastHit - 1);
            lastHit = r;
            ++amount;
          } else {
            ASSERT_EQ(grid.text(r, c), QString::number(r - lastHit)) << r << ", " << c;
            largest = std::max(largest, r - lastHit);
          }
        }
        const QString average = amount > 0 ? QString::number(n / amount) : QString();
        const int maxMiss = rule == MaxMissRule::LargestCount ? largest : closed;
        EXPECT_EQ(footer(grid, n, c), (Footer{QString::number(amount), QString::number(maxMiss),
                                              QString::number(n - lastHit), average}))
            << "column " << c << " of " << n << " draws, rule " << int(rule);
      }
      EXPECT_EQ(grid.text(0, kLast + 1), "beyond");
      EXPECT_TRUE(grid.isEmpty(1 + n / 2, kLast + 1));
      std::sort(reports.begin(), reports.end());
      std::sort(expectedReports.begin(), expectedReports.end());
      EXPECT_EQ(reports, expectedReports) << n << " draws";
    }

  // A hit outside the mark columns is a mistake in the chart.
  ResultGrid grid(5, 8);
  const std::vector<int> outside{7};
  EXPECT_THROW(markHitsWithMissCounts(grid, 3, {.firstCol = 5, .lastCol = 6, .mark = "***"},
                                      [&](int) { return std::span<const int>(outside); }),
               std::out_of_range);
}

// No count stops at 16 bits: a group missed for 70,000 draws, then hit, then
// missed for 70,000 more, beside one hit 140,000 times and one never hit, in
// a group chart and in every form of the footer.
TEST(MissStatistics, RunsAndAmountsPast65536) {
  constexpr int kRun = 70'000, kN = 2 * kRun + 1;
  DrawHistory history;
  history.draws.assign(std::size_t(kN), DrawRecord{.label = 1, .h = 7, .t = 8, .u = 9});
  history.draws[kRun] = DrawRecord{.label = 1, .h = 0, .t = 1, .u = 2};
  const QString run = QString::number(kRun), n = QString::number(kN);

  // "6 Way Box winning number from these "6 digits"": "012346" (column 5)
  // holds only the draw 012, "013789" (column 8) every other, "045678"
  // (column 10) none.
  const ResultGrid chart = computeChart(test::registeredTool("frmzuxuan6"), history);
  ASSERT_EQ(chart.rows(), kN + 6);
  EXPECT_EQ(chart.text(kRun, 5), run);
  EXPECT_EQ(chart.text(kN, 5), run);
  EXPECT_EQ(chart.text(kN, 10), n);
  EXPECT_EQ(footer(chart, kN, 5), (Footer{"1", run, run, n}));
  EXPECT_EQ(footer(chart, kN, 8), (Footer{QString::number(2 * kRun), "1", "0", "1"}));
  EXPECT_EQ(footer(chart, kN, 10), (Footer{"0", n, n, ""}));

  // The same hits through each form: column 5 hit only in the middle,
  // column 6 everywhere else, column 7 never.
  const std::vector<int> middle{5}, elsewhere{6};
  const RowHits hitsOf = [&](int r) { return std::span<const int>(r == kRun + 1 ? middle : elsewhere); };
  for (const MaxMissRule rule : {MaxMissRule::LargestCount, MaxMissRule::LongestClosedRun})
    for (const AverageForm average : {AverageForm::EmptyWhenNoHit, AverageForm::DrawCount})
      for (const MissCountShade shade : {MissCountShade::Plain, MissCountShade::Shaded}) {
        SCOPED_TRACE(testing::Message() << "rule " << int(rule) << ", average " << int(average) << ", shade "
                                        << int(shade));
        ResultGrid grid(kN + 2, 8);
        markHitsWithMissCountsAndFooter(grid, kN,
                                        {.columns = {.firstCol = 5, .lastCol = 7, .mark = "*", .shade = shade},
                                         .maxMiss = rule,
                                         .average = average},
                                        hitsOf);
        const bool largest = rule == MaxMissRule::LargestCount;
        EXPECT_EQ(grid.text(kRun, 5), run);
        EXPECT_EQ(grid.text(kN, 7), n);
        EXPECT_EQ(footer(grid, kN, 5), (Footer{"1", run, run, n}));
        EXPECT_EQ(footer(grid, kN, 6), (Footer{QString::number(2 * kRun), "1", "0", "1"}));
        EXPECT_EQ(footer(grid, kN, 7),
                  (Footer{"0", largest ? n : "0", n, average == AverageForm::DrawCount ? n : ""}));
        if (shade == MissCountShade::Shaded) {
          EXPECT_EQ(std::make_pair(grid.currentRow(), grid.currentCol()), std::make_pair(kN, 7));
        }
      }
}
