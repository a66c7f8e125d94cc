// Every window on a light and on a dark desktop, as a user sees it, under
// every style Debian ships for the toolkit: shown under the style's own
// palette and a dark desktop's and grabbed, every text stands out from what
// lies behind it, a grid's scroll bars show at rest, and what a window paints
// in colours of its own reads the same.
#include "core/resultgrid.h"
#include "gui/editor/draweditor.h"
#include "gui/editor/drawingsmodel.h"
#include "gui/fixedcolours.h"
#include "gui/frame/gridview.h"
#include "gui/frame/toolwindow.h"
#include "gui/mainwindow.h"
#include "gui/platform/platform.h"
#include "gui/startwindow.h"
#include "tools/menus.h"
#include "support/core/chartcells.h"
#include "support/core/qtprint.h"
#include "support/core/testhome.h"
#include "support/gui/desktoppalettes.h"
#include "support/gui/eachstyle.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/windows.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace corvessa;
using corvessa::test::Desktop;
using corvessa::test::DesktopPalette;
using corvessa::test::lightAndDarkDesktops;
using corvessa::test::textSpots;
using corvessa::test::unreadableTexts;

namespace {

// Whether the walk over the window's texts finds this one (a part of its
// description): what a test expects to measure is measured, not passed over.
bool measures(QWidget *window, const QString &what) {
  for (const test::TextSpot &spot : textSpots(window))
    if (spot.what.contains(what))
      return true;
  return false;
}

// Every text of the window reads on the light and on the dark desktop.
void expectReadsOnBothDesktops(QWidget *window) {
  for (const Desktop &desktop : lightAndDarkDesktops()) {
    SCOPED_TRACE(desktop.name);
    DesktopPalette palette(desktop.palette);
    EXPECT_EQ(unreadableTexts(window), QStringList());
  }
}

// Where the walk over the window's texts finds this one.
QRect spotOf(QWidget *window, const QString &what) {
  for (const test::TextSpot &spot : textSpots(window))
    if (spot.what.contains(what))
      return spot.area;
  return {};
}

using DesktopThemesTest = test::UnderEachStyle;

TEST_P(DesktopThemesTest, TheWelcomeMainAndEditorWindowsReadOnALightAndADarkDesktop) {
  auto *welcome = new StartWindow(platform);
  welcome->show();
  ASSERT_TRUE(test::waitUntilOnScreen(welcome));
  EXPECT_TRUE(measures(welcome, "Command2 \"Start\""));
  expectReadsOnBothDesktops(welcome);
  delete welcome;

  // The lottery's name on the panel behind the category buttons.
  MainWindow *main = MainWindow::showMain(platform, startCurrentLottery());
  ASSERT_TRUE(test::waitUntilOnScreen(main));
  EXPECT_TRUE(measures(main, "Label2 \"Lottery:L.\""));
  EXPECT_TRUE(measures(main, "WebBrowser1"));
  expectReadsOnBothDesktops(main);

  // The draws on the editor's white cells, its purple steps, the lottery's
  // name, and a digit typed into the peach edit box.
  DrawEditor editor(platform, main);
  editor.show();
  ASSERT_TRUE(test::waitUntilOnScreen(&editor));
  QTableView *grid = editor.MSFlexGrid1;
  const QModelIndex cell = editor.model().index(grid->rowAt(0) + 1, 1);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  QTest::keyClicks(editor.Text1, "7");
  for (const char *what : {"Label3", "Label4", "Label5", "Label6 \"Lottery:L.\"", "Text1 \"7\"",
                           "MSFlexGrid1 cell (59, 0) \"60\"", "QHeaderView section 0 \"---- Date ----\"",
                           "tab \" Drawings\""})
    EXPECT_TRUE(measures(&editor, what)) << what;
  expectReadsOnBothDesktops(&editor);

  // The purple steps lie on the page, whatever its colour: what lies behind
  // their text is the page's ground beside them, with no box of another
  // colour, and they read on it as body text must, at 4.5:1, on the page
  // as the style paints it. The header row reads as drawn, smoothed, as the
  // cells do: a style that fades its own header texts (Adwaita) does not
  // fade the grid's.
  std::vector<Desktop> desktops = lightAndDarkDesktops();
  desktops.push_back({"qt6ct's darker colours", test::darkerDesktopPalette()});
  for (const Desktop &desktop : desktops) {
    SCOPED_TRACE(desktop.name);
    DesktopPalette palette(desktop.palette);
    const QImage solidGrab = [&] {
      test::SolidText solid;
      return editor.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }();
    const QImage grab = editor.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLabel *step : {editor.Label4, editor.Label5}) {
      const QRect place(step->mapTo(&editor, QPoint(0, 0)), step->size());
      const QColor page = grab.pixelColor(place.right() + 4, place.center().y());
      const test::TextReading reading = test::readText(solidGrab, spotOf(&editor, step->objectName()));
      EXPECT_EQ(reading.background.name(), page.name()) << step->objectName().toStdString();
      EXPECT_GE(reading.ratio, 4.5) << step->objectName().toStdString() << ": " << reading.ink.name().toStdString()
                                    << " on " << reading.background.name().toStdString();
    }
    for (const test::TextSpot &spot : textSpots(&editor)) {
      if (spot.what.contains("QHeaderView section")) {
        EXPECT_GE(test::readText(grab, spot.area).ratio, 4.5) << spot.what.toStdString();
      }
    }
  }
}

