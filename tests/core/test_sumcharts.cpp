// The sum charts of the "Sum&&Width" and "Others" menus: the recommended
// sums, the sum and its units, the 012 types and four regions of sum and
// width, and the sums of digit classes.
#include "charts/framework/toolsession.h"
#include "core/drawfile.h"
#include "support/core/chartcells.h"
#include "support/core/qtprint.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <set>

using namespace corvessa;
using test::cellTexts;
using test::chartOfDraws;
using test::everyNumberOnce;
using test::registeredTool;
using test::written;

namespace {

// The mark colour shared by the recommended sums, the four-region hits and the second class sum.
constexpr Rgb kRed = rgb(255, 0, 0);

}  // namespace

// ---- "Recommend Number Sum" ----

TEST(RecommendedSums, TheDrawsSumInEachSetThatHoldsIt) {
  // One single-draw case, with the cells that draw writes on its row given as "column=text".
  struct Case {
    const char *draw;
    QStringList marks;  // columns 5..18
  };
  // The sets run over columns 5..11 (8, 10, 11, 13, 15, 16, 18) and 14..17 (12 to 15), and each
  // has its Y/N column, 12 or 18. For "346" the sum 13 is in both sets, so columns 8 and 15 and
  // both Y/N columns are written. For "009" (9) and "999" (27) the sum is in neither set, so
  // nothing is written.
  const Case cases[] = {
      {"134", {"5=8", "12=-Y-"}},
      {"346", {"8=13", "12=-Y-", "15=13", "18=-Y-"}},  // 13 lies in both sets
      {"555", {"9=15", "12=-Y-", "17=15", "18=-Y-"}},
      {"255", {"14=12", "18=-Y-"}},
      {"009", {}},
      {"999", {}},
  };
  for (const Case &tc : cases) {
    SCOPED_TRACE(tc.draw);
    const ResultGrid g = chartOfDraws("frmhezhi4", {tc.draw});
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(written(g, 1, 5, 18), tc.marks);
    for (int c = 5; c <= 18; ++c) {
      // Only the sum cells turn red. A written Y/N cell in column 12 or 18 keeps no colour.
      const bool sumMark = !g.isEmpty(1, c) && c != 12 && c != 18;
      EXPECT_EQ(g.backColor(1, c), sumMark ? kRed : 0u) << "column " << c;
    }
    // The draw row's column 4 has this colour even when no set holds the sum.
    EXPECT_EQ(g.backColor(1, 4), rgb(43, 218, 255));
  }
  // With no draws the chart keeps the header and one row more, so it has 2 rows where one draw
  // gives 3.
  const ResultGrid g = chartOfDraws("frmhezhi4", {});
  EXPECT_EQ(cellTexts(g, 0, 1, 18), QStringList({"H", "T", "U", "S", "8", "10", "11", "13", "15", "16", "18", "Y/N", "",
                                             "12", "13", "14", "15", "Y/N"}));
  EXPECT_EQ(g.rows(), 2);
}

// ---- "Sum-Sum Units" ----

TEST(SumAndSumUnits, MarksOverTheBands) {
  // The band tints only the unmarked cells of sums 0..7 (columns 6..13) and 20..27 (columns
  // 26..33).
  constexpr Rgb kBand = rgb(255, 212, 255), kSumMark = rgb(0, 206, 188), kUnitsMark = rgb(255, 194, 0);
  struct Case {
    const char *draw;
    QStringList marks;  // columns 4..46
  };
  // The sum is in column 4 and is marked at column 6 + sum. The units digit is in column 35 and is
  // marked at column 37 + units. For "999": sum 27 goes to column 33, and units 7 to column 44.
  const Case cases[] = {
      {"000", {"4=0", "6=0", "35=0", "37=0"}},
      {"999", {"4=27", "33=27", "35=7", "44=7"}},
      {"555", {"4=15", "21=15", "35=5", "42=5"}},
  };
  for (const Case &tc : cases) {
    SCOPED_TRACE(tc.draw);
    const ResultGrid g = chartOfDraws("frmxingtai3dhe", {tc.draw});
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(written(g, 1, 4, 46), tc.marks);
    for (int c = 5; c <= 46; ++c) {
      const bool band = (c >= 6 && c <= 13) || (c >= 26 && c <= 33);
      const bool mark = !g.isEmpty(1, c) && c != 35;  // the units in column 35 have no colour
      // The colour chosen for a cell: a marked cell left of column 34 gets the sum colour, a
      // marked cell right of it gets the units colour, and an unmarked cell gets the band tint or
      // nothing.
      const Rgb expected = !mark ? (band ? kBand : 0) : c < 34 ? kSumMark : kUnitsMark;
      EXPECT_EQ(g.backColor(1, c), expected) << "column " << c;
      // Row 2 is the spare row under the draw and is never coloured.
      EXPECT_EQ(g.backColor(2, c), 0u) << "the spare row, column " << c;
    }
    EXPECT_EQ(g.backColor(1, 4), 0u);
  }
  const ResultGrid g = chartOfDraws("frmxingtai3dhe", {});
  EXPECT_EQ(g.text(0, 4), "Sum");
  EXPECT_EQ(g.text(0, 35), "S U");
  EXPECT_EQ(g.text(0, 33), "27");
  EXPECT_EQ(g.text(0, 46), "9");
}

