// The start-up window, the main window, its menus and the lottery actions,
// driven as a user would, with the scripted platform answering the dialogs.
#include "core/lottery.h"
#include "core/paths.h"
#include "core/programstate.h"
#include "charts/framework/tool.h"
#include "charts/framework/toolframe.h"
#include "tools/menus.h"
#include "gui/editor/draweditor.h"
#include "gui/editor/drawingsmodel.h"
#include "gui/lockwait.h"
#include "gui/mainwindow.h"
#include "gui/startwindow.h"
#include "gui/toolwindows.h"
#include "support/gui/menuwindows.h"
#include "support/gui/windows.h"
#include "support/core/diskfailure.h"
#include "support/core/heldlock.h"
#include "support/core/menuitems.h"
#include "support/core/pausedstat.h"
#include "support/core/qtprint.h"
#include "support/core/testhome.h"
#include "support/gui/fakeplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char **environ;

using namespace corvessa;
using corvessa::test::FakePlatform;
using corvessa::test::TestHome;

namespace {

class Shell : public ::testing::Test {
 protected:
  void TearDown() override {
    test::destroyAllWindows();
  }
  MainWindow *openMain(ToolWindows &toolWindows = ToolWindows::instance()) {
    MainWindow *main = MainWindow::showMain(platform, toolWindows, startCurrentLottery());
    EXPECT_TRUE(test::waitUntilOnScreen(main));
    return main;
  }
  QByteArray settingsBytes() const { return home.readFile(settingsFilePath()); }

  TestHome home;
  FakePlatform platform;
};

// The menu a category button pops up, with its entries as the user sees them:
// captions, "-" for a separator.
QStringList popUp(QPushButton *button) {
  QTest::mouseClick(button, Qt::LeftButton);
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  if (!menu)
    return {QStringLiteral("<no popup>")};
  QStringList entries;
  for (QAction *action : menu->actions())
    entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
  menu->close();
  return entries;
}

}  // namespace

TEST_F(Shell, StartOpensTheMainWindowAndClosesTheWelcomeWindow) {
  QPointer<StartWindow> start = new StartWindow(platform);
  start->show();
  EXPECT_EQ(start->windowTitle(), "Welcome to use this software.");
  EXPECT_TRUE(start->Option1->isChecked());
  EXPECT_EQ(start->Option1->text(), "Pick3 Daily3 Cash3 Play3");
  EXPECT_EQ(start->Command1->text(), "Home Page");
  EXPECT_EQ(start->Command1->geometry(), QRect(16, 48, 105, 25));  // 240, 720, 1575, 375 twips

  QTest::mouseClick(start->Command1, Qt::LeftButton);
  QTest::mouseClick(start->Command1, Qt::LeftButton);
  EXPECT_EQ(platform.opened.size(), 2);  // each press asks again; the window stays
  EXPECT_TRUE(QFileInfo(platform.opened[0]).isFile()) << platform.opened[0].toStdString();
  EXPECT_TRUE(start->isVisible());

  QTest::mouseClick(start->Command2, Qt::LeftButton);
  test::finishWindowWaits();
  QApplication::processEvents();
  ASSERT_NE(MainWindow::instance(), nullptr);
  EXPECT_TRUE(MainWindow::instance()->isVisible());
  EXPECT_EQ(MainWindow::instance()->windowTitle(), "Corvessa");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(start.isNull());
  EXPECT_EQ(programState().GameType, 0);
}

// The one game option stays chosen whatever is done to it: a click, the
// keys that press it (Space, and Return where the desktop's theme presses
// buttons with it too, as a press by code does here), or clearing it by
// code. "Start" then opens the main window.
TEST_F(Shell, TheGameOptionStaysChosenAndStartOpensTheMainWindow) {
  QPointer<StartWindow> start = new StartWindow(platform);
  start->show();
  ASSERT_TRUE(test::waitUntilOnScreen(start));
  QRadioButton *option = start->Option1;
  option->setFocus();
  const std::pair<const char *, std::function<void()>> doings[] = {
      {"a click", [&] { QTest::mouseClick(option, Qt::LeftButton); }},
      {"a second click", [&] { QTest::mouseClick(option, Qt::LeftButton); }},
      {"Space", [&] { QTest::keyClick(option, Qt::Key_Space); }},
      {"Return", [&] { QTest::keyClick(option, Qt::Key_Return); }},
      {"a press by code", [&] { option->click(); }},
      {"clearing it by code", [&] { option->setChecked(false); }},
  };
  for (const auto &[what, doing] : doings) {
    doing();
    EXPECT_TRUE(option->isChecked()) << "after " << what;
  }
  EXPECT_EQ(programState().GameType, 0);

  QTest::mouseClick(start->Command2, Qt::LeftButton);
  test::finishWindowWaits();
  ASSERT_NE(MainWindow::instance(), nullptr);
  EXPECT_TRUE(MainWindow::instance()->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(start.isNull());
}

// When the start cannot make the user's folders, the message says why, over
// the main window alone: the welcome window is gone by then.
TEST_F(Shell, AFolderThatCannotBeMadeIsSaidOverTheMainWindowAlone) {
  home.writeFile("afile", "not a folder\r\n");
  qputenv("CORVESSA_HOME", QFile::encodeName(home.path() + "/afile/home"));
  QPointer<StartWindow> start = new StartWindow(platform);
  start->show();
  QTest::mouseClick(start->Command2, Qt::LeftButton);
  test::finishWindowWaits();
  ASSERT_NE(MainWindow::instance(), nullptr);
  ASSERT_TRUE(test::waitUntilOnScreen(MainWindow::instance()));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.lastMessage().title, "Error:");
  EXPECT_EQ(platform.lastMessage().text, "Cannot create the data folder " + home.path() + "/afile/home/data/: " +
                                             home.path() + "/afile: Not a directory");
  EXPECT_EQ(platform.lastMessage().shownWindows, QStringList{"Corvessa"});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(start.isNull());
  ASSERT_NE(MainWindow::instance(), nullptr);
  EXPECT_TRUE(MainWindow::instance()->isVisible());
  EXPECT_EQ(MainWindow::instance()->Label2->text(), "Lottery:Pick3.");
}