// Every chart on a small history, opened on each desktop, the enquiries
// after an enquiry: its texts read, but for the colour pairs the chart chose
// itself (a faint miss count, a mark on a tinted cell), and its cells, whose
// colours are all the grid's or the chart's, look the same on both desktops.
TEST_P(DesktopThemesTest, EveryChartWindowReadsOnALightAndADarkDesktop) {
  test::SolidText solid;
  std::map<QString, std::vector<QByteArray>> cells;  // a digest of each window's cells, on each desktop
  for (const Desktop &desktop : lightAndDarkDesktops()) {
    SCOPED_TRACE(desktop.name);
    DesktopPalette palette(desktop.palette);
    for (const ToolEntry &tool : toolRegistry().entries()) {
      SCOPED_TRACE(tool.design.windowName.toStdString());
      QPointer<ToolWindow> window = new ToolWindow(tool, platform);
      window->load();
      window->show();
      ASSERT_TRUE(test::waitUntilOnScreen(window));
      if (const ControlDesign *input = tool.design.control(ControlRole::Input)) {
        window->textBox(input->name)->setPlainText("123 456 789 007");
        QTest::mouseClick(window->button(tool.design.control(ControlRole::Enquiry)->name), Qt::LeftButton);
      }
      EXPECT_TRUE(measures(window, "MSFlexGrid1 cell"));
      EXPECT_EQ(unreadableTexts(window), QStringList());
      const QImage grab = window->gridView()->viewport()->grab().toImage();
      cells[tool.design.windowName].push_back(QCryptographicHash::hash(
          QByteArrayView(reinterpret_cast<const char *>(grab.constBits()), grab.sizeInBytes()),
          QCryptographicHash::Sha1));
      delete window.data();
    }
  }
  for (const auto &[window, digests] : cells) {
    ASSERT_EQ(digests.size(), 2u);
    EXPECT_EQ(digests.front(), digests.back()) << window.toStdString() << ": the cells differ between the desktops";
  }
}

// A grid's scroll bars show at rest, on every desktop: a bar's handle stands
// out from its trough at 3:1, the least a control's parts need, or its
// trough, as the style draws it, stands apart from the grid's grey beyond its
// cells at least as the grid's lines stand apart from its cells. A bar that
// lets the grey show through as its trough, with a handle in a shade of
// grey (Adwaita's at rest), shows neither.
QStringList hiddenScrollBars(QWidget *window, QAbstractScrollArea *grid, int (&measured)[2]) {
  const double lines = contrastRatio(QColor(kGridLineColour), QColor(kGridCellColour));
  const QImage grab = window->grab().toImage();
  QStringList hidden;
  for (QScrollBar *bar : {grid->horizontalScrollBar(), grid->verticalScrollBar()}) {
    if (!bar->isVisibleTo(window))
      continue;
    ++measured[bar->orientation() == Qt::Vertical];
    const test::ScrollBarReading reading = test::readScrollBar(grab, window, bar);
    const double apart = contrastRatio(reading.trough, QColor(kGridBeyondColour));
    if (reading.ratio < 3.0 && apart < lines)
      hidden << QStringLiteral("%1 scroll bar: handle %2 on %3, %4:1; its trough by the grid's grey, %5:1")
                    .arg(bar->orientation() == Qt::Vertical ? "vertical" : "horizontal", reading.handle.name(),
                         reading.trough.name())
                    .arg(reading.ratio, 0, 'f', 2)
                    .arg(apart, 0, 'f', 2);
  }
  return hidden;
}

// A chart that scrolls both ways (the four-digit group chart, 210 columns),
// "Box Number Enquire" after an enquiry, and the editor: their grids' scroll
// bars show at rest on each desktop, qt6ct's darker one too.
TEST_P(DesktopThemesTest, AGridsScrollBarsShowAtRestOnALightAndADarkDesktop) {
  std::vector<Desktop> desktops = lightAndDarkDesktops();
  desktops.push_back({"qt6ct's darker colours", test::darkerDesktopPalette()});
  const auto expectBarsShow = [&](QWidget *window, QAbstractScrollArea *grid, int bars) {
    for (const Desktop &desktop : desktops) {
      SCOPED_TRACE(desktop.name);
      DesktopPalette palette(desktop.palette);
      int measured[2] = {0, 0};
      EXPECT_EQ(hiddenScrollBars(window, grid, measured), QStringList());
      EXPECT_EQ(measured[0] + measured[1], bars);
    }
  };
  for (const auto &[name, bars] : {std::pair{"frmzuxuan4", 2}, std::pair{"frmzuxuanhaocx", 1}}) {
    SCOPED_TRACE(name);
    const ToolEntry *tool = toolRegistry().find(QString::fromLatin1(name));
    ASSERT_NE(tool, nullptr);
    auto *window = new ToolWindow(*tool, platform);
    window->load();
    window->show();
    ASSERT_TRUE(test::waitUntilOnScreen(window));
    if (const ControlDesign *input = tool->design.control(ControlRole::Input)) {
      window->textBox(input->name)->setPlainText("123 456 789 007");
      QTest::mouseClick(window->button(tool->design.control(ControlRole::Enquiry)->name), Qt::LeftButton);
    }
    expectBarsShow(window, window->gridView(), bars);
    delete window;
  }
  DrawEditor editor(platform, nullptr);
  editor.show();
  ASSERT_TRUE(test::waitUntilOnScreen(&editor));
  expectBarsShow(&editor, editor.MSFlexGrid1, 1);
}

