// A child process for the chart memory test: opens "Pairs" on a draw file
// with the address space limited, as `ulimit -v` limits it, so that once
// the chart's load has made its grid only ROOM megabytes are left (or the
// toolkit's margin and MARGIN_PLUS megabytes more). It then paints the
// chart, scrolls it, makes it larger, closes it, and paints a page with
// scroll bars, as the main window's is, and says on stdout what the chart
// did: "shown ROWS" or "refused: MESSAGE". A toolkit that cannot start a
// thread it paints with waits for it for good: the parent ends such a child.
// Usage: corvessa_chartmemorychild DRAW_FILE ROOM | DRAW_FILE margin+MARGIN_PLUS
#include "charts/framework/tool.h"
#include "core/largearray.h"
#include "core/programstate.h"
#include "gui/frame/gridview.h"
#include "gui/frame/toolwindow.h"
#include "gui/toolwindows.h"
#include "support/core/memoryfailure.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/windows.h"
#include "tools/menus.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>
#include <sys/resource.h>
#include <utility>

using namespace corvessa;

namespace {

std::size_t roomBytes = 0;

// "Pairs" as the menus have it, but the address space ends `roomBytes`
// past what its load has mapped.
const ToolRegistry &tools() {
  static const ToolRegistry registry = [] {
    ToolEntry chart = *toolRegistry().find(QStringLiteral("frm3dliangma"));
    const auto load = chart.load;
    chart.load = [load](ToolWindowState &state, const DrawHistory &history) {
      load(state, history);
      // Once: a chart refused loads again, without draws.
      static bool limited = false;
      if (std::exchange(limited, true))
        return;
      rlimit limit{};
      getrlimit(RLIMIT_AS, &limit);
      limit.rlim_cur = rlim_t(test::statusKilobytes("VmSize")) * 1024 + rlim_t(roomBytes);
      setrlimit(RLIMIT_AS, &limit);
    };
    ToolRegistry r;
    r.add(chart);
    return r;
  }();
  return registry;
}

// Paints the window now and lets the toolkit finish what it posted.
void paint(QWidget *window) {
  window->repaint();
  QTest::qWait(50);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3)
    return 2;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  keepFreedHeapForNextCharts();
  QApplication app(argc, argv);
  programState().DataFilePath = QString::fromLocal8Bit(argv[1]);
  const QByteArray room(argv[2]);
  constexpr QByteArrayView kMarginPlus = "margin+";
  roomBytes = std::size_t(room.mid(room.startsWith(kMarginPlus) ? kMarginPlus.size() : 0).toULongLong()) << 20;
  if (room.startsWith(kMarginPlus))
    roomBytes += toolkitMarginBytes();

  test::FakePlatform platform;
  ToolWindows windows(tools());
  auto *chart = qobject_cast<ToolWindow *>(windows.open(QStringLiteral("frm3dliangma"), platform));
  if (!chart || !test::waitUntilOnScreen(chart))
    return 3;
  paint(chart);
  chart->gridView()->verticalScrollBar()->setValue(0);
  paint(chart);
  chart->resize(1000, 760);
  paint(chart);
  const int rows = chart->gridView()->model()->rowCount();
  chart->close();
  delete chart;

  QTextBrowser page;
  page.setPlainText(QString(400, QLatin1Char('x')).repeated(200));
  page.resize(700, 400);
  page.show();
  if (!test::waitUntilOnScreen(&page))
    return 3;
  paint(&page);
  page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum());
  paint(&page);

  if (platform.messages.empty())
    std::printf("shown %d\n", rows);
  else
    std::printf("refused: %s\n", qPrintable(platform.messages.front().text));
  return 0;
}
