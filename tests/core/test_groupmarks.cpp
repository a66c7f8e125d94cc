// Marking the draws whose box number lies inside a digit group of the chart's description.
#include "charts/groupmarks.h"
#include "support/core/qtprint.h"

#include <gtest/gtest.h>

using namespace corvessa;
using namespace corvessa::charts;

namespace {

// A history of draws given as "294".
DrawHistory drawsOf(const std::vector<const char *> &draws) {
  DrawHistory history;
  for (const char *d : draws)
    history.draws.push_back({.label = 1, .h = std::uint8_t(d[0] - '0'), .t = std::uint8_t(d[1] - '0'),
                             .u = std::uint8_t(d[2] - '0')});
  return history;
}

// The marks of a group column's draw rows, "/red" after a mark on red; a
// miss count shows as "".
QStringList marks(const ResultGrid &grid, int n, int col, const QString &mark) {
  QStringList out;
  for (int r = 1; r <= n; ++r)
    out << (grid.text(r, col) == mark ? mark : QString()) +
               (grid.backColor(r, col) == rgb(255, 0, 0) ? "/red" : "");
  return out;
}

ResultGrid marked(const DrawHistory &history, const GroupMarking &marking) {
  ResultGrid grid(int(history.draws.size()) + 2, kFirstGroupCol + int(marking.groups.size()));
  markGroupHitsWithFooter(grid, history, marking);
  return grid;
}

}  // namespace

TEST(GroupMarks, SeveralGroupsLengthAndMarker) {
  const DrawHistory history = drawsOf({"012", "310", "122", "444", "234", "321"});
  const std::string_view groups[] = {"01234", "1234", "0123"};
  const ResultGrid grid = marked(history, {.groups = groups, .mark = "****"});
  // Each group is taken whole, whatever its length: 234 lies inside "01234", not inside "0123".
  EXPECT_EQ(marks(grid, 6, 5, "****"), (QStringList{"****", "****", "", "", "****", "****"}));
  EXPECT_EQ(marks(grid, 6, 6, "****"), (QStringList{"", "", "", "", "****", "****"}));
  EXPECT_EQ(marks(grid, 6, 7, "****"), (QStringList{"****", "****", "", "", "", "****"}));

  const DrawHistory any = drawsOf({"149", "177", "555", "146", "388", "414"});
  const std::string_view group[] = {"145789"};
  // The winning sets of any box: a 3 Way Box draw inside the group on red, and current.
  const ResultGrid anyBox = marked(any, {.groups = group, .mark = "*****", .threeWayBox = true,
                                          .redHitBecomesCurrent = true});
  EXPECT_EQ(marks(anyBox, 6, 5, "*****"), (QStringList{"*****", "*****/red", "", "", "", "*****/red"}));
  EXPECT_EQ(std::make_pair(anyBox.currentRow(), anyBox.currentCol()), std::make_pair(6, 5));
  const ResultGrid sixWay = marked(any, {.groups = group, .mark = "*****"});
  EXPECT_EQ(marks(sixWay, 6, 5, "*****"), (QStringList{"*****", "", "", "", "", ""}));
  EXPECT_EQ(std::make_pair(sixWay.currentRow(), sixWay.currentCol()), std::make_pair(0, 0));
}