TEST_F(Shell, MainWindowLayoutAndHelpPage) {
  MainWindow *main = openMain();
  EXPECT_EQ(main->size(), QSize(669, 308));  // 10035 x 4620 twips
  EXPECT_EQ(main->Command8->text(), "Winning number from");
  EXPECT_EQ(main->Command8->geometry(), QRect(16, 184, 137, 17));
  EXPECT_EQ(main->Command4->text(), "Sum&&Width");
  EXPECT_EQ(main->Command15->geometry(), QRect(160, 232, 137, 17));
  EXPECT_EQ(main->WebBrowser1->geometry(), QRect(320, 16, 297, 273));
  EXPECT_EQ(main->Command16->text(), "New");
  EXPECT_EQ(main->Command16->toolTip(), "Click here,You may get the newest information about this software.");
  EXPECT_EQ(main->Command1->text(), "Exit");
  EXPECT_EQ(main->Label1->text(), "v15.1");
  // The page lies beside the program, not in the overridden program folder.
  EXPECT_EQ(programState().HelpPagePath, QCoreApplication::applicationDirPath() + "/help/Quillaro.htm");
  EXPECT_EQ(main->WebBrowser1->source().toLocalFile(), programState().HelpPagePath);
  EXPECT_FALSE(main->WebBrowser1->toPlainText().trimmed().isEmpty());

  // "New" replaces the page in the pane; "Help" still goes to the system's browser.
  QTest::mouseClick(main->Command16, Qt::LeftButton);
  EXPECT_EQ(main->WebBrowser1->source().toLocalFile(), helpFolder() + "News.htm");
  EXPECT_FALSE(main->WebBrowser1->toPlainText().trimmed().isEmpty());
  QTest::mouseClick(main->Command11, Qt::LeftButton);
  EXPECT_EQ(platform.opened, QStringList{helpFolder() + "Corvessa.htm"});
}

TEST_F(Shell, FirstStartMakesTheFoldersAFirstLotteryAndTheSettingsFile) {
  QDir(home.path()).removeRecursively();
  MainWindow *main = openMain();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(QFileInfo(home.path() + "/data/Pick3.txt").isFile());
  EXPECT_EQ(QFileInfo(home.path() + "/data/Pick3.txt").size(), 0);
  EXPECT_EQ(settingsBytes(), QByteArray("\"Pick3.txt\"\r\n"));
  EXPECT_EQ(main->Label2->text(), "Lottery:Pick3.");
  EXPECT_EQ(programState().DataFilePath, home.path() + "/data/Pick3.txt");
}

TEST_F(Shell, CurrentLotteryIsReadFromTheSettingsFile) {
  struct Case {
    QByteArray ini;
    QString label;
    QString dataFile;
  };
  const Case cases[] = {
      {"\"NY.txt\"\r\n", "Lottery:NY.", "NY.txt"},
      {"\"A.txt\"\r\n\"my.lot.txt\"\r\n", "Lottery:my.lot.", "my.lot.txt"},  // the last record counts
      {"\"Missing.txt\"\r\n", "Lottery:Missing.", "Missing.txt"},            // not checked here
  };
  for (const Case &c : cases) {
    home.writeFile("Varnel3/shujuwenjian.ini", c.ini);
    MainWindow *main = openMain();
    EXPECT_EQ(main->Label2->text(), c.label);
    EXPECT_EQ(programState().DataFilePath, home.path() + "/data/" + c.dataFile);
    delete main;
  }
}

// A settings file whose name cannot be used is said once, and the program goes
// on with the first lottery without ever reading or writing the named file.
TEST_F(Shell, ASettingsFileNameThatCannotBeUsedIsReportedOnceAndNeverOpened) {
  const QString victim = home.writeFile("outside/victim.cfg", "do not touch\r\n");
  home.writeLottery("Pick3", "1 1 2 3\r\n");  // the first lottery exists already: it is kept
  home.writeLottery("sub/NY", "2 4 5 6\r\n");
  struct Case {
    const char *name;
    QByteArray ini;
    QString said;  // what the message says is wrong
  };
  const Case cases[] = {
      {"leads out with ..", "\"../outside/victim.cfg\"\r\n",
       "names the lottery file \"../outside/victim.cfg\", which cannot be used: A lottery name cannot contain / or \\."},
      {"absolute path", "\"" + QFile::encodeName(victim) + "\"\r\n",
       "names the lottery file \"" + victim + "\", which cannot be used: A lottery name cannot contain / or \\."},
      {"empty name", "\"\"\r\n", "names no lottery file."},
      {"empty file", "", "names no lottery file."},
      {"path separator", "\"sub/NY.txt\"\r\n",
       "names the lottery file \"sub/NY.txt\", which cannot be used: A lottery name cannot contain / or \\."},
      {"the data folder itself", "\".\"\r\n",
       "names the lottery file \".\", which cannot be used: A lottery name cannot be dots only."},
      {"a save's temporary file", "\"X.txt.~abcde\"\r\n",
       "names the lottery file \"X.txt.~abcde\", which cannot be used: It is named as the temporary file of a save "
       "(NAME.txt.~ and five letters or figures), which the next save of that lottery removes."},
      {"not a .txt file", "\"X.txt.lock\"\r\n",
       "names the lottery file \"X.txt.lock\", which cannot be used: A lottery file's name ends in .txt."},
      // What would show as nothing is named by its code.
      {"a control character", "\"NY\x1b.txt\"\r\n",
       "names the lottery file \"NY<U+001B>.txt\", which cannot be used: A lottery name cannot contain a control "
       "character."},
  };
  for (const Case &c : cases) {
    platform.messages.clear();
    home.writeFile("Varnel3/shujuwenjian.ini", c.ini);
    MainWindow *main = openMain();
    ASSERT_EQ(platform.messages.size(), 1u) << c.name;
    EXPECT_EQ(platform.lastMessage().title, "Error:") << c.name;
    // Over the main window on the screen, not alone in a corner of it.
    EXPECT_TRUE(platform.lastMessage().ownerShown) << c.name;
    EXPECT_EQ(platform.lastMessage().ownerCaption, "Corvessa") << c.name;
    EXPECT_EQ(platform.lastMessage().text, "The settings file " + settingsFilePath() + " " + c.said +
                                               "\r\nCorvessa goes on as at a first start, with the lottery Pick3.")
        << c.name;
    EXPECT_EQ(main->Label2->text(), "Lottery:Pick3.") << c.name;
    EXPECT_EQ(programState().DataFilePath, home.dataFile("Pick3")) << c.name;
    EXPECT_EQ(settingsBytes(), "\"Pick3.txt\"\r\n") << c.name;

    // Save in the draw editor goes to the first lottery, never to the named file.
    DrawEditor editor(platform);
    EXPECT_EQ(editor.model().text(0, 0), "1") << c.name;
    for (int column = 0; column < 4; ++column)
      editor.model().setText(1, column, "2");
    editor.SaveDrawings();
    test::finishWindowWaits();
    EXPECT_EQ(platform.lastMessage().text, "OK!") << c.name;
    EXPECT_EQ(home.readFile(home.dataFile("Pick3")), "1 1 2 3\r\n2 2 2 2\r\n") << c.name;
    home.writeLottery("Pick3", "1 1 2 3\r\n");
    delete main;
  }
  EXPECT_EQ(home.readFile(victim), "do not touch\r\n");
  EXPECT_EQ(home.readFile(home.dataFile("sub/NY")), "2 4 5 6\r\n");
  EXPECT_EQ(QDir(home.path() + "/outside").entryList(QDir::Files), QStringList{"victim.cfg"});

  // The next start finds the settings file sound again.
  platform.messages.clear();
  openMain();
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Shell, ASettingsFileThatCannotBeReadIsReportedOnce) {
  QDir().mkpath(settingsFilePath());  // a folder in its place
  MainWindow *main = openMain();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.lastMessage().title, "Error:");
  EXPECT_TRUE(platform.lastMessage().ownerShown);
  EXPECT_TRUE(platform.lastMessage().text.startsWith("Cannot read the settings file " + settingsFilePath() +
                                                     ": It is not a file.\r\nCorvessa goes on as at a first start"))
      << platform.lastMessage().text.toStdString();
  EXPECT_TRUE(platform.lastMessage().text.contains("Cannot write the settings file " + settingsFilePath()));
  EXPECT_EQ(main->Label2->text(), "Lottery:Pick3.");
  EXPECT_EQ(programState().DataFilePath, home.dataFile("Pick3"));
  EXPECT_TRUE(QFileInfo(home.dataFile("Pick3")).isFile());
}