// ---- "Sum 012 Type&Width 012 Type" ----

TEST(SumWidthType, SumWidthAndTheirTypes) {
  // Columns 1..3 hold the sum, the width and the two-digit type, which is sum mod 3 followed by
  // width mod 3. markCol is the one column in 4..13 that holds the type.
  struct Case {
    const char *draw;
    QStringList sumWidthType;
    int markCol;
  };
  // For "059" or "905": sum 14 and width 9 - 0 = 9, so the type is 14 mod 3 = 2 and 9 mod 3 = 0,
  // giving "20", marked in column 12. For "881": sum 17 and width 7, so "21" is marked in column
  // 13. The order of the digits does not change the width.
  const Case cases[] = {
      {"000", {"0", "0", "00"}, 5},   {"999", {"27", "0", "00"}, 5}, {"059", {"14", "9", "20"}, 12},
      {"905", {"14", "9", "20"}, 12}, {"123", {"6", "2", "02"}, 9},  {"881", {"17", "7", "21"}, 13},
  };
  for (const Case &tc : cases) {
    SCOPED_TRACE(tc.draw);
    const ResultGrid g = chartOfDraws("frmhekualu", {tc.draw});
    ASSERT_EQ(g.rows(), 4);  // two empty rows under the draw
    EXPECT_EQ(cellTexts(g, 1, 1, 3), tc.sumWidthType);
    EXPECT_EQ(written(g, 1, 4, 13), QStringList{QStringLiteral("%1=%2").arg(tc.markCol).arg(tc.sumWidthType[2])});
    EXPECT_EQ(g.backColor(1, tc.markCol), rgb(176, 188, 79));
    // Columns 14..16 repeat the draw's digits in the order drawn.
    EXPECT_EQ(cellTexts(g, 1, 14, 16), QStringList({QString(QLatin1Char(tc.draw[0])), QString(QLatin1Char(tc.draw[1])), QString(QLatin1Char(tc.draw[2]))}));
  }
  EXPECT_EQ(chartOfDraws("frmhekualu", {}).rows(), 3);
}

TEST(SumWidthType, KeepsItsCaptionAndAPressTogglesTheHighlight) {
  RecordingHost host;
  ToolSession session(registeredTool("frmhekualu"), &host);
  // The history line holds the draw 0 5 9, so its type "20" is in row 1, column 12.
  session.load(parseDrawHistory("1 0 5 9\r\n"));
  EXPECT_EQ(session.state().caption, "Sum 012 Type&Width 012 Type");
  EXPECT_TRUE(host.busyCaptions.empty());
  const ResultGrid &g = session.state().grid;
  // The first press on the mark sets a highlight colour. The second press clears the cell to no
  // colour, not back to the mark's colour.
  const Rgb after[] = {rgb(43, 145, 255), 0};  // the mark's colour does not come back
  for (Rgb expected : after) {
    session.press(1, 12);
    EXPECT_EQ(g.backColor(1, 12), expected);
  }
  // Pressing changes only the colour; the cell still shows the type.
  EXPECT_EQ(g.text(1, 12), "20");
}

// ---- "Sum Units Four Regions&Width Four Regions" ----

