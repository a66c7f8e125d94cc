#pragma once
// The family of digit-set charts: one column for every set of M different
// digits (the 45 pairs, the 120 triples or the 210 four-digit sets), and in
// each draw row a mark under the sets of which the draw holds a given number
// of digits. Marks only: no miss counts, no footer, no colours.
//
// The count and its markings also serve windows whose sets are fixed lists
// of their own ("Other recommend digits-[2/3 formula]", "-[Serial]"); those
// share the draw columns' widths, kDigitSetDrawWidths.
#include "charts/framework/tool.h"
#include "core/drawfile.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvessa::charts {

inline constexpr std::string_view kNoDigitMark = " 0";   // a blank, then the digit zero
inline constexpr std::string_view kOneDigitMark = " *";  // a blank, then an asterisk
inline constexpr std::string_view kDigitsMark = "$";

// Every set of `setSize` different digits, in ascending order: "0123",
// "0124", ... "6789".
std::vector<std::string> allDigitSets(int setSize);
// How many sets of `setSize` different digits there are.
int digitSetCount(int setSize);

enum class DigitSetMarking {
  NoDigit,          // " 0" where the draw holds no digit of the set
  TwoOrMoreDigits,  // "$" where it holds two digits of the set or more
  AnyDigit,         // "$" where it holds one or more
  OneOrMoreDigits,  // " *" where it holds one, "$" where it holds two or more
};

// The marking of draw rows 1..N in the columns of `sets` (each of different
// digits), from column firstCol on in list order: each counts the draw's
// different digits among the set's. A cell no rule marks is left as it is.
void markDigitSets(ResultGrid &grid, const DrawHistory &history, int firstCol,
                   std::span<const std::string_view> sets, DigitSetMarking marking);

// The widths of the draw columns: the label 1290, H, T, U 300 each, and the
// box key (column 4) 30, nearly hidden.
inline constexpr ColumnWidths kDigitSetDrawWidths[] = {{0, 0, 1290}, {1, 3, 300}, {4, 4, 30}};

// A member: its window (the title is the caption: titledWindow), set size
// and mark. The standard window has one column per set, each `setColWidth`
// twips wide, and the grid's font at `fontPoints`.
struct DigitSetForm {
  ToolIdentity id;
  int setSize;
  int setColWidth;
  DigitSetMarking marking;
  double fontPoints = 7.5;
};
ToolEntry digitSetTool(const DigitSetForm &form);

}  // namespace corvessa::charts