// A fixed cell with a colour of its own (a tinted header, a coloured label)
// keeps the colour with its partner, black text or a light face, on any
// desktop; one without keeps the desktop's header look.
TEST_P(DesktopThemesTest, AFixedCellOfItsOwnColourReadsTheSameOnBothDesktops) {
  ResultGrid grid(3, 4);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  const char *texts[] = {"Tinted", "Blue", "Plain"};
  for (int c = 1; c <= 3; ++c)
    grid.setText(0, c, texts[c - 1]);
  grid.setBackColor(0, 1, 0xFFFFA0);  // a background alone
  grid.setForeColor(0, 2, 0x0000FF);  // a text colour alone
  grid.setText(1, 0, "Tinted");
  grid.setBackColor(1, 0, 0xC2E1DB);
  grid.setText(0, 0, "Blue");
  grid.setForeColor(0, 0, 0x0000FF);
  GridModel model;
  model.setGrid(&grid);
  QWidget window;
  auto *view = new GridView(&window);
  view->setGridModel(&model);
  view->applyGridSizes();
  view->resize(400, 150);
  window.resize(400, 150);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  std::map<QString, std::vector<QColor>> seen;  // each fixed cell's ink and background on each desktop
  for (const Desktop &desktop : lightAndDarkDesktops()) {
    SCOPED_TRACE(desktop.name);
    DesktopPalette palette(desktop.palette);
    EXPECT_EQ(unreadableTexts(&window), QStringList());
    test::SolidText solid;
    const QImage grab = window.grab().toImage();
    int coloured = 0;
    for (const test::TextSpot &spot : textSpots(&window)) {
      if (!spot.chartColours)
        continue;
      ++coloured;
      const test::TextReading reading = test::readText(grab, spot.area);
      EXPECT_GE(reading.ratio, 3.0) << spot.what.toStdString() << ": " << reading.ink.name().toStdString() << " on "
                                    << reading.background.name().toStdString();
      seen[spot.what].push_back(reading.ink);
      seen[spot.what].push_back(reading.background);
    }
    EXPECT_EQ(coloured, 4);
  }
  for (const auto &[what, colours] : seen) {
    ASSERT_EQ(colours.size(), 4u) << what.toStdString();
    EXPECT_EQ(colours[0], colours[2]) << what.toStdString() << ": its text";
    EXPECT_EQ(colours[1], colours[3]) << what.toStdString() << ": its background";
  }
}

// Message and input boxes (New Lottery's) are the toolkit's own: the
// desktop's text on the desktop's background, on both desktops, and in the
// desktop's font at its largest usual size every text shows whole.
TEST_P(DesktopThemesTest, MessageAndInputBoxesReadOnALightAndADarkDesktop) {
  QtPlatform qt;
  test::DesktopFont font(12);
  for (const Desktop &desktop : lightAndDarkDesktops()) {
    SCOPED_TRACE(desktop.name);
    DesktopPalette palette(desktop.palette);
    QObject owner;
    QStringList unreadable, cut;
    bool measured = false;
    const auto whenModal = [&](const QString &text, std::function<void(QWidget *)> finish) {
      QTimer::singleShot(0, &owner, [&, text, finish] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(modal));
        measured = measures(modal, text);
        unreadable = unreadableTexts(modal);
        cut = test::cutTexts(modal);
        finish(modal);
      });
    };
    whenModal("\"Save successfully!\"",
              [](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click(); });
    qt.message(nullptr, "Save successfully!", MessageStyle::OkInformation, "Friendship Tip:");
    EXPECT_TRUE(measured);
    EXPECT_EQ(unreadable, QStringList());
    EXPECT_EQ(cut, QStringList());

    // Its prompt and the name typed in its box.
    whenModal("\"Please enter a valid file name.\"", [](QWidget *modal) {
      EXPECT_TRUE(measures(modal, "\"NY\""));
      qobject_cast<QInputDialog *>(modal)->accept();
    });
    EXPECT_EQ(qt.input(nullptr, "Please enter a valid file name.", "New Lottery:", "NY"), "NY");
    EXPECT_TRUE(measured);
    EXPECT_EQ(unreadable, QStringList());
    EXPECT_EQ(cut, QStringList());
  }
}

CORVESSA_UNDER_EACH_STYLE(DesktopThemesTest);

}  // namespace
