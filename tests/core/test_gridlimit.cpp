// A chart whose grid would not fit in memory: the grid is refused by its shape
// before anything is allocated, and the window opens empty with one message.
// A small limit of the test's own stands in for the computer's memory. And a
// grid that fits, but that the window has no room to show.
#include "charts/framework/chartdump.h"
#include "charts/framework/toolsession.h"
#include "core/drawfile.h"
#include "core/resultgrid.h"
#include "support/core/chartcells.h"
#include "support/core/qtprint.h"

#include <gtest/gtest.h>

using namespace corvessa;
using charts::chartDumpText;
using test::registeredTool;

namespace {

class SmallGridLimit {
 public:
  explicit SmallGridLimit(std::size_t cells) { setGridCellLimit(cells); }
  ~SmallGridLimit() { setGridCellLimit(0); }
  SmallGridLimit(const SmallGridLimit &) = delete;
  SmallGridLimit &operator=(const SmallGridLimit &) = delete;
};

DrawHistory historyOfDraws(int count) {
  QByteArray file;
  for (int i = 1; i <= count; ++i)
    file += QByteArray::number(i) + ' ' + char('0' + i % 10) + ' ' + char('0' + i / 10 % 10) + " 5\r\n";
  return parseDrawHistory(file);
}

}  // namespace

TEST(GridLimit, AShapeBeyondTheLimitIsRefusedAndTheGridStaysAsItWas) {
  const SmallGridLimit limit(1000);
  ResultGrid grid(10, 100);
  grid.setText(9, 99, "kept");
  try {
    grid.setRows(11);
    FAIL() << "no refusal";
  } catch (const GridTooLarge &e) {
    EXPECT_EQ(e.cells(), 1100u);
    EXPECT_EQ(e.limit(), 1000u);
  }
  EXPECT_THROW(grid.setCols(101), GridTooLarge);
  EXPECT_THROW(grid.reserveRows(11), std::length_error);
  EXPECT_THROW(ResultGrid(1001, 1), GridTooLarge);
  EXPECT_EQ(grid.rows(), 10);
  EXPECT_EQ(grid.cols(), 100);
  EXPECT_EQ(grid.text(9, 99), "kept");
  grid.setRows(0);
  grid.setCols(1000);  // no rows, no cells
  grid.setRows(1);
  EXPECT_EQ(grid.cols(), 1000);
}

// "2 digits from 4 digits" has 215 columns: ten million draws would take a
// grid of 12.9 GB. Here 100 draws outgrow a limit of 20,000 cells.
TEST(GridLimit, AChartThatDoesNotFitOpensEmptyWithOneMessage) {
  const ToolEntry &tool = registeredTool("frmdanma4");
  const std::string empty = chartDumpText(computeChart(tool, DrawHistory{}), true);
  const SmallGridLimit limit(20000);
  RecordingHost host;
  ToolSession session(tool, &host);
  session.load(historyOfDraws(100));
  EXPECT_EQ(chartDumpText(session.state().grid, true), empty);
  EXPECT_EQ(session.state().drawCount, 0);
  EXPECT_EQ(session.state().caption, "2 digits from 4 digits");
  ASSERT_EQ(host.messages.size(), 1u);
  const RecordingHost::Message &m = host.messages[0];
  EXPECT_EQ(m.title, "Error:");
  EXPECT_EQ(m.text, "This chart needs a grid of 21930 cells, more than the 20000 cells that fit in this computer's "
                    "memory.\nThe history of 100 draws is not shown; the chart shows no draws.");
  EXPECT_FALSE(m.busy);  // said once the load is over
  EXPECT_EQ(m.caption, "2 digits from 4 digits");

  // The same history under the limit: the whole chart, nothing said.
  host.messages.clear();
  session.load(historyOfDraws(50));
  EXPECT_EQ(session.state().drawCount, 50);
  EXPECT_TRUE(host.messages.empty());
}