TEST_F(Shell, CategoryMenusHoldTheirItemsInOrder) {
  MainWindow *main = openMain();
  const QStringList buttons = test::menuButtons();
  EXPECT_EQ(buttons.size(), int(toolMenus().size()));
  for (const QString &caption : buttons) {
    SCOPED_TRACE(caption.toStdString());
    QPushButton *button = test::categoryButton(main, caption);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(popUp(button), test::menuEntries(caption));
  }
  EXPECT_EQ(popUp(main->Command12), (QStringList{"New Lottery", "New Lottery Help"}));

  // "&&" shows one ampersand.
  EXPECT_EQ(main->Command4->text().replace("&&", "&"), "Sum&Width");

  // The program's menu table, entry by entry: the menu, the caption, the
  // tool's window and whether it opens with the wait caption; one window per item.
  std::size_t entry = 0;
  QSet<QString> windows;
  for (const ToolMenu &m : toolMenus())
    for (const ToolMenuItem &item : m.items) {
      ASSERT_LT(entry, std::size(test::kMenuEntries));
      const test::MenuItemCase &c = test::kMenuEntries[entry++];
      SCOPED_TRACE(item.name);
      EXPECT_STREQ(m.buttonCaption, c.menu);
      EXPECT_STREQ(item.caption, c.caption);
      EXPECT_EQ(item.isSeparator(), c.isSeparator());
      if (item.isSeparator())
        continue;
      EXPECT_EQ(item.windowName(), c.window);
      EXPECT_EQ(item.opening == Opening::WithWait, c.waitCaption);
      windows.insert(item.windowName());
    }
  EXPECT_EQ(entry, std::size(test::kMenuEntries));
  EXPECT_EQ(windows.size(), test::menuToolCount());
}

TEST_F(Shell, EveryMenuItemIsEnabled) {
  MainWindow *main = openMain();
  int items = 0;
  for (const ToolMenu &m : toolMenus())
    for (const ToolMenuItem &item : m.items)
      if (!item.isSeparator()) {
        EXPECT_TRUE(main->menu(m.name)->findChild<QAction *>(item.name)->isEnabled()) << item.name;
        ++items;
      }
  EXPECT_EQ(items, test::menuToolCount());
}

// Tool windows are stand-ins here, tools of the test's own registry that the
// menu items open: each load is counted, and what the main window showed
// while it ran is recorded.
struct StandInTools {
  explicit StandInTools(std::initializer_list<const char *> windowNames,
                        ComingForward comingForward = ComingForward::Raise)
      : windows(registry, comingForward) {
    for (const char *name : windowNames) {
      ToolDesign d;
      d.windowName = d.caption = QString::fromLatin1(name);
      d.cols = 1;
      d.controls = {charts::gridControl()};
      d.showsLoadingCaption = false;  // the busy pointer seen is the main window's
      registry.add({d, [this](ToolWindowState &, const DrawHistory &) {
                      ++created;
                      captionDuringLoad = MainWindow::instance()->windowTitle();
                      busyDuringLoad = QApplication::overrideCursor() &&
                                       QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                    }});
    }
  }
  QWidget *window(const char *windowName) const { return windows.openInstance(windowName); }

  ToolRegistry registry;
  ToolWindows windows{registry};
  int created = 0;
  QString captionDuringLoad;
  bool busyDuringLoad = false;
};

QAction *menuAction(MainWindow *main, const char *menuName, const char *item) {
  return main->menu(menuName)->findChild<QAction *>(item);
}

TEST_F(Shell, WithWaitItemsShowTheWaitCaptionThenCorvessaAgain) {
  StandInTools tools{"frm4qufenge", "frmzuxuan4"};  // with wait, plain
  MainWindow *main = openMain(tools.windows);
  main->setWindowTitle("changed meanwhile");
  menuAction(main, "caigaopin7ma", "cai1234daima")->trigger();
  EXPECT_EQ(tools.captionDuringLoad, "Loading......Please wait......");
  EXPECT_TRUE(tools.busyDuringLoad);
  EXPECT_EQ(main->windowTitle(), "Corvessa");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  main->setWindowTitle("unchanged by a plain item");
  menuAction(main, "caigaopin7ma", "caiwan4")->trigger();
  EXPECT_EQ(tools.captionDuringLoad, "unchanged by a plain item");
  EXPECT_FALSE(tools.busyDuringLoad);
  EXPECT_EQ(main->windowTitle(), "unchanged by a plain item");
}

TEST_F(Shell, AnOpenToolIsBroughtForwardAClosedOneLoadsAfresh) {
  StandInTools tools{"frm4qufenge"};
  MainWindow *main = openMain(tools.windows);
  QAction *item = menuAction(main, "caigaopin7ma", "cai1234daima");
  item->trigger();
  QPointer<QWidget> first = tools.window("frm4qufenge");
  item->trigger();
  EXPECT_EQ(tools.created, 1);
  EXPECT_EQ(tools.window("frm4qufenge"), first.data());
  EXPECT_TRUE(first->isVisible());
  // A window the user minimised comes back as it was before, in front.
  for (const Qt::WindowStates before : {Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized)}) {
    first->setWindowState(before | Qt::WindowMinimized);
    item->trigger();
    EXPECT_EQ(tools.created, 1);
    EXPECT_FALSE(first->windowState() & Qt::WindowMinimized) << int(before);
    EXPECT_EQ(first->windowState() & Qt::WindowMaximized, before & Qt::WindowMaximized);
    EXPECT_TRUE(first->isVisible());
  }

  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  item->trigger();
  EXPECT_EQ(tools.created, 2);
  EXPECT_NE(tools.window("frm4qufenge"), nullptr);
}