TEST(FourRegions, TheCombinationOfSumUnitsAndWidth) {
  struct Case {
    const char *draw;
    int col;
  };
  // The 16 columns 7..22 each have a two-digit header built from their column number. Column 15
  // gives (15-3)/4 = 3 and (15-3)%4+1 = 1, so "31".
  const Case cases[] = {{"123", 15}, {"999", 19}, {"009", 22}, {"059", 14}, {"905", 14}, {"444", 7}};
  for (const Case &tc : cases) {
    SCOPED_TRACE(tc.draw);
    const ResultGrid g = chartOfDraws("frmhekuazonghe", {tc.draw});
    EXPECT_EQ(g.text(0, tc.col), QStringLiteral("%1%2").arg((tc.col - 3) / 4).arg((tc.col - 3) % 4 + 1));
    EXPECT_EQ(g.text(1, tc.col), ".");
    EXPECT_EQ(g.backColor(1, tc.col), kRed);
    // After one draw, every column the draw did not hit shows a miss count of 1.
    for (int c = 7; c <= 22; ++c)
      if (c != tc.col) {
        EXPECT_EQ(g.text(1, c), "1") << "column " << c;
      }
  }
}

TEST(FourRegions, FooterOfThreeRowsAndATintedBlankRow) {
  // "123" marks column 15 ("31"), "000" column 7 ("11").
  struct Case {
    const char *name;
    std::vector<std::string> draws;
    int col;
    QStringList cells;   // draw rows
    QStringList footer;  // Amount, Max Miss, Current Miss
  };
  // A miss count rises by one each draw and a hit shows ".". "Max Miss" takes the open run at the
  // end as well. In the second case the runs are 1 and then 4, and the open 4 is the maximum.
  const Case cases[] = {
      {"hits at draws 3 and 8",
       {"000", "000", "123", "000", "000", "000", "000", "123", "000", "000"},
       15,
       {"1", "2", ".", "1", "2", "3", "4", ".", "1", "2"},
       {"2", "4", "2"}},
      {"the open run is longer than the closed ones",
       {"000", "123", "000", "123", "123", "123", "123"},
       7,
       {".", "1", ".", "1", "2", "3", "4"},
       {"2", "1", "4"}},
      {"hit by the last draw", {"000", "123", "000"}, 7, {".", "1", "."}, {"2", "1", "0"}},
      {"never hit", {"000", "000", "000"}, 15, {"1", "2", "3"}, {"0", "0", "3"}},
      {"a single draw", {"123"}, 15, {"."}, {"1", "0", "0"}},
  };
  for (const Case &tc : cases) {
    SCOPED_TRACE(tc.name);
    const ResultGrid g = chartOfDraws("frmhekuazonghe", tc.draws);
    const int n = int(tc.draws.size());
    // The rows are the header, n draws, a blank row, the three statistics and a tinted blank row.
    ASSERT_EQ(g.rows(), n + 6);
    QStringList cells;
    for (int r = 1; r <= n; ++r)
      cells << g.text(r, tc.col);
    EXPECT_EQ(cells, tc.cells);
    EXPECT_EQ(QStringList({g.text(n + 2, tc.col), g.text(n + 3, tc.col), g.text(n + 4, tc.col)}), tc.footer);
    EXPECT_EQ(cellTexts(g, n + 1, 0, 22), QStringList(23, QString()));
    EXPECT_EQ(QStringList({g.text(n + 2, 0), g.text(n + 3, 0), g.text(n + 4, 0), g.text(n + 5, 0)}),
              QStringList({"Amount", "Max Miss", "Current Miss", ""}));
    // Column 0 of the footer, which holds the labels, stays untinted. Columns 1..22 get the tint
    // and blue text.
    for (int r = n + 2; r <= n + 5; ++r) {
      EXPECT_EQ(g.backColor(r, 0), 0u);
      for (int c = 1; c <= 22; ++c) {
        EXPECT_EQ(g.backColor(r, c), rgb(231, 225, 239)) << r << "," << c;
        EXPECT_EQ(g.foreColor(r, c), rgb(0, 0, 255)) << r << "," << c;
      }
    }
    EXPECT_EQ(cellTexts(g, n + 5, 1, 22), QStringList(22, QString()));
  }
}

TEST(FourRegions, AnEmptyHistoryShowsZerosNotTheHeaders) {
  const ResultGrid g = chartOfDraws("frmhekuazonghe", {});
  ASSERT_EQ(g.rows(), 6);
  // With no draws, rows 2..4 are the statistics, and they hold zeros rather than copies of the
  // header.
  for (int r = 2; r <= 4; ++r)
    EXPECT_EQ(cellTexts(g, r, 7, 22), QStringList(16, QStringLiteral("0"))) << g.text(r, 0).toStdString();
}

// ---- "Sum of Odd-Sum of Even", "Sum of Small-Sum of Big", "Sum of Prime-Sum of Composite" ----

