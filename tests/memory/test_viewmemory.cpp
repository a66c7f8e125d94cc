// A chart or the draw editor whose grid fits in memory, but whose view's
// table of rows does not, or not with the room the toolkit maps once the
// window shows: the toolkit cannot say that memory ran out and would end the
// program or wait for good, so the window refuses the grid first, says so,
// and the program goes on.
#include "charts/framework/tool.h"
#include "gui/editor/draweditor.h"
#include "gui/editor/drawingsmodel.h"
#include "gui/frame/gridview.h"
#include "gui/frame/toolwindow.h"
#include "gui/toolwindows.h"
#include "support/core/testhome.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/windows.h"
#include "support/heapfailure/failingheap.h"
#include "tools/menus.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvessa;
using corvessa::test::FakePlatform;
using corvessa::test::TestHome;

namespace {

constexpr int kDraws = 1000000;
// The view of a million rows takes 8 MB in one block: blocks from 4 MB on
// are refused, while the window's own (its image on the screen) still come.
constexpr std::size_t kRefusedFrom = std::size_t(4) << 20;

// While set, the heap runs out of blocks of this size and up once a chart's
// load has made its grid, before the view takes it.
std::size_t refusedAfterLoad = 0;

// "3 Way Box Chance[1]" as the menus have it, but the heap runs out once its
// load has made its grid, before the view takes it, while the test says so.
const ToolRegistry &tools() {
  static const ToolRegistry registry = [] {
    ToolEntry chart = *toolRegistry().find(QStringLiteral("Form1zu3"));
    const auto load = chart.load;
    chart.load = [load](ToolWindowState &state, const DrawHistory &history) {
      load(state, history);
      test::failHeapBlocksFrom(refusedAfterLoad);
    };
    ToolRegistry r;
    r.add(chart);
    return r;
  }();
  return registry;
}

QByteArray millionDraws() {
  QByteArray draws;
  for (int i = 1; i <= kDraws; ++i)
    draws += QByteArray::number(i) + (i % 2 ? " 1 2 3\r\n" : " 4 4 1\r\n");
  return draws;
}

const QString kChartRefusal = QStringLiteral(
    "There is not enough memory for this chart.\nThe history of 1000000 draws is not shown; the chart shows no "
    "draws.");

class ViewMemory : public ::testing::Test {
 protected:
  void TearDown() override {
    test::failHeapBlocksFrom(0);
    test::destroyAllWindows();
  }
  TestHome home;
  FakePlatform platform;
};

}  // namespace

