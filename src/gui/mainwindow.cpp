/*
 * The program's main window: a pale panel with the lottery's name and the category buttons, a
 * column of lottery buttons, and a page browser, all placed in twips. showMain keeps one instance.
 * Each category button pops up a menu built from toolMenus(), and a chosen item opens its tool
 * window through ToolWindows. New Lottery and Select Lottery check the name on the window's thread
 * first and do the settings-file work under whileWindowWaits. Only after that work succeeds does
 * becameCurrent change programState().DataFilePath and the label. A problem the start found is
 * held in startProblem_ until the window is on the screen.
 */
#include "gui/mainwindow.h"

#include "core/lottery.h"
#include "core/paths.h"
#include "core/programstate.h"
#include "gui/editor/draweditor.h"
#include "gui/fixedcolours.h"
#include "gui/lockwait.h"
#include "gui/platform/platform.h"
#include "gui/sitepages.h"
#include "gui/toolwindows.h"
#include "gui/versiontext.h"
#include "gui/widgetdesign.h"
#include "gui/windowlife.h"
#include "tools/menus.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <utility>

namespace corvessa {

namespace {
// A QPointer, so it reads null once the window has been deleted on close, and the next showMain
// builds a fresh window.
QPointer<MainWindow> theMainWindow;
const QString kTitle = QStringLiteral("Corvessa");
const QString kTip = QStringLiteral("Friendship Tip:");
const QString kError = QStringLiteral("Error:");
const QString kSaving = QStringLiteral("Saving,Please wait......");
// The pale panel behind the lottery's name and the category buttons.
constexpr QRgb kPanelColour = qRgb(0xee, 0xf2, 0xf8);
}  // namespace

MainWindow *MainWindow::instance() { return theMainWindow.data(); }

MainWindow *MainWindow::showMain(Platform &platform, const StartLottery &start) {
  return showMain(platform, ToolWindows::instance(), start);
}

MainWindow *MainWindow::showMain(Platform &platform, ToolWindows &toolWindows, const StartLottery &start) {
  // Only the first call, or the first after the window was deleted, constructs. Later calls just
  // show and raise the existing window with its state unchanged.
  if (!theMainWindow) {
    theMainWindow = new MainWindow(platform, toolWindows, start);
    theMainWindow->setAttribute(Qt::WA_DeleteOnClose);
  }
  theMainWindow->show();
  theMainWindow->raise();
  // What the start found wrong with the settings file shows over the window
  // once the desktop has placed it, not before it nor where it was first put.
  if (theMainWindow->startProblem_)
    whenOnScreen(theMainWindow, [main = theMainWindow.data()] {
      // std::exchange clears startProblem_ before the message is shown. If showMain queued this
      // twice before the window reached the screen, the second run finds nothing and the problem
      // is said only once.
      if (const std::optional<QString> problem = std::exchange(main->startProblem_, std::nullopt))
        main->platform_.message(main, *problem, MessageStyle::OkInformation, kError);
    });
  return theMainWindow.data();
}

MainWindow::MainWindow(Platform &platform, ToolWindows &toolWindows, const StartLottery &start, QWidget *parent)
    : QWidget(parent), fonts_(new DesignFonts(this)), platform_(platform), toolWindows_(toolWindows) {
  setObjectName(QStringLiteral("Form1xingc"));
  setWindowTitle(kTitle);
  setClientSizeTwips(this, 10035, 4620);

  // The panel is made before the controls that lie on it. Qt stacks later siblings above earlier
  // ones, so it stays behind them.
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: %1; border: 1px solid #8796b0; }")
                            .arg(QColor(kPanelColour).name()));
  placeTwips(Shape1, 120, 240, 4545, 4095);

  Label2 = makeLabel(*fonts_, this, QStringLiteral("Label2"), QStringLiteral("Lottery:"), 360, 360);
  fixColours(Label2, onFixedBackground(QColor(kPanelColour)));  // it lies on the panel

