// A child process for the killed New Lottery test: opens the main window on
// the program folder that CORVESSA_HOME names, types NAME into New Lottery's
// input box and, once the window waits for the settings file's lock (held
// by the parent), tells its parent so (one byte on stdout) and goes on
// waiting, for the parent's kill. A New Lottery that did not wait says so
// with another byte and ends.
// Usage: corvessa_newlotterychild NAME
#include "core/lottery.h"
#include "gui/lockwait.h"
#include "gui/mainwindow.h"
#include "gui/toolwindows.h"
#include "support/gui/fakeplatform.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char **argv) {
  using namespace corvessa;
  if (argc != 2)
    return 2;
  QApplication app(argc, argv);
  test::FakePlatform platform;
  platform.inputs = {QString::fromLocal8Bit(argv[1])};
  MainWindow *main = MainWindow::showMain(platform, ToolWindows::instance(), startCurrentLottery());
  main->caixinjiancaipiao_Click();
  const bool waiting = windowWaitsRunning() > 0;
  if (write(STDOUT_FILENO, waiting ? "w" : "n", 1) != 1 || !waiting)
    return 1;
  return app.exec();
}
