// The pages that buttons hand to the system's browser: each opener names its
// page in one "Error:" message with the warning icon when no browser takes
// it, and says nothing when one does.
#include "core/paths.h"
#include "gui/editor/draweditor.h"
#include "gui/frame/toolwindow.h"
#include "gui/mainwindow.h"
#include "gui/sitepages.h"
#include "gui/startwindow.h"
#include "gui/toolwindows.h"
#include "support/core/qtprint.h"
#include "support/core/testhome.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/windows.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace corvessa;

namespace {

class Pages : public ::testing::Test {
 protected:
  void TearDown() override { test::destroyAllWindows(); }
  test::TestHome home;
  test::FakePlatform platform;
};

// Each button or item that hands a page to the browser, on windows of their own.
struct Opener {
  const char *name;
  std::function<void()> press;
  QString page;
  int questions;  // asked before the page is opened
};

std::vector<Opener> everyOpener(test::TestHome &home, Platform &platform) {
  home.writeLottery("A", "1 1 2 3\r\n2 4 5 6\r\n");
  home.selectLottery("A");
  auto *start = new StartWindow(platform);
  start->show();
  MainWindow *main = MainWindow::showMain(platform, startCurrentLottery());
  auto *editor = new DrawEditor(platform);
  editor->show();
  auto *tool = qobject_cast<ToolWindow *>(ToolWindows::instance().open("frm4qufenge", platform));
  if (!tool)
    return {};
  const auto click = [](QPushButton *button) { return [button] { QTest::mouseClick(button, Qt::LeftButton); }; };
  return {
      {"Home Page", click(start->Command1), homePageAddress(), 0},
      {"main Help", click(main->Command11), helpPagePath("\\help\\Corvessa.htm"), 0},
      {"New Lottery Help",
       [main] { main->menu("caixinjian")->findChild<QAction *>("caixinjiancaipiaobzh")->trigger(); },
       helpPagePath("\\help\\New_Lottery.htm"), 0},
      {"Edit Drawings Help", click(editor->Command18), helpPagePath("\\help\\Edit_Drawings.htm"), 0},
      {"Data Download Help", click(editor->Command15), helpPagePath("\\help\\Data_Download-Data_Import.htm"), 0},
      {"Download", click(editor->Command14), downloadPageAddress(), 1},
      {"tool Help", click(tool->button("Command3")), helpPagePath("\\help\\Four_Regions-1234.htm"), 0},
  };
}

void expectPageNamed(const test::FakePlatform &platform, const QString &page) {
  EXPECT_EQ(platform.lastMessage().title, "Error:");
  EXPECT_EQ(platform.lastMessage().style, MessageStyle::OkWarning);  // its icon agrees with its title
  EXPECT_EQ(platform.lastMessage().text, "No web browser could be started for the page\r\n" + page);
}

// An xdg-open of the test's own first on the PATH: it notes each page it is
// given, waits while the hold file is there, and ends with the status set.
class ScriptedOpener {
 public:
  ScriptedOpener() : path_(qgetenv("PATH")) {
    qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + path_);
    setStatus("exit 0");
  }
  ~ScriptedOpener() { qputenv("PATH", path_); }
  // "exit N", or a first line that no system can start.
  void setStatus(const QByteArray &ending, bool startable = true) {
    QFile script(dir_.filePath("xdg-open"));
    script.remove();
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write((startable ? "#!/bin/sh\n" : "#!/nowhere/sh\n") + QByteArray("printf '%s\\n' \"$1\" >> '") +
                 QFile::encodeName(dir_.filePath("given")) + "'\nwhile [ -e '" + QFile::encodeName(holdFile()) +
                 "' ]; do sleep 0.02; done\n" + ending + "\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  QStringList given() const {
    QFile file(dir_.filePath("given"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                          : QStringList();
  }
  QString holdFile() const { return dir_.filePath("hold"); }

 private:
  QTemporaryDir dir_;
  QByteArray path_;
};

}  // namespace

TEST_F(Pages, APageNoBrowserTakesIsNamedInOneErrorMessage) {
  const std::vector<Opener> openers = everyOpener(home, platform);
  ASSERT_FALSE(openers.empty());
  for (const Opener &c : openers) {
    for (const bool starts : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (starts ? ", browser starts" : ", no browser"));
      platform.browserStarts = starts;
      platform.messages.clear();
      platform.opened.clear();
      platform.answers = {MessageAnswer::Yes};
      c.press();
      EXPECT_EQ(platform.opened, QStringList{c.page});
      ASSERT_EQ(int(platform.messages.size()), c.questions + (starts ? 0 : 1));
      if (!starts)
        expectPageNamed(platform, c.page);
    }
  }
}

// The desktop's opener is watched to its end: a page it could not open
// (xdg-open's status 3, "no method available", on a desktop without a
// browser) or that it could not even start for is named once it has ended;
// one it opened says nothing. The window is never held while it runs.
TEST_F(Pages, TheDesktopsOpenerIsWatchedToItsEnd) {
  ScriptedOpener xdgOpen;
  platform.desktopBrowser = true;
  const std::vector<Opener> openers = everyOpener(home, platform);
  ASSERT_FALSE(openers.empty());
  const struct {
    const char *name;
    QByteArray ending;
    bool startable, fails;
  } outcomes[] = {
      {"opened", "exit 0", true, false},
      {"no method available", "exit 3", true, true},
      {"killed", "kill -9 $$", true, true},
      {"cannot start", "exit 0", false, true},
  };
  int given = 0;
  for (const auto &outcome : outcomes) {
    xdgOpen.setStatus(outcome.ending, outcome.startable);
    for (const Opener &c : openers) {
      SCOPED_TRACE(std::string(c.name) + ", " + outcome.name);
      platform.messages.clear();
      platform.answers = {MessageAnswer::Yes};
      c.press();
      const int said = c.questions + (outcome.fails ? 1 : 0);
      if (outcome.startable) {
        ++given;
        ASSERT_TRUE(QTest::qWaitFor([&] { return xdgOpen.given().size() == given; }));
        EXPECT_EQ(xdgOpen.given().back(), c.page);
      }
      ASSERT_TRUE(QTest::qWaitFor([&] { return int(platform.messages.size()) == said; }));
      ASSERT_TRUE(QTest::qWaitFor([&] { return platform.desktopOpener.running() == 0; }));
      QTest::qWait(20);  // and nothing more comes
      ASSERT_EQ(int(platform.messages.size()), said);
      if (outcome.fails)
        expectPageNamed(platform, c.page);
    }
  }

  // While the opener looks for a browser, the window goes on taking clicks.
  xdgOpen.setStatus("exit 3");
  QFile hold(xdgOpen.holdFile());
  ASSERT_TRUE(hold.open(QIODevice::WriteOnly));
  hold.close();
  platform.messages.clear();
  openers[1].press();
  openers[1].press();
  ASSERT_TRUE(QTest::qWaitFor([&] { return xdgOpen.given().size() == given + 2; }));
  EXPECT_EQ(platform.desktopOpener.running(), 2);
  EXPECT_TRUE(platform.messages.empty());
  ASSERT_TRUE(hold.remove());
  ASSERT_TRUE(QTest::qWaitFor([&] { return platform.messages.size() == 2; }));
  expectPageNamed(platform, openers[1].page);

  // A page that is not there opens nothing and says nothing.
  openPage(platform, MainWindow::instance(), home.path() + "/no such page.htm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return xdgOpen.given().size() == given + 3; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return platform.desktopOpener.running() == 0; }));
  QTest::qWait(20);
  EXPECT_EQ(int(platform.messages.size()), 2);
}