// What the program itself does to a window: hides and shows it, not what
// the desktop does to it.
struct ShowsAndHides : QObject {
  explicit ShowsAndHides(QWidget *window) { window->installEventFilter(this); }
  bool eventFilter(QObject *, QEvent *event) override {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous())
      seen << (event->type() == QEvent::Show ? "shown" : "hidden");
    return false;
  }
  QStringList seen;
};

// A tool chosen again comes to the user as the window system lets a program
// bring its window forward: raised in place where the program decides
// (X11), shown anew where the desktop does (Wayland, where a new window is
// the one it puts in front of the main window and back from minimised).
// Either way the window is the one that was open, not loaded again, and
// comes back maximised if it was.
TEST_F(Shell, AToolChosenAgainComesForwardAsTheWindowSystemAllows) {
  EXPECT_EQ(comingForwardOn(u"xcb"), ComingForward::Raise);
  EXPECT_EQ(comingForwardOn(u"offscreen"), ComingForward::Raise);
  EXPECT_EQ(comingForwardOn(u"wayland"), ComingForward::ShowAnew);
  EXPECT_EQ(comingForwardOn(u"wayland-egl"), ComingForward::ShowAnew);

  for (const ComingForward way : {ComingForward::Raise, ComingForward::ShowAnew}) {
    SCOPED_TRACE(way == ComingForward::Raise ? "raised" : "shown anew");
    StandInTools tools({"frm4qufenge"}, way);
    MainWindow *main = openMain(tools.windows);
    QAction *item = menuAction(main, "caigaopin7ma", "cai1234daima");
    item->trigger();
    QWidget *chart = tools.window("frm4qufenge");
    ASSERT_TRUE(test::waitUntilOnScreen(chart));
    ShowsAndHides shows(chart);
    const QStringList shownAnew =
        way == ComingForward::Raise ? QStringList{} : QStringList{"hidden", "shown"};
    for (const Qt::WindowStates before :
         {Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized),
          Qt::WindowStates(Qt::WindowMinimized), Qt::WindowMaximized | Qt::WindowMinimized}) {
      chart->setWindowState(before);
      shows.seen.clear();
      item->trigger();
      EXPECT_EQ(shows.seen, shownAnew) << int(before);
      EXPECT_EQ(tools.window("frm4qufenge"), chart);
      EXPECT_EQ(tools.created, 1);
      EXPECT_TRUE(chart->isVisible());
      EXPECT_FALSE(chart->windowState() & Qt::WindowMinimized) << int(before);
      EXPECT_EQ(chart->windowState() & Qt::WindowMaximized, before & Qt::WindowMaximized);
    }
    test::destroyAllWindows();
  }
}