// An enquiry widens the grid after the load: one beyond the limit stops with
// the message, and the window stays usable.
TEST(GridLimit, AnEnquiryThatDoesNotFitSaysSo) {
  const SmallGridLimit limit(2000);
  RecordingHost host;
  ToolSession session(registeredTool("frmzhixuanhaocx"), &host);
  session.load(historyOfDraws(100));  // 102 rows of 5 columns
  ASSERT_TRUE(host.messages.empty());
  ASSERT_TRUE(session.enquire("123 456 789 012 345 678 901 234 567 890 111 222 333 444 555"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "Error:");
  EXPECT_TRUE(host.messages[0].text.startsWith("This chart needs a grid of 2226 cells, more than the 2000 cells"))
      << host.messages[0].text.toStdString();
  EXPECT_FALSE(host.messages[0].busy);
  EXPECT_EQ(session.state().caption, "Straight Number Enquire");
  host.messages.clear();
  ASSERT_TRUE(session.enquire("123"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(session.state().grid.text(0, 5), "123");
}

namespace {

const QString kNoRoomForEnquiry =
    QStringLiteral("There is not enough memory for this chart.\nThe chart shows its draws as it did when it opened.");

// What a user sees of a window: its caption, controls, column widths, top
// row and every cell with its colours.
std::string shownOf(const ToolSession &session) {
  return charts::designDumpText(session) + chartDumpText(session.state().grid, true);
}

}  // namespace

// A grid that an enquiry widens is shown only where the window has room for
// it: refused, first or after another enquiry, the window shows its draws
// as the load left them and says so, and the next enquiry that fits is shown.
TEST(RoomToShow, AnEnquiryWithoutRoomLeavesTheDrawsAsLoaded) {
  RecordingHost host;
  int roomForCols = 5;
  host.roomToShow = [&roomForCols](const ResultGrid &grid) { return grid.cols() <= roomForCols; };
  ToolSession session(registeredTool("frmzhixuanhaocx"), &host);
  session.load(historyOfDraws(100));
  session.type("Text1", "123 456 789");
  const std::string asLoaded = shownOf(session);
  const ResultGrid &grid = session.state().grid;
  const std::pair<int, int> currentAsLoaded{grid.currentRow(), grid.currentCol()};

  struct Case {
    const char *before;  // an enquiry shown first, or none
    int roomForCols;
  };
  for (const Case &c : {Case{nullptr, 5}, Case{"123", 8}}) {
    roomForCols = c.roomForCols;
    if (c.before) {
      ASSERT_TRUE(session.enquire(c.before));
      ASSERT_EQ(grid.cols(), 7);
    }
    host.messages.clear();
    ASSERT_TRUE(session.enquire("123 456 789"));
    ASSERT_EQ(host.messages.size(), 1u) << c.roomForCols;
    EXPECT_EQ(host.messages[0].title, "Error:");
    EXPECT_EQ(host.messages[0].text, kNoRoomForEnquiry);
    EXPECT_FALSE(host.messages[0].busy);
    EXPECT_EQ(host.messages[0].caption, "Straight Number Enquire");
    EXPECT_EQ(shownOf(session), asLoaded) << c.roomForCols;
    EXPECT_EQ(std::pair(grid.currentRow(), grid.currentCol()), currentAsLoaded);
  }

  roomForCols = 9;
  host.messages.clear();
  ASSERT_TRUE(session.enquire("123 456 789"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(grid.cols(), 9);
  EXPECT_EQ(grid.text(0, 7), "789");
  EXPECT_EQ(grid.text(102, 0), "Amount");
}

// Memory that runs out once an enquiry has widened the grid, under its busy
// caption, leaves no half-written columns; and where even the draws as
// loaded leave no room to paint, the window shows none.
TEST(RoomToShow, AnEnquiryThatRanOutLeavesNoHalfAndAtWorstNoDraws) {
  ToolEntry tool = registeredTool("frmzhixuanhaocx");
  for (ControlDesign &c : tool.design.controls)
    if (c.role == ControlRole::Enquiry)
      c.action = [enquire = c.action](ToolWindowState &state) {
        enquire(state);
        state.beginBusy();
        throw std::bad_alloc();
      };
  RecordingHost host;
  ToolSession session(tool, &host);
  session.load(historyOfDraws(100));
  session.type("Text1", "123 456");
  const std::string asLoaded = shownOf(session);
  ASSERT_TRUE(session.enquire("123 456"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, kNoRoomForEnquiry);
  EXPECT_EQ(shownOf(session), asLoaded);
  EXPECT_FALSE(session.state().isBusy());

  const std::string noDraws = [] {
    ToolSession empty(registeredTool("frmzhixuanhaocx"));
    empty.load(DrawHistory{});
    empty.type("Text1", "123 456");
    return shownOf(empty);
  }();
  host.roomToShow = [](const ResultGrid &grid) { return grid.rows() < 100; };
  host.messages.clear();
  ASSERT_TRUE(session.enquire("123 456"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "There is not enough memory for this chart.\nThe history of 100 draws is not shown; "
                                   "the chart shows no draws.");
  EXPECT_EQ(session.state().drawCount, 0);
  EXPECT_EQ(shownOf(session), noDraws);
}
