// "3 Way Box Type": every draw with exactly two equal digits marked in the
// column of its pair, and sorted by size, parity and prime into the types
// of its two equal digits and its third ("2S1B": two small, one big). The
// pair columns count their misses and end in a "Max Miss" row; a
// double-click copies a column's finished miss runs.
#include "tools/three_way_box/tools.h"

#include "charts/digitclasses.h"
#include "charts/families/threewaypairs.h"
#include "charts/palette.h"

namespace corvessa::tools {
namespace {

using namespace charts;

constexpr const char *kLegends[] = {"[S:Small],[B:Big],[E:Even],[O:Odd],[P:Prime],[C:Composite]."};

// The type columns, each group's in the order of its rules; 18, 23 and 28 are spacers.
constexpr int kSizeCol = 19, kParityCol = 24, kPrimeCol = 29;
constexpr TypeHeader kTypeHeaders[] = {
    {kSizeCol, "2S1B"},   {kSizeCol + 1, "2B1S"},   {kSizeCol + 2, "3S"},   {kSizeCol + 3, "3B"},
    {kParityCol, "2E1O"}, {kParityCol + 1, "2O1E"}, {kParityCol + 2, "3E"}, {kParityCol + 3, "3O"},
    {kPrimeCol, "2P1C"},  {kPrimeCol + 1, "2C1P"},  {kPrimeCol + 2, "3P"},  {kPrimeCol + 3, "3C"},
};
// The sorted pairs' columns nearly hidden, narrow spacers between the type groups.
constexpr ColumnWidths kWidths[] = {
    {0, 0, 1118},
    {1, 3, 320},
    {4, 17, 360},
    {kLowPairCol, kEndsCol, 2},
    {kThreeWayYesCol, kThreeWayYesCol, 360},
    {18, 32, 660},
    {18, 18, 40},
    {23, 23, 40},
    {28, 28, 40},
};

void markZu3Types(const PairDraw &draw, const MarkType &markType);

// The first rule that holds decides each group; lo and hi are the draw's
// smallest and largest digits.
void markZu3Types(const PairDraw &draw, const MarkType &markType) {
  const int pairDigit = draw.pairDigit, lo = draw.low, hi = draw.high;
  const bool smallPair = !isBigDigit(pairDigit), bigPair = isBigDigit(pairDigit);
  if (smallPair && isBigDigit(hi))
    markType(kSizeCol, kRed);  // 2S1B
  else if (bigPair && !isBigDigit(lo))
    markType(kSizeCol + 1, kRed);  // 2B1S
  else if (smallPair)
    markType(kSizeCol + 2, kRed);  // 3S
  else
    markType(kSizeCol + 3, kRed);  // 3B

  int odd = 0;
  for (int d : draw.digits)
    odd += isOddDigit(d);
  const bool evenPair = !isOddDigit(pairDigit);
  if (evenPair && odd > 0)
    markType(kParityCol, kPairTypeLilac);  // 2E1O
  else if (!evenPair && odd < 3)
    markType(kParityCol + 1, kPairTypeLilac);  // 2O1E
  else if (evenPair)
    markType(kParityCol + 2, kPairTypeLilac);  // 3E
  else
    markType(kParityCol + 3, kPairTypeLilac);  // 3O

  int primes = 0;
  for (int d : draw.digits)
    primes += isPrimeDigit(d);
  const bool primePair = isPrimeDigit(pairDigit);
  if (!primePair && primes > 0)
    markType(kPrimeCol + 1, kRed);  // 2C1P
  else if (primePair && primes < 3)
    markType(kPrimeCol, kRed);  // 2P1C
  if (primePair && primes == 3)
    markType(kPrimeCol + 2, kRed);  // 3P
  else if (!primePair && primes == 0)
    markType(kPrimeCol + 3, kRed);  // 3C
}

}  // namespace

ToolEntry frmzu3leixing2() {
  return threeWayPairChartTool({.id = titledWindow("frmzu3leixing2", "3 Way Box Type"),
                                .cols = 33,
                                .legends = kLegends,
                                .labelForm = LabelForm::NoBlank,
                                .widths = kWidths,
                                .typeHeaders = kTypeHeaders,
                                .markTypes = markZu3Types});
}

}  // namespace corvessa::tools