TEST_F(Shell, ExitClosesTheMainWindowOnly) {
  StandInTools tools{"frmzuxuan4"};
  for (const char *exitButton : {"Command15", "Command1"}) {
    MainWindow *main = openMain(tools.windows);
    menuAction(main, "caigaopin7ma", "caiwan4")->trigger();
    QPointer<QWidget> tool = tools.window("frmzuxuan4");
    QPointer<MainWindow> guard = main;
    QTest::mouseClick(main->findChild<QPushButton *>(exitButton), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << exitButton;
    ASSERT_FALSE(tool.isNull());
    EXPECT_TRUE(tool->isVisible());
    tool->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// New Lottery: each path of the input box, with its message, title and style.
TEST_F(Shell, NewLotteryMessagesForEachPath) {
  home.writeLottery("Old", "1 1 2 3\r\n");
  home.writeFile("Varnel3/shujuwenjian.ini", "\"Old.txt\"\r\n");
  MainWindow *main = openMain();
  struct Case {
    const char *name;
    std::optional<QString> typed;  // nullopt: cancel
    QString message;
    QString title;
  };
  const QString tip = "Friendship Tip:";
  const QString invisible =
      "A lottery name cannot contain an invisible format character, such as a direction mark or a zero-width "
      "space.\r\nPlease enter a valid file name.";
  const Case cases[] = {
      {"cancel", std::nullopt, "You have not entered a name.", tip},
      {"blanks only", "   ", "You have not entered a name.", tip},
      {"existing name", "Old", "This lottery already exists.Please rename.", tip},
      {"existing name with blanks", "  Old ", "This lottery already exists.Please rename.", tip},
      {"path separator", "a/b", "A lottery name cannot contain / or \\.\r\nPlease enter a valid file name.", tip},
      {"backslash", "a\\b", "A lottery name cannot contain / or \\.\r\nPlease enter a valid file name.", tip},
      {"two dots", "..", "A lottery name cannot be dots only.\r\nPlease enter a valid file name.", tip},
      {"double quote", "a\"b", "A lottery name cannot contain a double quote.\r\nPlease enter a valid file name.", tip},
      {"control character", "a\tb", "A lottery name cannot contain a control character.\r\nPlease enter a valid file name.",
       tip},
      {"one dot", ".", "A lottery name cannot be dots only.\r\nPlease enter a valid file name.", tip},
      {"right-to-left override", QString::fromUtf8("NY\u202eabc"), invisible, tip},
      {"zero-width space", QString::fromUtf8("N\u200bY"), invisible, tip},
      // Read by code point: format characters beyond the Basic Multilingual Plane too.
      {"tag letter U+E0041", QString::fromUtf8("NY\U000E0041"), invisible, tip},
      {"musical begin beam U+1D173", QString::fromUtf8("\U0001D173NY"), invisible, tip},
      {"unpaired surrogate", QStringLiteral("NY") + QChar(0xD834),
       "A lottery name cannot contain an unpaired surrogate, which is no character.\r\nPlease enter a valid file "
       "name.",
       tip},
      {"245 bytes", QString(245, 'x'),
       "A lottery name can be at most 244 bytes long; this one has 245.\r\nPlease enter a valid file name.", tip},
      {"251 bytes in UTF-8", QString(2, 'x') + QString::fromUtf8("彩").repeated(83),
       "A lottery name can be at most 244 bytes long; this one has 251.\r\nPlease enter a valid file name.", tip},
  };
  for (const Case &c : cases) {
    platform.messages.clear();
    if (c.typed)
      platform.inputs.push_back(*c.typed);
    main->caixinjiancaipiao_Click();
    test::finishWindowWaits();
    ASSERT_EQ(platform.messages.size(), 1u) << c.name;
    EXPECT_EQ(platform.lastMessage().text, c.message) << c.name;
    EXPECT_EQ(platform.lastMessage().title, c.title) << c.name;
    EXPECT_EQ(platform.lastMessage().style, MessageStyle::OkInformation) << c.name;
    EXPECT_EQ(main->Label2->text(), "Lottery:Old.") << c.name;
    EXPECT_EQ(settingsBytes(), QByteArray("\"Old.txt\"\r\n")) << c.name;
  }
  EXPECT_EQ(platform.inputRequests.back().prompt, "Please enter a valid file name.");
  EXPECT_EQ(platform.inputRequests.back().title, "New Lottery:");
  EXPECT_EQ(platform.inputRequests.back().defaultText, "");
  EXPECT_EQ(home.readFile(home.dataFile("Old")), QByteArray("1 1 2 3\r\n"));  // never truncated
  EXPECT_EQ(QDir(home.path() + "/data").entryList(QDir::Files), QStringList{"Old.txt"});
}

TEST_F(Shell, NewLotteryCreatesAndSelectsTheTrimmedName) {
  MainWindow *main = openMain();
  platform.inputs.push_back("  NY  ");
  QTest::mouseClick(main->Command12, Qt::LeftButton);  // the lottery menu pops up
  auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  popup->findChild<QAction *>("caixinjiancaipiao")->trigger();
  test::finishWindowWaits();
  popup->close();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.lastMessage().text,
            "Lottery have been created and selected.Next, you can click Drawings button to edit it.");
  EXPECT_EQ(platform.lastMessage().title, "Friendship Tip:");
  EXPECT_EQ(settingsBytes(), QByteArray("\"NY.txt\"\r\n"));
  EXPECT_EQ(main->Label2->text(), "Lottery:NY.");
  EXPECT_EQ(programState().DataFilePath, home.path() + "/data/NY.txt");
  EXPECT_TRUE(QFileInfo(home.dataFile("NY")).isFile());
  EXPECT_EQ(QFileInfo(home.dataFile("NY")).size(), 0);

  main->caixinjiancaipiaobzh_Click();
  EXPECT_EQ(platform.opened.back(), helpFolder() + "New_Lottery.htm");
}

// Whatever New Lottery makes, the next start keeps and Select Lottery takes
// again: dots anywhere in the name, a leading dot (the dialog lists such
// files), commas and blanks, characters beyond the Basic Multilingual Plane.
TEST_F(Shell, WhatNewLotteryMakesTheNextStartKeepsAndSelectLotteryTakes) {
  home.writeLottery("Other", "");
  for (const char *typed : {"NY.", "x..y", ".NY", "...NY", "Pick 3,A", "\U0001F600", "\U00020000"}) {
    const QString name = QString::fromUtf8(typed);
    MainWindow *main = openMain();
    platform.messages.clear();
    platform.inputs = {name};
    main->caixinjiancaipiao_Click();
    test::finishWindowWaits();
    ASSERT_EQ(platform.messages.size(), 1u) << typed;
    ASSERT_EQ(platform.lastMessage().text,
              "Lottery have been created and selected.Next, you can click Drawings button to edit it.")
        << typed << ": " << platform.lastMessage().text.toStdString();
    EXPECT_EQ(main->Label2->text(), "Lottery:" + name + ".") << typed;
    delete main;

    main = openMain();  // the next start
    EXPECT_EQ(platform.messages.size(), 1u) << typed << ": " << platform.lastMessage().text.toStdString();
    EXPECT_EQ(main->Label2->text(), "Lottery:" + name + ".") << typed;
    EXPECT_EQ(programState().DataFilePath, home.dataFile(name)) << typed;

    // Away to another lottery and back.
    platform.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    platform.openFiles = {home.dataFile("Other"), home.dataFile(name)};
    main->Command13_Click();
    test::finishWindowWaits();
    main->Command13_Click();
    test::finishWindowWaits();
    EXPECT_EQ(platform.lastMessage().text, "You have selected " + name + ".txt") << typed;
    EXPECT_EQ(settingsBytes(), "\"" + (name + ".txt").toUtf8() + "\"\r\n") << typed;
    EXPECT_EQ(main->Label2->text(), "Lottery:" + name + ".") << typed;
    EXPECT_TRUE(platform.openRequests.back().showHiddenFiles);
    delete main;
  }
}

TEST_F(Shell, TheLongestNameNewLotteryTakesCanBeSavedAndImported) {
  MainWindow *main = openMain();
  const QString name = QString(2, 'x') + QString::fromUtf8("彩").repeated(80) + QString(2, 'y');  // 244 bytes
  platform.inputs.push_back(name);
  main->caixinjiancaipiao_Click();
  test::finishWindowWaits();
  ASSERT_EQ(platform.lastMessage().title, "Friendship Tip:") << platform.lastMessage().text.toStdString();
  ASSERT_EQ(programState().DataFilePath, home.dataFile(name));

  DrawEditor editor(platform);
  for (int column = 0; column < 4; ++column)
    editor.model().setText(0, column, column == 0 ? "125" : "1");
  editor.SaveDrawings();
  test::finishWindowWaits();
  EXPECT_EQ(platform.lastMessage().text, "OK!");
  EXPECT_EQ(home.readFile(home.dataFile(name)), "125 1 1 1\r\n");
  platform.answers.push_back(MessageAnswer::Yes);
  platform.openFiles.push_back(home.writeFile("elsewhere/in.txt", "7 1 1 1\r\n"));
  editor.ImportDrawings();
  test::finishWindowWaits();
  EXPECT_EQ(platform.lastMessage().text, "The program has been imported.");
  EXPECT_EQ(home.readFile(home.dataFile(name)), "7 1 1 1\r\n");
}

TEST_F(Shell, NewLotteryReportsAFileItCannotCreate) {
  MainWindow *main = openMain();
  // A plain file in place of the data folder: no lottery file can be made there, even by root.
  QDir(home.path() + "/data").removeRecursively();
  home.writeFile("data", "");
  platform.inputs.push_back("NY");
  main->caixinjiancaipiao_Click();
  test::finishWindowWaits();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.lastMessage().title, "Error:");
  EXPECT_TRUE(platform.lastMessage().text.startsWith("Cannot create the lottery file " + home.path() + "/data/NY.txt"))
      << platform.lastMessage().text.toStdString();
  EXPECT_EQ(main->Label2->text(), "Lottery:Pick3.");
  EXPECT_EQ(settingsBytes(), QByteArray("\"Pick3.txt\"\r\n"));
}

// When the settings file cannot be written, New Lottery removes the empty file
// it made: the folder agrees with the message, and a retry says the same. A
// settings file the user made read-only is never written (root writes it,
// so that case is left out for root).
TEST_F(Shell, NewLotteryThatCannotWriteTheSettingsFileLeavesNoFile) {
  enum class Fault { SettingsFileLink, SettingsFolderLink, FullDisk, ReadOnly };
  for (Fault fault : {Fault::SettingsFileLink, Fault::SettingsFolderLink, Fault::FullDisk, Fault::ReadOnly}) {
    if (fault == Fault::ReadOnly && geteuid() == 0)
      continue;
    TestHome fresh;
    MainWindow *main = openMain();
    std::optional<test::FailingWrites> full;
    QString reason;
    switch (fault) {
      case Fault::SettingsFileLink:
        QFile::remove(settingsFilePath());
        ASSERT_TRUE(QFile::link(fresh.writeFile("outside/shujuwenjian.ini", "\"Pick3.txt\"\r\n"), settingsFilePath()));
        reason = "It is a symbolic link";
        break;
      case Fault::SettingsFolderLink:
        ASSERT_TRUE(QDir(fresh.path()).mkdir("outside"));
        ASSERT_TRUE(QDir(fresh.path()).rename("Varnel3", "outside/Varnel3"));
        ASSERT_TRUE(QFile::link(fresh.path() + "/outside/Varnel3", fresh.path() + "/Varnel3"));
        reason = "Its folder " + fresh.path() + "/Varnel3 is a symbolic link";
        break;
      case Fault::FullDisk:
        full.emplace();
        reason = "Cannot write its temporary file " + settingsFilePath() + ".~";
        break;
      case Fault::ReadOnly:
        ASSERT_TRUE(QFile::setPermissions(settingsFilePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                                  QFileDevice::ReadOther));
        reason = "It is read-only, and Corvessa never writes over a read-only file. Make it writable, then try "
                 "again.\r\n";
        break;
    }
    for (int attempt = 1; attempt <= 2; ++attempt) {
      platform.messages.clear();
      platform.inputs = {"NY"};
      main->caixinjiancaipiao_Click();
      test::finishWindowWaits();
      ASSERT_EQ(platform.messages.size(), 1u) << int(fault);
      EXPECT_EQ(platform.lastMessage().title, "Error:") << int(fault);
      const QString said = platform.lastMessage().text;
      EXPECT_TRUE(said.startsWith("Cannot write the settings file " + settingsFilePath() + ": " + reason))
          << said.toStdString();
      EXPECT_TRUE(said.endsWith("\r\nThe current lottery stays as it was.")) << said.toStdString();
      if (fault == Fault::FullDisk) {
        EXPECT_TRUE(said.contains(": File too large\r\n")) << said.toStdString();
      }
      EXPECT_EQ(QDir(fresh.path() + "/data").entryList(QDir::Files | QDir::Hidden), QStringList{"Pick3.txt"})
          << int(fault) << " attempt " << attempt;
      EXPECT_EQ(main->Label2->text(), "Lottery:Pick3.");
      EXPECT_EQ(programState().DataFilePath, fresh.dataFile("Pick3"));
    }
    delete main;
  }
}

// While another program holds the settings file's lock, New Lottery and
// Select Lottery wait for it without freezing the main window: it keeps
// painting, its caption says it is saving, and its buttons and close box
// take no input. Once the lock is let go the lottery is made current; a
// lock held past the limit ends in a message that says so, and nothing
// changes.
TEST_F(Shell, NewAndSelectLotteryWaitForTheSettingsLockWithoutFreezing) {
  home.writeLottery("B", "");
  struct Case {
    const char *name;
    bool select;
    int releasedAtLook;  // 0: never
  };
  for (const Case c : {Case{"New Lottery, let go", false, 6}, Case{"New Lottery, held past the limit", false, 0},
                       Case{"Select Lottery, let go", true, 6}, Case{"Select Lottery, held past the limit", true, 0}}) {
    // Guarded: a close box that worked during the wait would take the window.
    QPointer<MainWindow> main = openMain();
    const QByteArray settings = settingsBytes();
    test::LockWaitLimit limit(std::chrono::milliseconds(c.releasedAtLook ? 20000 : 1500));
    test::HeldLock held(settingsFilePath() + "..lock", std::chrono::seconds(30));
    ASSERT_TRUE(held.held());
    platform.messages.clear();
    platform.inputs = {"Fresh"};
    platform.answers = {MessageAnswer::Yes};
    platform.openFiles = {home.dataFile("B")};

    test::WaitWatch watch(main, main->Command14);
    watch.at(2, [&] {
      QTest::mouseClick(main->Command14, Qt::LeftButton);  // "Drawings"
      main->close();
    });
    if (c.releasedAtLook)
      watch.at(c.releasedAtLook, [&] { held.release(); });
    c.select ? main->Command13_Click() : main->caixinjiancaipiao_Click();
    test::finishWindowWaits();
    watch.stop();

    ASSERT_FALSE(main.isNull()) << c.name << ": the main window closed while it waited";
    EXPECT_GE(watch.looks(), c.releasedAtLook ? c.releasedAtLook : 2) << c.name;
    EXPECT_GE(watch.paints(), watch.looks() / 2) << c.name;
    EXPECT_TRUE(watch.hourglass()) << c.name;
    EXPECT_EQ(watch.captions(), QStringList{"Saving,Please wait......"}) << c.name;
    EXPECT_EQ(main->windowTitle(), "Corvessa") << c.name;
    EXPECT_TRUE(main->isVisible()) << c.name;
    EXPECT_TRUE(main->Command14->isEnabled()) << c.name;
    const std::size_t said = c.select ? 2 : 1;  // Select Lottery asks first
    ASSERT_EQ(platform.messages.size(), said) << c.name;  // and no editor opened
    const QString &last = platform.lastMessage().text;
    if (c.releasedAtLook) {
      EXPECT_EQ(last, c.select ? "You have selected B.txt"
                               : "Lottery have been created and selected.Next, you can click Drawings button to edit "
                                 "it.")
          << c.name;
      EXPECT_EQ(main->Label2->text(), c.select ? "Lottery:B." : "Lottery:Fresh.") << c.name;
      EXPECT_EQ(settingsBytes(), c.select ? "\"B.txt\"\r\n" : "\"Fresh.txt\"\r\n") << c.name;
    } else {
      EXPECT_EQ(last, "Cannot write the settings file " + settingsFilePath() +
                          ": The write has waited 1.5 seconds for its lock file " + settingsFilePath() +
                          "..lock, and another program still holds it: as a rule another Corvessa that writes the "
                          "same file.\r\nThe current lottery stays as it was.")
          << c.name;
      EXPECT_EQ(main->Label2->text(), "Lottery:Pick3.") << c.name;
      EXPECT_EQ(settingsBytes(), settings) << c.name;
      EXPECT_FALSE(QFileInfo::exists(home.dataFile("Fresh"))) << c.name;
    }
    test::destroyAllWindows();
    held.release();
    QFile::remove(home.dataFile("Fresh"));
    home.selectLottery("Pick3");
  }
}

// A main window that goes while New Lottery waits for the settings lock
// (the program ends) still leaves the folder as the failed wait would: no
// new file, though no message says so. The file is made only once the lock
// is held, so none is there while it waits.
TEST_F(Shell, NewLotteryEndedDuringItsWaitLeavesNoFile) {
  MainWindow *main = openMain();
  const QByteArray settings = settingsBytes();
  test::LockWaitLimit limit(std::chrono::milliseconds(300));
  test::HeldLock held(settingsFilePath() + "..lock", std::chrono::seconds(30));
  ASSERT_TRUE(held.held());
  platform.messages.clear();
  platform.inputs = {"Fresh"};
  main->caixinjiancaipiao_Click();
  ASSERT_EQ(windowWaitsRunning(), 1);
  EXPECT_FALSE(QFileInfo::exists(home.dataFile("Fresh")));  // waiting, and nothing made yet
  delete main;
  EXPECT_FALSE(QFileInfo::exists(home.dataFile("Fresh")));
  EXPECT_EQ(settingsBytes(), settings);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(windowWaitsRunning(), 0);
}

// A Corvessa killed while its New Lottery waits for the settings lock
// (another Corvessa writes the settings file) leaves no new file behind,
// nor any other change: the child (support/newlotterychild) runs the main
// window, and is killed once it waits.
TEST_F(Shell, NewLotteryKilledDuringItsWaitLeavesNoFile) {
  startCurrentLottery();  // the settings file, as the child's start finds it
  const QByteArray settings = settingsBytes();
  test::HeldLock held(settingsFilePath() + "..lock", std::chrono::seconds(60));
  ASSERT_TRUE(held.held());
  int pipeEnds[2];
  ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  const QByteArray program = CORVESSA_NEW_LOTTERY_CHILD;
  char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>("Fresh"), nullptr};
  pid_t child = -1;
  const int spawned = posix_spawn(&child, program.constData(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  ASSERT_EQ(spawned, 0);
  char said = 0;
  const ssize_t read = ::read(pipeEnds[0], &said, 1);
  close(pipeEnds[0]);
  kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ASSERT_EQ(read, 1) << "the child ended before New Lottery began";
  ASSERT_EQ(said, 'w') << "New Lottery did not wait for the settings lock";
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(QFileInfo::exists(home.dataFile("Fresh")));
  EXPECT_EQ(QDir(home.path() + "/data").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Pick3.txt"});
  EXPECT_EQ(settingsBytes(), settings);
}

// A wait's limit is the one in force when the user asked: a limit set
// while the work is on its way to the lock (held up here before it writes
// the settings file) changes nothing of it. New Lottery and the first start
// each write the settings file on a thread of their own.
TEST_F(Shell, ALimitSetAfterTheUserAskedLeavesTheWaitAsItWas) {
  for (const bool firstStart : {false, true}) {
    SCOPED_TRACE(firstStart ? "the first start" : "New Lottery");
    TestHome fresh;
    MainWindow *main = firstStart ? nullptr : openMain();
    QPointer<StartWindow> start = firstStart ? new StartWindow(platform) : nullptr;
    if (start)
      start->show();
    test::LockWaitLimit limit(std::chrono::milliseconds(300));
    test::HeldLock held(settingsFilePath() + "..lock", std::chrono::seconds(10));
    ASSERT_TRUE(held.held());
    platform.messages.clear();
    platform.inputs = {"Fresh"};
    test::PausedStat paused(QFile::encodeName(QDir::cleanPath(settingsFolder())));
    if (start)
      QTest::mouseClick(start->Command2, Qt::LeftButton);
    else
      main->caixinjiancaipiao_Click();
    ASSERT_TRUE(paused.reached());
    test::LockWaitLimit later(std::chrono::seconds(20));
    paused.release();
    test::finishWindowWaits();
    // The start says what failed over the main window, once that is on the screen.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !platform.messages.empty(); }));
    EXPECT_TRUE(platform.lastMessage().text.contains("The write has waited 0.3 seconds for its lock file " +
                                                     settingsFilePath() + "..lock"))
        << platform.lastMessage().text.toStdString();
    test::destroyAllWindows();
  }
}

TEST_F(Shell, SelectLotteryMessagesForEachPath) {
  home.writeLottery("Old", "");
  home.writeLottery("B", "1 1 2 3\r\n");
  home.writeFile("data/sub/C.txt", "");
  home.writeFile("other/D.txt", "");
  home.writeLottery("a\"b", "");
  home.writeLottery("X", "1 1 2 3\r\n");
  home.writeFile("data/X.txt.~abcde", "1 1 2 3\r\n2 4 5 6\r\n");
  home.writeFile("data/X.txt.lock", "");
  home.writeLottery(" B", "");
  home.writeFile("Varnel3/shujuwenjian.ini", "\"Old.txt\"\r\n");
  MainWindow *main = openMain();
  const QString data = home.path() + "/data/";
  const QString wrongFolder = "You must select lottery of the " + data + "\r\nPlease select again!";
  struct Case {
    const char *name;
    MessageAnswer answer;
    std::optional<QString> chosen;
    QString message;  // empty: no message
    QString title;
  };
  QString upper = data + "B.txt";
  upper.replace("/data/", "/DATA/");
  const Case cases[] = {
      {"answered No", MessageAnswer::No, data + "B.txt", "", ""},
      {"dialog cancelled", MessageAnswer::Yes, std::nullopt, "", ""},
      {"subfolder of data", MessageAnswer::Yes, data + "sub/C.txt", wrongFolder, "Error:"},
      {"other folder", MessageAnswer::Yes, home.path() + "/other/D.txt", wrongFolder, "Error:"},
      {"other letter case", MessageAnswer::Yes, upper, wrongFolder, "Error:"},
      {"a name the next start would refuse", MessageAnswer::Yes, data + "a\"b.txt",
       "A lottery name cannot contain a double quote.\r\nPlease select again!", "Error:"},
      // The next save of X would remove it, draws and all.
      {"a save's temporary file", MessageAnswer::Yes, data + "X.txt.~abcde",
       "It is named as the temporary file of a save (NAME.txt.~ and five letters or figures), which the next save "
       "of that lottery removes.\r\nPlease select again!",
       "Error:"},
      {"not a .txt file", MessageAnswer::Yes, data + "X.txt.lock",
       "A lottery file's name ends in .txt.\r\nPlease select again!", "Error:"},
      // The settings file gives names back trimmed: the next start would open B.txt.
      {"a leading blank", MessageAnswer::Yes, data + " B.txt",
       "A lottery name cannot begin with a blank.\r\nPlease select again!", "Error:"},
  };
  for (const Case &c : cases) {
    platform.messages.clear();
    platform.answers.push_back(c.answer);
    platform.openFiles.push_back(c.chosen);
    main->Command13_Click();
    test::finishWindowWaits();
    ASSERT_FALSE(platform.messages.empty()) << c.name;
    EXPECT_EQ(platform.messages[0].text, "Are you sure you want to select lottery?");
    EXPECT_EQ(platform.messages[0].title, "Friendship Tip:");
    EXPECT_EQ(platform.messages[0].style, MessageStyle::YesNoWarning);
    if (c.message.isEmpty()) {
      EXPECT_EQ(platform.messages.size(), 1u) << c.name;
    } else {
      ASSERT_EQ(platform.messages.size(), 2u) << c.name;
      EXPECT_EQ(platform.messages[1].text, c.message) << c.name;
      EXPECT_EQ(platform.messages[1].title, c.title) << c.name;
      EXPECT_EQ(platform.messages[1].style, MessageStyle::OkInformation) << c.name;
    }
    EXPECT_EQ(main->Label2->text(), "Lottery:Old.") << c.name;
    EXPECT_EQ(settingsBytes(), QByteArray("\"Old.txt\"\r\n")) << c.name;
    platform.openFiles.clear();
  }
  // The dialog as the user sees it.
  const FileDialogRequest &request = platform.openRequests.back();
  EXPECT_EQ(request.title, "Select Lottery");
  EXPECT_EQ(request.filter, "Lottery file|*.txt");
  EXPECT_EQ(request.initialFolder, home.path() + "/data");
  EXPECT_EQ(request.fileName, "");

  platform.messages.clear();
  platform.answers.push_back(MessageAnswer::Yes);
  platform.openFiles.push_back(data + "B.txt");
  QTest::mouseClick(main->Command13, Qt::LeftButton);
  test::finishWindowWaits();
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].text, "You have selected B.txt");
  EXPECT_EQ(platform.messages[1].title, "OK:");
  EXPECT_EQ(settingsBytes(), QByteArray("\"B.txt\"\r\n"));
  EXPECT_EQ(main->Label2->text(), "Lottery:B.");
  EXPECT_EQ(programState().DataFilePath, data + "B.txt");
}

TEST_F(Shell, SelectLotteryReportsASettingsFileItCannotWrite) {
  home.writeLottery("Old", "");
  home.writeLottery("B", "");
  home.writeFile("Varnel3/shujuwenjian.ini", "\"Old.txt\"\r\n");
  MainWindow *main = openMain();
  // A folder in place of the settings file cannot be replaced, even by root.
  QFile::remove(settingsFilePath());
  QDir().mkpath(settingsFilePath());
  platform.answers.push_back(MessageAnswer::Yes);
  platform.openFiles.push_back(home.path() + "/data/B.txt");
  main->Command13_Click();
  test::finishWindowWaits();
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].title, "Error:");
  EXPECT_TRUE(platform.messages[1].text.startsWith("Cannot write the settings file " + settingsFilePath()))
      << platform.messages[1].text.toStdString();
  EXPECT_EQ(main->Label2->text(), "Lottery:Old.");
  EXPECT_EQ(programState().DataFilePath, home.path() + "/data/Old.txt");
}