namespace {

// firstClass picks which digits add to the first sum, at column 7 + sum. The rest add to the
// second sum, at column 36 + sum. lastCol is the last column: 36 plus the largest second sum.
struct ClassSumChart {
  const char *window;
  bool (*firstClass)(int);
  int lastCol;
};
// For example, in the odd chart the even digits sum at most 8*3 = 24, so lastCol is 60. In the
// other two charts 9 is outside the class, so the second sum reaches 27 and lastCol is 63.
const ClassSumChart kClassSums[] = {
    {"frmbjiouhe", [](int d) { return d % 2 == 1; }, 60},
    {"frmbxiaodahe", [](int d) { return d < 5; }, 63},
    {"frmbzhihehe", [](int d) { return d == 1 || d == 2 || d == 3 || d == 5 || d == 7; }, 63},
};

}  // namespace

// A chart of the class-sum form that kClassSums left out would be skipped by
// the tests that walk it without a word: it fails here, by name.
TEST(ClassSums, EveryChartOfTheFamilyIsInTheTestsList) {
  EXPECT_EQ(test::untestedMembers(kClassSums[0].window, test::windowsOf(kClassSums)), QStringList{});
}

TEST(ClassSums, BothSumsMarkedOnEveryDraw) {
  struct Case {
    const char *window, *draw;
    int firstCol, secondCol;
    const char *first, *second;
  };
  // For "135" in the odd chart: the odd sum is 9, in column 16, and the even sum is 0, in column
  // 36. For "104" in the third chart: 1 is in the class and 0 and 4 are not, so columns 8 and 40.
  const Case cases[] = {
      {"frmbjiouhe", "135", 16, 36, "9", "0"},   {"frmbjiouhe", "248", 7, 50, "0", "14"},
      {"frmbjiouhe", "999", 34, 36, "27", "0"},  {"frmbxiaodahe", "444", 19, 36, "12", "0"},
      {"frmbxiaodahe", "555", 7, 51, "0", "15"}, {"frmbxiaodahe", "000", 7, 36, "0", "0"},
      {"frmbzhihehe", "777", 28, 36, "21", "0"}, {"frmbzhihehe", "999", 7, 63, "0", "27"},
      {"frmbzhihehe", "104", 8, 40, "1", "4"},
  };
  for (const Case &tc : cases) {
    SCOPED_TRACE(std::string(tc.window) + " " + tc.draw);
    const ResultGrid g = chartOfDraws(tc.window, {tc.draw});
    ASSERT_EQ(g.rows(), 3);
    // Exactly the two sum cells are written on the draw row.
    EXPECT_EQ(written(g, 1, 4, g.cols() - 1), QStringList({QStringLiteral("%1=%2").arg(tc.firstCol).arg(tc.first),
                                                           QStringLiteral("%1=%2").arg(tc.secondCol).arg(tc.second)}));
    EXPECT_EQ(g.backColor(1, tc.firstCol), rgb(182, 219, 170));
    EXPECT_EQ(g.backColor(1, tc.secondCol), kRed);
  }
}

// Over all 1000 numbers: the nearly hidden columns are exactly the sums that
// no three digits of the class make, and so never hold a mark.
TEST(ClassSums, TheNarrowedColumnsAreTheImpossibleSums) {
  const DrawHistory history = everyNumberOnce();
  for (const ClassSumChart &chart : kClassSums) {
    SCOPED_TRACE(chart.window);
    const ResultGrid g = computeChart(registeredTool(chart.window), history);
    ASSERT_EQ(g.cols(), chart.lastCol + 1);
    std::set<int> possible;  // columns
    // The set of columns that are possible, built from every three-digit number split by the
    // class.
    for (int n = 0; n < 1000; ++n) {
      int a = 0, b = 0;
      for (int d : {n / 100, n / 10 % 10, n % 10})
        (chart.firstClass(d) ? a : b) += d;
      possible.insert(7 + a);
      possible.insert(36 + b);
    }
    std::set<int> marked;
    for (int r = 1; r <= int(history.draws.size()); ++r)
      for (int c = 7; c < g.cols(); ++c)
        if (!g.isEmpty(r, c))
          marked.insert(c);
    EXPECT_EQ(marked, possible);
    for (int c = 7; c < g.cols(); ++c)
      if (c != 35) {
        // Column 35 is left out of the width check. A possible sum column is 300 wide and an
        // impossible one 2.
        EXPECT_EQ(g.colWidth(c), possible.count(c) ? 300 : 2) << "column " << c;
      }
    // The last column's header is its sum. For lastCol 60 that is "24".
    EXPECT_EQ(g.text(0, chart.lastCol), QString::number(chart.lastCol - 36));
  }
}
