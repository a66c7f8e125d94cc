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

// A grid of draws (columns 1..3) and recommended digits (columns 5..7,
// "." for an empty cell), mark column 8, and the spare row.
ResultGrid recommendations(const QStringList &rows) {
  ResultGrid grid(int(rows.size()) + 2, 9);
  for (int r = 1; r <= int(rows.size()); ++r) {
    const QString row = rows[r - 1];  // "115 1.5"
    for (int i = 0; i < 3; ++i)
      grid.setText(r, 1 + i, row.mid(i, 1));
    for (int k = 0; k < 3; ++k)
      if (row[4 + k] != '.')
        grid.setText(r, 5 + k, row.mid(4 + k, 1));
  }
  return grid;
}

QString hitsOf(const ResultGrid &grid, int row) {
  QString out;
  for (int c = 5; c <= 7; ++c)
    out += grid.backColor(row, c) == kHit ? 'x' : grid.backColor(row, c) == 0 ? '.' : '?';
  return out;
}

}  // namespace

TEST(MarkRecommendedDigitHits, ColoursEachDrawnDigitOnceFromTheFirstRowOn) {
  struct Case {
    const char *row;  // the draw, a blank, the recommended digits
    const char *hits;
    bool marked;
  };
  const Case cases[] = {
      {"115 1.7", "x..", true},   // a digit drawn twice is coloured once
      {"115 117", "xx.", true},   // equal recommended digits are both coloured
      {"123 321", "xxx", true},
      {"123 456", "...", false},  // no "no" mark
      {"123 ...", "...", false},  // empty cells match nothing
  };
  QStringList rows = {"123 123"};  // before the first row: never looked at
  for (const Case &c : cases)
    rows << c.row;
  ResultGrid grid = recommendations(rows);
  markRecommendedDigitHits(grid, int(rows.size()), 2, {5, 7, 8}, kHit);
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

  // Two or more coloured cells colour the mark, from its own first row on.
  markDoubleHits(grid, int(rows.size()), 3, {5, 7, 8}, kHit, rgb(9, 9, 9));
  const Rgb marks[] = {0, 0, 0, rgb(9, 9, 9), rgb(9, 9, 9), 0, 0};
  for (int r = 1; r <= int(rows.size()); ++r)
    EXPECT_EQ(grid.backColor(r, 8), marks[r]) << "row " << r;
  EXPECT_EQ(std::make_pair(grid.currentRow(), grid.currentCol()), std::make_pair(int(rows.size()), 7));
}