// The data folder is found by where it is, however the program folder is
// written: relative to the working folder, or with ".." in it.
TEST_F(Shell, SelectLotteryUnderARelativeOrRoundaboutHome) {
  home.writeLottery("B", "1 1 2 3\r\n");
  home.writeFile("other/D.txt", "");
  const QString relative = QDir::current().relativeFilePath(home.path());
  ASSERT_TRUE(QDir::isRelativePath(relative));
  for (const QString &written : {relative, home.path() + "/data/.."}) {
    qputenv("CORVESSA_HOME", QFile::encodeName(written));
    MainWindow *main = openMain();
    platform.messages.clear();
    platform.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    platform.openFiles = {home.path() + "/other/D.txt", home.path() + "/data/B.txt"};
    main->Command13_Click();
    test::finishWindowWaits();
    ASSERT_EQ(platform.messages.size(), 2u) << written.toStdString();
    EXPECT_EQ(platform.messages[1].text, "You must select lottery of the " + dataFolder() + "\r\nPlease select again!");
    main->Command13_Click();
    test::finishWindowWaits();
    ASSERT_EQ(platform.messages.size(), 4u) << written.toStdString();
    EXPECT_EQ(platform.messages[3].text, "You have selected B.txt") << written.toStdString();
    EXPECT_EQ(main->Label2->text(), "Lottery:B.");
    EXPECT_EQ(settingsBytes(), QByteArray("\"B.txt\"\r\n"));
    EXPECT_EQ(QFileInfo(programState().DataFilePath).canonicalFilePath(),
              QFileInfo(home.dataFile("B")).canonicalFilePath());
    test::destroyAllWindows();
    QFile::remove(settingsFilePath());
  }
}