  struct Category {
    QPushButton **button;
    int top;
  };
  // Maps each tool menu's button name to the member it fills and to its top. The tops step by 360
  // twips, from 960 to 3480.
  const std::map<QString, Category> categories = {
      {QStringLiteral("Command3"), {&Command3, 960}}, {QStringLiteral("Command4"), {&Command4, 1320}},
      {QStringLiteral("Command5"), {&Command5, 1680}}, {QStringLiteral("Command6"), {&Command6, 2040}},
      {QStringLiteral("Command7"), {&Command7, 2400}}, {QStringLiteral("Command8"), {&Command8, 2760}},
      {QStringLiteral("Command2"), {&Command2, 3120}}, {QStringLiteral("Command9"), {&Command9, 3480}},
  };
  // Must come before the loop below, which finds each category's popup in menus_ by name. A name
  // with no menu gives a null popup, and its button then does nothing.
  buildMenus();
  for (const ToolMenu &toolMenu : toolMenus()) {
    const QString buttonName = QString::fromLatin1(toolMenu.buttonName);
    // at() throws std::out_of_range when a tool menu names a button that is not in the map above.
    const Category &category = categories.at(buttonName);
    QPushButton *button =
        makeButton(*fonts_, this, buttonName, QString::fromUtf8(toolMenu.buttonCaption), 240, category.top, 2055, 255);
    *category.button = button;
    QMenu *popup = menu(QString::fromLatin1(toolMenu.name));
    connect(button, &QPushButton::clicked, this, [this, popup] { ShowCategoryMenu(popup); });
  }

  // The lottery buttons, in a column right of the category buttons.
  struct LotteryButton {
    QPushButton **button;
    const char *name;
    const char *caption;
    int top;
  };
  // These share the 360-twip rows of the category buttons, one column to the right at 2400. Help
  // lines up with Command6 at 2040, and Exit with Command9 at 3480.
  const LotteryButton lotteryButtons[] = {{&Command11, "Command11", "Help", 2040},
                                          {&Command12, "Command12", "New Lottery", 2400},
                                          {&Command13, "Command13", "Select Lottery", 2760},
                                          {&Command14, "Command14", "Drawings", 3120},
                                          {&Command15, "Command15", "Exit", 3480}};
  for (const LotteryButton &b : lotteryButtons)
    *b.button = makeButton(*fonts_, this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), 2400, b.top,
                           2055, 255);

  WebBrowser1 = new QTextBrowser(this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  // Links are followed inside the browser by changing its source, not handed to an outside
  // program.
  WebBrowser1->setOpenExternalLinks(false);
  WebBrowser1->setOpenLinks(true);
  placeTwips(WebBrowser1, 4800, 240, 4455, 4095);

  Label1 = makeLabel(*fonts_, this, QStringLiteral("Label1"), QString::fromLatin1(kVersionText), 9400, 2880, 465, 225);
  Command16 = makeButton(*fonts_, this, QStringLiteral("Command16"), QStringLiteral("New"), 9360, 3240, 605, 495);
  Command16->setToolTip(QStringLiteral("Click here,You may get the newest information about this software."));
  Command1 = makeButton(*fonts_, this, QStringLiteral("Command1"), QStringLiteral("Exit"), 9360, 3840, 605, 495);

  connect(Command11, &QPushButton::clicked, this,
          [this] { openPage(platform_, this, helpPagePath(QStringLiteral("\\help\\Corvessa.htm"))); });
  // Pops up the "caixinjian" menu that buildMenus adds after the tool menus.
  connect(Command12, &QPushButton::clicked, this, [this] { ShowCategoryMenu(menu(QStringLiteral("caixinjian"))); });
  connect(Command13, &QPushButton::clicked, this, &MainWindow::Command13_Click);
  connect(Command14, &QPushButton::clicked, this, [this] { showDrawEditor(this, platform_); });
  // Both Exit buttons close the window. With WA_DeleteOnClose this deletes it, and instance() then
  // returns null.
  connect(Command15, &QPushButton::clicked, this, &QWidget::close);
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  connect(Command16, &QPushButton::clicked, this,
          [this] { WebBrowser1->setSource(QUrl::fromLocalFile(newsPageAddress())); });

  // Runs inside the constructor, so the lottery label and the start page are set before showMain
  // first shows the window.
  Form_Load(start);
}

QMenu *MainWindow::menu(const QString &name) const {
  const auto it = menus_.find(name);
  // Null for a name with no menu. ShowCategoryMenu accepts that and does nothing.
  return it == menus_.end() ? nullptr : it->second;
}

