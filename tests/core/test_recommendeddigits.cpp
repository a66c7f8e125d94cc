// The routines the recommended-digit charts share: digits from a value's
// text and the marks of recommended digits that a draw holds.
#include "charts/recommendeddigits.h"
#include "support/core/qtprint.h"

#include <QStringList>
#include <cmath>

#include <gtest/gtest.h>

using namespace corvessa;
using namespace corvessa::charts;

TEST(RemoveSubstring, TakesOutEveryOccurrenceAlsoThoseThatClosingUpMakes) {
  struct Case {
    const char *text, *pattern, *result;
  };
  const Case cases[] = {
      {"9.46153846153846", ".", "946153846153846"},
      {"1*2**3*", "*", "123"},
      {"aabb", "ab", ""},
      {"abc", "x", "abc"},
      {"", ".", ""},
      {"abc", "", "abc"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(removeSubstring(c.text, c.pattern), c.result) << c.text << " without " << c.pattern;
}

TEST(FirstDistinctDigits, DigitsInTheOrderTheTextFirstShowsThem) {
  struct Case {
    double value;
    int n;
    const char *digits;
  };
  const Case cases[] = {
      {0.15625, 3, "015"},
      {0.15625, 2, "01"},
      {123.0 / 13, 2, "94"},
      {1.2, 3, "12"},              // shorter than asked
      {0, 2, "0"},                 // "00"
      {5.0 / 12, 2, "04"},         // 0.416666666666667
      {20.0 / 9, 2, "2"},          // 2.22222222222222; with 17 digits a 3 would follow
      {22.0 / 11, 2, "2"},         // 2, never "2.0"
      {(669 + 727) / 3.141, 3, "4"},    // 444.444444444444
      {(721 + 727) / 3.141, 3, "460"},  // 460.999681630054; six digits would round to 461
      {std::sqrt(89.0) * 0.318, 3, "305"},  // 3.000005999994
      {std::sqrt(123.0) * 0.318, 3, "352"},
      {727 / 3.141, 3, "231"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(firstDistinctDigits(c.value, c.n), c.digits) << c.value << ", " << c.n;
}

namespace {

constexpr Rgb kHit = rgb(1, 2, 3);

// Draws and the digits recommended for each of them, given as "115 127";
// the recommended digits stand in columns 5..7, mark column 8.
struct Recommendations {
  DrawHistory history;
  std::vector<Digits> recommended;  // by row
  explicit Recommendations(const QStringList &rows) : recommended(std::size_t(rows.size()) + 1) {
    for (int r = 1; r <= int(rows.size()); ++r) {
      const QString row = rows[r - 1];
      history.draws.push_back({.label = r,
                               .h = std::uint8_t(row[0].digitValue()),
                               .t = std::uint8_t(row[1].digitValue()),
                               .u = std::uint8_t(row[2].digitValue())});
      for (int k = 0; k < 3; ++k)
        recommended[std::size_t(r)][std::size_t(k)] = row[4 + k].digitValue();
    }
  }
  RecommendedOf of() const {
    return [this](int row) { return recommended[std::size_t(row)]; };
  }
};

QString hitsOf(const ResultGrid &grid, int row) {
  QString out;
  for (int c = 5; c <= 7; ++c)
    out += grid.backColor(row, c) == kHit ? 'x' : grid.backColor(row, c) == 0 ? '.' : '?';
  return out;
}

}  // namespace

TEST(MarkRecommendedDigits, ColoursEachDrawnDigitOnceFromTheFirstRowOn) {
  struct Case {
    const char *row;  // the draw, a blank, the recommended digits
    const char *hits;
    bool marked;
  };
  const Case cases[] = {
      {"115 127", "x..", true},   // a digit drawn twice is coloured once
      {"115 117", "xx.", true},   // equal recommended digits are both coloured
      {"123 321", "xxx", true},
      {"123 456", "...", false},  // no "no" mark
  };
  QStringList rows = {"123 123"};  // before the first row: never looked at
  for (const Case &c : cases)
    rows << c.row;
  const Recommendations recommendations(rows);
  ResultGrid grid(int(rows.size()) + 2, 9);
  markRecommendedDigits(grid, recommendations.history, {5, 7, 8}, {.firstRow = 2, .hit = kHit}, recommendations.of());
  EXPECT_EQ(hitsOf(grid, 1), "...");
  EXPECT_TRUE(grid.isEmpty(1, 8));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].row);
    EXPECT_EQ(hitsOf(grid, i + 2), cases[i].hits);
    EXPECT_EQ(grid.text(i + 2, 8), cases[i].marked ? "-Y-" : "");
    EXPECT_EQ(grid.backColor(i + 2, 8), 0u);  // the mark has no colour of its own
  }
  // The last coloured cell is the current one.
  EXPECT_EQ(std::make_pair(grid.currentRow(), grid.currentCol()), std::make_pair(4, 5));

  for (int r = 1; r <= int(rows.size()); ++r)
    EXPECT_EQ(grid.backColor(r, 8), 0u) << "row " << r;

  // Two or more coloured cells colour the mark, from its own first row on.
  ResultGrid doubles(int(rows.size()) + 2, 9);
  markRecommendedDigits(doubles, recommendations.history, {5, 7, 8},
                        {.firstRow = 2, .hit = kHit, .firstDoubleRow = 3, .doubleHit = rgb(9, 9, 9)},
                        recommendations.of());
  const Rgb marks[] = {0, 0, 0, rgb(9, 9, 9), rgb(9, 9, 9), 0};
  for (int r = 1; r <= int(rows.size()); ++r) {
    EXPECT_EQ(doubles.backColor(r, 8), marks[r]) << "row " << r;
    EXPECT_EQ(hitsOf(doubles, r), hitsOf(grid, r)) << "row " << r;
  }
  EXPECT_EQ(std::make_pair(doubles.currentRow(), doubles.currentCol()), std::make_pair(int(rows.size()), 7));
}