// With the settings file a symbolic link, New Lottery and Select Lottery say
// so once, and the file the link points to stays as it was.
TEST_F(Shell, NewAndSelectLotteryWriteNoSettingsThroughALink) {
  home.writeLottery("B", "");
  const QString outside = home.writeFile("outside/victim.txt", "victim\r\n");
  MainWindow *main = openMain();
  QFile::remove(settingsFilePath());
  ASSERT_TRUE(QFile::link(outside, settingsFilePath()));
  const QString refusal = "Cannot write the settings file " + settingsFilePath() + ": It is a symbolic link, and "
                          "Corvessa writes no file through a link; the file it points to was left as it was.\r\n"
                          "The current lottery stays as it was.";
  platform.messages.clear();
  platform.inputs = {"NY"};
  main->caixinjiancaipiao_Click();
  test::finishWindowWaits();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.lastMessage().title, "Error:");
  EXPECT_EQ(platform.lastMessage().text, refusal);

  platform.messages.clear();
  platform.answers = {MessageAnswer::Yes};
  platform.openFiles = {home.path() + "/data/B.txt"};
  main->Command13_Click();
  test::finishWindowWaits();
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.lastMessage().text, refusal);
  EXPECT_EQ(main->Label2->text(), "Lottery:Pick3.");
  EXPECT_EQ(home.readFile(outside), "victim\r\n");
}