void MainWindow::buildMenus() {
  for (const ToolMenu &toolMenu : toolMenus()) {
    auto *popup = new QMenu(this);
    popup->setObjectName(QString::fromLatin1(toolMenu.name));
    for (const ToolMenuItem &item : toolMenu.items) {
      if (item.isSeparator()) {
        popup->addSeparator()->setObjectName(QString::fromLatin1(item.name));
        continue;
      }
      QAction *action = popup->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(QString::fromLatin1(item.name));
      // Availability is read once, when the menus are built, and is not checked again when the
      // menu is shown.
      action->setEnabled(toolWindows_.isAvailable(item.windowName()));
      // The lambda holds a reference to item, so it relies on the items from toolMenus() living as
      // long as the window.
      connect(action, &QAction::triggered, this, [this, &item] { runMenuItem(item); });
    }
    menus_[popup->objectName()] = popup;
  }
  auto *lottery = new QMenu(this);
  lottery->setObjectName(QStringLiteral("caixinjian"));
  lottery->setTitle(QStringLiteral("New Lottery"));
  QAction *create = lottery->addAction(QStringLiteral("New Lottery"));
  create->setObjectName(QStringLiteral("caixinjiancaipiao"));
  QAction *help = lottery->addAction(QStringLiteral("New Lottery Help"));
  help->setObjectName(QStringLiteral("caixinjiancaipiaobzh"));
  connect(create, &QAction::triggered, this, &MainWindow::caixinjiancaipiao_Click);
  connect(help, &QAction::triggered, this, &MainWindow::caixinjiancaipiaobzh_Click);
  menus_[lottery->objectName()] = lottery;
}

void MainWindow::ShowCategoryMenu(QMenu *popup) {
  // The menu opens at the mouse pointer, not under the button that was clicked.
  if (popup)
    popup->popup(QCursor::pos());
}

void MainWindow::runMenuItem(const ToolMenuItem &item) {
  const QString window = item.windowName();
  // The WithWait path shows a loading caption and the busy pointer around the open. The plain path
  // shows neither.
  if (item.opening == Opening::WithWait)
    OpenToolFormWithWait(window);
  else
    OpenToolForm(window);
}

void MainWindow::OpenToolFormWithWait(const QString &windowName) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(QStringLiteral("Loading......Please wait......"));
  toolWindows_.open(windowName, platform_);
  QApplication::restoreOverrideCursor();
  // The tool window may have closed the main window meanwhile; guard the title.
  setWindowTitle(kTitle);
}

void MainWindow::OpenToolForm(const QString &windowName) { toolWindows_.open(windowName, platform_); }

void MainWindow::Form_Load(const StartLottery &start) {
  ReadCurrentLottery(start);
  programState().HelpPagePath = helpPagePath(QStringLiteral("\\help\\Quillaro.htm"));
  WebBrowser1->setSource(QUrl::fromLocalFile(programState().HelpPagePath));
}

void MainWindow::setLotteryLabel(const QString &text) { setCaption(Label2, text); }

void MainWindow::ReadCurrentLottery(const StartLottery &start) {
  // A first start (or one without the settings file) has made the folders, a
  // first lottery and the settings file, and goes on; so has a start whose
  // settings file names a lottery that cannot be used.
  startProblem_ = start.problem;
  // The current data file is always dataFolder() followed by the bare file name. becameCurrent
  // builds it the same way.
  programState().DataFilePath = dataFolder() + start.fileName;
  setLotteryLabel(lotteryLabelText(start.fileName));
}

void MainWindow::caixinjiancaipiao_Click() {
  const QString name = platform_.input(this, QStringLiteral("Please enter a valid file name."),
                                       QStringLiteral("New Lottery:"), QString())
                           .trimmed();
  // The input is trimmed first, so a name of spaces only counts as no name.
  if (name.isEmpty()) {
    platform_.message(this, QStringLiteral("You have not entered a name."), MessageStyle::OkInformation, kTip);
    return;
  }
  if (const std::optional<QString> problem = lotteryNameProblem(name)) {
    platform_.message(this, *problem + QStringLiteral("\r\nPlease enter a valid file name."),
                      MessageStyle::OkInformation, kTip);
    return;
  }
  // What is there already is said at once; the file itself is made only
  // under the settings file's lock, as the window waits for it.
  const auto said = [this](const CreateOutcome &made) {
    if (made.result == CreateResult::AlreadyExists)
      platform_.message(this, QStringLiteral("This lottery already exists.Please rename."),
                        MessageStyle::OkInformation, kTip);
    else
      platform_.message(this, made.error, MessageStyle::OkInformation, kError);
  };
  // Refusals that need no lock, such as a file that is already there, are said at once through
  // said, without the wait.
  if (const std::optional<CreateOutcome> refusal = newLotteryFileRefusal(name)) {
    said(*refusal);
    return;
  }
  // lockWaitLimit() is read here, on the window's thread, when the user asks. The copy captured by
  // the work keeps that limit whatever happens while it waits.
  whileWindowWaits<CreateOutcome>(
      this, kSaving, [name, lockWait = lockWaitLimit()] { return makeNewLottery(name, lockWait); },
      [this, name, said](const CreateOutcome &made) {
        // Any outcome but Created goes to said. That includes AlreadyExists when the file appeared
        // while the work waited for the lock.
        if (made.result != CreateResult::Created) {
          said(made);
          return;
        }
        // The new lottery's file is its name plus ".txt", so "Lotto" becomes current as
        // "Lotto.txt".
        becameCurrent(name + QStringLiteral(".txt"),
                      QStringLiteral("Lottery have been created and selected.Next, you can click Drawings button to "
                                     "edit it."),
                      kTip);
      });
}

