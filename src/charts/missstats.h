#pragma once
// Miss counts between the hits of mark columns, and the footer rows under
// the draws ("Amount", "Max Miss", "Current Miss", "Average") in the forms
// the windows use. A chart names its hits as data, draw row by draw row; the
// marks, the counts and every figure of the footer are written from them in
// one walk, and one tally of each column's hits and miss runs gives them all.
#include "core/resultgrid.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace corvessa::charts {

// The pale grey of shaded miss counts, among which the marks stand out.
inline constexpr Rgb kShadedMissCount = rgb(188, 194, 182);

// How the miss counts are written.
enum class MissCountShade {
  Plain,   // in the grid's own text colour
  Shaded,  // in kShadedMissCount; the grid's current cell ends on the last count written, taking
           // the columns one after another (it stays where it was when every cell is a hit)
};

enum class FooterRow { Blank, Amount, MaxMiss, CurrentMiss, Average };

enum class MaxMissRule {
  LargestCount,      // the largest miss count over draw rows 1..N, so never below Current Miss
  LongestClosedRun,  // the longest run that a hit ended; the run open at the last draw is not counted
};

enum class AverageForm {
  EmptyWhenNoHit,  // "Average" stays empty in a column without hits
  DrawCount,       // a column without hits shows N
};

inline constexpr Rgb kFooterBack = rgb(231, 225, 239);
inline constexpr Rgb kFooterFore = rgb(0, 0, 255);

// The mark columns first..last of draw rows 1..N, and the text of a hit.
struct MarkColumns {
  int firstCol = 5;
  int lastCol = 5;
  std::string_view mark{};
  MissCountShade shade = MissCountShade::Plain;
};

// One form of the footer under mark columns.
struct FooterForm {
  MarkColumns columns;
  // The rows from N + 2 down, each labelled in column 0; the grid gets
  // N + 2 + rows.size() rows and scrolls to its last.
  std::vector<FooterRow> rows = {FooterRow::Amount, FooterRow::MaxMiss, FooterRow::CurrentMiss, FooterRow::Average};
  MaxMissRule maxMiss = MaxMissRule::LargestCount;
  AverageForm average = AverageForm::EmptyWhenNoHit;
  bool tinted = true;   // columns 1..lastCol of every footer row in kFooterBack and kFooterFore
  Rgb valueFore = 0;    // the values' text colour where the footer is not tinted
};

// The mark columns each draw row hits (a row's hits depend on its draw, so
// a chart finds them once for each of the 1000 numbers at most); a column
// named twice counts once. `onHit` (if any) learns each hit after its row is
// written, with the row of the column's hit before (0: none), so a chart can
// colour a mark or mark the columns beyond.
using RowHits = std::function<std::span<const int>(int row)>;
using OnHit = std::function<void(int row, int col, int previousHit)>;

// Writes the mark columns, which are empty before, in one pass that writes
// every cell once: a hit gets the mark, every other cell of draw rows 1..N the
// number of draws since its column's last hit (row 0 counting as one).
void markHitsWithMissCounts(ResultGrid &grid, int drawCount, const MarkColumns &columns, const RowHits &hitsOf,
                            const OnHit &onHit = {});
// The same, then the footer of `form` under the draws, its figures taken
// from the hits; with no draws every value is 0 and "Average" follows its
// form. Give the grid room for the footer's rows before its draw rows are
// filled (reserveRows), so it is not copied when the footer comes.
void markHitsWithMissCountsAndFooter(ResultGrid &grid, int drawCount, const FooterForm &form, const RowHits &hitsOf,
                                     const OnHit &onHit = {});

// The labels of the rows.
std::string_view footerLabel(FooterRow row);

}  // namespace corvessa::charts