// A name is shown as typed, never read as markup: in the main window's label
// and the editor's, and in every other label the two windows show. (The
// message boxes show their texts so too: the platform's own test.)
TEST_F(Shell, ANameIsShownAsTyped) {
  MainWindow *main = openMain();
  platform.inputs = {"<b>Bold"};
  main->caixinjiancaipiao_Click();
  test::finishWindowWaits();
  ASSERT_EQ(platform.lastMessage().title, "Friendship Tip:") << platform.lastMessage().text.toStdString();
  DrawEditor editor(platform);
  EXPECT_EQ(main->Label2->text(), "Lottery:<b>Bold.");
  EXPECT_EQ(editor.Label6->text(), "Lottery:<b>Bold.");
  for (QWidget *window : {static_cast<QWidget *>(main), static_cast<QWidget *>(&editor)})
    for (const QLabel *label : window->findChildren<QLabel *>()) {
      if (label->isVisibleTo(window)) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
      }
    }

  platform.answers = {MessageAnswer::Yes};
  platform.openFiles = {home.dataFile("<b>Bold")};
  main->Command13_Click();
  test::finishWindowWaits();
  EXPECT_EQ(platform.lastMessage().text, "You have selected <b>Bold.txt");
  EXPECT_EQ(platform.lastMessage().title, "OK:");
}