void MainWindow::caixinjiancaipiaobzh_Click() {
  openPage(platform_, this, helpPagePath(QStringLiteral("\\help\\New_Lottery.htm")));
}

void MainWindow::Command13_Click() {
  // Any answer but Yes, a closed box included, leaves the current lottery as it is.
  if (platform_.message(this, QStringLiteral("Are you sure you want to select lottery?"), MessageStyle::YesNoWarning,
                        kTip) != MessageAnswer::Yes)
    return;
  FileDialogRequest request;
  request.title = QStringLiteral("Select Lottery");
  request.filter = QStringLiteral("Lottery file|*.txt");
  request.initialFolder = programFolder() + QStringLiteral("/data");
  // A lottery named with a leading dot is listed like any other.
  request.showHiddenFiles = true;
  const std::optional<QString> chosen = platform_.openFileName(this, request);
  if (!chosen)
    return;
  const QString path = *chosen;
  // For example, "/home/u/prog/data/Lotto.txt" splits into the folder "/home/u/prog/data/" and the
  // file name "Lotto.txt". With no slash, slash is -1, the folder part is empty, and its canonical
  // path is empty too.
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  // The folders as the file system resolves them, so that a relative or
  // roundabout program folder (home, /x/../x) still finds its data folder.
  // The file itself is not resolved: it need not exist yet.
  const QString folder = QFileInfo(path.left(slash + 1)).canonicalFilePath();
  // canonicalFilePath() is empty for a folder that does not exist, so that case is refused as
  // well. Both sides are resolved, so symlinks and ".." compare equal.
  if (folder.isEmpty() || folder != QFileInfo(dataFolder()).canonicalFilePath()) {
    platform_.message(this,
                      QStringLiteral("You must select lottery of the ") + dataFolder() +
                          QStringLiteral("\r\nPlease select again!"),
                      MessageStyle::OkInformation, kError);
    return;
  }
  const QString fileName = path.mid(slash + 1);
  // What the next start would refuse is not taken now.
  if (const std::optional<QString> problem = lotteryFileNameProblem(fileName)) {
    platform_.message(this, *problem + QStringLiteral("\r\nPlease select again!"), MessageStyle::OkInformation,
                      kError);
    return;
  }
  // The choice is not current yet. makeCurrent first writes it to the settings file under the
  // lock.
  makeCurrent(fileName, QStringLiteral("You have selected ") + fileName, QStringLiteral("OK:"));
}

void MainWindow::makeCurrent(const QString &fileName, const QString &said, const QString &title) {
  whileWindowWaits<std::optional<QString>>(
      this, kSaving,
      [fileName, lockWait = lockWaitLimit()]() -> std::optional<QString> {
        // On failure, the text about the current lottery staying is added to the problem, and
        // becameCurrent is not reached. DataFilePath and the label keep the old lottery.
        std::optional<QString> problem = writeCurrentLotteryName(fileName, lockWait);
        if (problem)
          *problem += currentLotteryStays();
        return problem;
      },
      [this, fileName, said, title](const std::optional<QString> &problem) {
        if (problem) {
          platform_.message(this, *problem, MessageStyle::OkInformation, kError);
          return;
        }
        becameCurrent(fileName, said, title);
      });
}

void MainWindow::becameCurrent(const QString &fileName, const QString &said, const QString &title) {
  // Reached only on the window's thread, after the file work succeeded. The state, the label and
  // the message change together.
  programState().DataFilePath = dataFolder() + fileName;
  setLotteryLabel(lotteryLabelText(fileName));
  platform_.message(this, said, MessageStyle::OkInformation, title);
}

}  // namespace corvessa