// The view's table of a million rows (16 MB) cannot be had; or it can, but
// not the room the toolkit maps once the chart shows (its painting
// threads' stacks, its window buffers), without which it may wait for good.
TEST_F(ViewMemory, AChartWhoseViewWouldNotFitIsRefusedAndTheProgramGoesOn) {
  home.writeLottery("L", millionDraws());
  home.selectLottery("L");
  ToolWindows windows(tools());
  for (const std::size_t refused : {kRefusedFrom, toolkitMarginBytes()}) {
    platform.messages.clear();
    refusedAfterLoad = refused;
    auto *chart = qobject_cast<ToolWindow *>(windows.open("Form1zu3", platform));
    refusedAfterLoad = 0;
    test::failHeapBlocksFrom(0);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(test::waitUntilOnScreen(chart));
    ASSERT_EQ(platform.messages.size(), 1u) << refused;
    EXPECT_EQ(platform.lastMessage().title, "Error:");
    EXPECT_EQ(platform.lastMessage().text, kChartRefusal);
    EXPECT_EQ(chart->windowTitle(), "3 Way Box Chance[1]");
    EXPECT_EQ(chart->grid().rows(), 5);  // the header and the four rows to come

    // With the memory there, the same chart opens on the whole history.
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chart = qobject_cast<ToolWindow *>(windows.open("Form1zu3", platform));
    ASSERT_TRUE(test::waitUntilOnScreen(chart));
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(chart->gridView()->model()->rowCount(), kDraws + 4);
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The same under a true address-space limit (ulimit -v), in a child process
// that sets it once the load of "Pairs" has made its grid, or once an
// enquiry of "Straight Number Enquire" has widened it (the first, or one
// after another): whatever room is left then, the chart is shown or
// refused, and the program goes on painting. Before, a chart shown with
// little room left froze the program for good: the toolkit could start no
// thread to paint with and waited for it. An enquiry was not asked for
// room at all. With the limit set once the enquiry window has loaded, an
// enquiry gives back the columns of the one before it, then takes its own:
// 80 numbers show after 120 where the two side by side would not fit (the
// 120 take 760 MB). Before, such an enquiry was refused.
TEST(ChartUnderAddressSpaceLimit, TheProgramGoesOnWhateverRoomIsLeft) {
  TestHome home;
  const QString path = home.writeLottery("L", millionDraws());
  // 000, 001, ...: a column of its own each, and "Gather".
  const auto numbers = [](int count) {
    QStringList out;
    for (int i = 0; i < count; ++i)
      out << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    return out.join(QLatin1Char(' '));
  };
  const QString enquiry = numbers(120);
  const QString limit = QStringLiteral("limit");  // the limit comes here, not after the last enquiry
  struct Case {
    const char *room;       // megabytes, or beyond the toolkit's margin
    QStringList enquiries;  // none: the chart
    QByteArray said;        // the rows and columns shown beside the fixed ones, and the messages
  };
  const QByteArray chartRefused = "1 x 50\nsaid: " + kChartRefusal.toUtf8() + "\n";
  const QByteArray enquiryRefused =
      "1000001 x 4\nsaid: There is not enough memory for this chart.\nThe chart shows its draws as it did when it "
      "opened.\n";
  const Case cases[] = {
      {"4", {}, chartRefused},
      {"20", {}, chartRefused},
      {"40", {}, chartRefused},
      {"margin+64", {}, "1000001 x 50\n"},
      {"4", {enquiry}, enquiryRefused},
      {"20", {enquiry}, enquiryRefused},
      {"40", {enquiry}, enquiryRefused},
      {"margin+64", {enquiry}, "1000005 x 125\n"},
      {"4", {QStringLiteral("123"), enquiry}, enquiryRefused},
      {"margin+950", {limit, enquiry, numbers(80)}, "1000005 x 85\n"},
      {"margin+950", {limit, enquiry, numbers(300)}, enquiryRefused},
  };
  for (const Case &c : cases) {
    const std::string context = std::string(c.room) + " MB left after " +
                                (c.enquiries.contains(limit) ? "the load, then " : "") +
                                std::to_string(c.enquiries.size() - c.enquiries.count(limit)) + " enquiries";
    QProcess child;
    child.start(QStringLiteral(CORVESSA_CHART_MEMORY_CHILD),
                QStringList{path, QString::fromLatin1(c.room)} + c.enquiries);
    ASSERT_TRUE(child.waitForStarted()) << context;
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
      child.kill();
      child.waitForFinished();
    }
    EXPECT_TRUE(ended) << context << ": the program froze";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << context;
    EXPECT_EQ(child.exitCode(), 0) << context << ": " << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.readAllStandardOutput(), c.said) << context;
  }
}

// Two million blank lines are two megabytes of file, and rows of the editor
// for every one of them; its view's table of them takes 16 MB.
TEST_F(ViewMemory, TheEditorsViewLikewise) {
  const QString path = home.writeLottery("L", QByteArray(2 * kDraws, '\n'));
  home.selectLottery("L");
  std::optional<DrawEditor> editor;
  {
    test::FailingHeapBlocks full(std::size_t(8) << 20);
    editor.emplace(platform);
    editor->show();
  }
  ASSERT_TRUE(test::waitUntilOnScreen(&*editor));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.lastMessage().text, "Cannot read the draw file " + path +
                                             ": There is not enough memory to show its draws.\r\nThe editor opens "
                                             "with no draws; nothing was created.");
  EXPECT_EQ(editor->model().rowCount(), 1);
  // The empty grid is not saved over the draws it could not show.
  QTest::mouseClick(editor->Command13, Qt::LeftButton);
  EXPECT_TRUE(platform.lastMessage().text.contains("could not be read when the editor opened, so Save is refused"));
  EXPECT_EQ(home.readFile(path).size(), 2 * kDraws);

  editor.reset();
  platform.messages.clear();
  editor.emplace(platform);
  editor->show();
  ASSERT_TRUE(test::waitUntilOnScreen(&*editor));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(editor->model().rowCount(), 2 * kDraws + 1);

  // A row added needs the view's room for one more, which may be a new block.
  {
    test::FailingHeapBlocks full(std::size_t(8) << 20);
    QTest::mouseClick(editor->Command3, Qt::LeftButton);
  }
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.lastMessage().text, "There is not enough memory for another row. The rows were left as they were.");
  EXPECT_EQ(editor->model().rowCount(), 2 * kDraws + 1);
}
