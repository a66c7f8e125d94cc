// A child process for the chart memory test: opens "Pairs" on a draw file
// with the address space limited, as `ulimit -v` limits it, so that once
// the chart's load has made its grid only ROOM megabytes are left (or the
// toolkit's margin and MARGIN_PLUS megabytes more). Given NUMBERS, it opens
// "Straight Number Enquire" instead and enquires each text in turn; the
// limit comes once the last enquiry has made its grid. It then paints the
// chart, scrolls it, makes it larger, closes it, and paints a page with
// scroll bars, as the main window's is, and says on stdout what the chart
// showed, "ROWS x COLUMNS" beside its fixed row and column, and each
// message: "said: MESSAGE". Where the word "limit" stands among the NUMBERS,
// the limit comes there instead: once the load, or the enquiries before the
// word, have made their grid, so that those after it run under it. A
// toolkit that cannot start a thread it paints with waits for it for good:
// the parent ends such a child.
// Usage: corvessa_chartmemorychild DRAW_FILE ROOM [NUMBERS...]
//        corvessa_chartmemorychild DRAW_FILE margin+MARGIN_PLUS [NUMBERS...]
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>
#include <sys/resource.h>
#include <utility>

using namespace corvessa;

namespace {

const QString kChart = QStringLiteral("frm3dliangma");
const QString kEnquiry = QStringLiteral("frmzhixuanhaocx");

std::size_t roomBytes = 0;
int enquiriesBeforeLimit = 0;  // still to run before the limit; none: the limit comes with the load

// The address space ends `roomBytes` past what is mapped now; once only: a
// chart refused loads again, without draws.
void limitAddressSpace() {
  static bool limited = false;
  if (std::exchange(limited, true))
    return;
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = rlim_t(test::statusKilobytes("VmSize")) * 1024 + rlim_t(roomBytes);
  setrlimit(RLIMIT_AS, &limit);
}

// "Pairs" and "Straight Number Enquire" as the menus have them, but the
// address space is limited once the chart's load, or the enquiry's load or
// its last enquiry before the limit, has made its grid.
const ToolRegistry &tools() {
  static const ToolRegistry registry = [] {
    ToolEntry chart = *toolRegistry().find(kChart);
    chart.load = [load = chart.load](ToolWindowState &state, const DrawHistory &history) {
      load(state, history);
      limitAddressSpace();
    };
    ToolEntry enquiry = *toolRegistry().find(kEnquiry);
    enquiry.load = [load = enquiry.load](ToolWindowState &state, const DrawHistory &history) {
      load(state, history);
      if (enquiriesBeforeLimit == 0)
        limitAddressSpace();
    };
    for (ControlDesign &c : enquiry.design.controls)
      if (c.role == ControlRole::Enquiry)
        c.action = [enquire = c.action](ToolWindowState &state) {
          enquire(state);
          if (--enquiriesBeforeLimit == 0)
            limitAddressSpace();
        };
    ToolRegistry r;
    r.add(chart);
    r.add(enquiry);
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
  if (argc < 3)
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
  QStringList enquiries;
  for (int i = 3; i < argc; ++i)
    enquiries << QString::fromLocal8Bit(argv[i]);
  const qsizetype limitHere = enquiries.indexOf(QStringLiteral("limit"));
  enquiriesBeforeLimit = int(limitHere < 0 ? enquiries.size() : limitHere);
  enquiries.removeAll(QStringLiteral("limit"));

  test::FakePlatform platform;
  ToolWindows windows(tools());
  auto *chart = qobject_cast<ToolWindow *>(windows.open(enquiries.isEmpty() ? kChart : kEnquiry, platform));
  if (!chart || !test::waitUntilOnScreen(chart))
    return 3;
  for (const QString &numbers : enquiries) {
    chart->textBox(QStringLiteral("Text1"))->setPlainText(numbers);
    chart->button(QStringLiteral("Command2"))->click();
  }
  paint(chart);
  chart->gridView()->verticalScrollBar()->setValue(0);
  chart->gridView()->horizontalScrollBar()->setValue(chart->gridView()->horizontalScrollBar()->maximum());
  paint(chart);
  chart->resize(1000, 760);
  paint(chart);
  const int rows = chart->gridView()->model()->rowCount(), cols = chart->gridView()->model()->columnCount();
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

  std::printf("%d x %d\n", rows, cols);
  for (const auto &m : platform.messages)
    std::printf("said: %s\n", qPrintable(m.text));
  return 0;
}
