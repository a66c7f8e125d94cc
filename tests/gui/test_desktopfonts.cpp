// Every control of a fixed size shows its caption whole, in its designed
// place and size, whatever font the desktop gives the program (its usual 9
// to 12 points, set before a window opens or while it is open, as a
// platform theme sets it) and under every style Debian ships for the
// toolkit; in its design's font, or where that would be cut, the largest
// size that is not, and never one below the floor. Where the control's
// frame holds its caption, the caption's ink in a grab is the size of its
// text drawn alone in the design's font, however a style pads the control.
#include "core/lottery.h"
#include "gui/editor/draweditor.h"
#include "gui/frame/toolwindow.h"
#include "gui/mainwindow.h"
#include "gui/startwindow.h"
#include "gui/widgetdesign.h"
#include "tools/menus.h"
#include "support/core/qtprint.h"
#include "support/gui/eachstyle.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace corvessa;

namespace {

constexpr double kDesktopPoints[] = {9, 10, 11, 12};

// The designed controls shown in a font below the smallest a caption may take.
QStringList belowTheFloor(QWidget *window) {
  QStringList small;
  for (QWidget *control : window->findChildren<QWidget *>())
    if (const DesignFonts *fonts = DesignFonts::of(control);
        fonts && fonts->designFontOf(control) && control->font().pointSizeF() < kSmallestPoints)
      small << QStringLiteral("%1: %2 pt").arg(control->objectName()).arg(control->font().pointSizeF());
  return small;
}

class DesktopFonts : public test::UnderEachStyle {
 protected:
  // Opens the window that `open` makes with the desktop's font at its
  // largest, then changes the font under it to each other size; at each,
  // every caption is whole and every control keeps its place and size.
  void expectWholeAtEveryDesktopSize(const std::function<QWidget *()> &open) {
    test::DesktopFont desktop(kDesktopPoints[3]);
    QPointer<QWidget> window = open();
    ASSERT_TRUE(test::waitUntilOnScreen(window));
    std::map<QWidget *, QRect> places;
    for (QWidget *control : window->findChildren<QWidget *>())
      places[control] = control->geometry();
    for (double points : kDesktopPoints) {
      SCOPED_TRACE(points);
      desktop.set(points);
      EXPECT_EQ(test::cutTexts(window), QStringList()) << window->objectName().toStdString();
      EXPECT_EQ(test::needlesslySmallTexts(window), QStringList()) << window->objectName().toStdString();
      EXPECT_EQ(belowTheFloor(window), QStringList()) << window->objectName().toStdString();
      for (const auto &[control, place] : places)
        ASSERT_EQ(control->geometry(), place) << control->objectName().toStdString();
    }
    EXPECT_EQ(test::captionsNotAtDesignSize(window), QStringList()) << window->objectName().toStdString();
    delete window.data();
  }
};

TEST_P(DesktopFonts, TheWelcomeMainAndEditorWindowsShowEveryCaptionWhole) {
  expectWholeAtEveryDesktopSize([this] {
    auto *welcome = new StartWindow(platform);
    welcome->show();
    return welcome;
  });
  expectWholeAtEveryDesktopSize([this] { return MainWindow::showMain(platform, startCurrentLottery()); });
  expectWholeAtEveryDesktopSize([this] {
    auto *editor = new DrawEditor(platform, nullptr);
    editor->show();
    return editor;
  });
}

// Each chart as its load leaves it, the enquiries after an enquiry and a
// window whose button changes its caption after a click on it.
TEST_P(DesktopFonts, EveryChartWindowShowsEveryCaptionWhole) {
  for (const ToolEntry &tool : toolRegistry().entries()) {
    SCOPED_TRACE(tool.design.windowName.toStdString());
    expectWholeAtEveryDesktopSize([&] {
      auto *window = new ToolWindow(tool, platform);
      window->load();
      window->show();
      if (const ControlDesign *input = tool.design.control(ControlRole::Input)) {
        window->textBox(input->name)->setPlainText("123 456 789 007");
        QTest::mouseClick(window->button(tool.design.control(ControlRole::Enquiry)->name), Qt::LeftButton);
      }
      for (const ControlDesign &control : tool.design.controls)
        if (control.kind == ControlKind::Button && control.visible && control.action)
          QTest::mouseClick(window->button(control.name), Qt::LeftButton);
      return window;
    });
  }
}

// A font that code sets on a designed control after the window made it is
// the one it shows from then on, through a show, a change of the desktop's
// font and one of the style, not undone by the window's next fit.
TEST_P(DesktopFonts, AFontSetOnADesignedControlIsKept) {
  MainWindow *main = MainWindow::showMain(platform, startCurrentLottery());
  ASSERT_TRUE(test::waitUntilOnScreen(main));
  const QFont chosen = designFont(8, true);
  main->Command15->setFont(chosen);  // "Exit"
  main->hide();
  main->show();
  test::DesktopFont desktop(11);
  test::DesktopStyle again(QString::fromLatin1(GetParam().name));
  EXPECT_EQ(main->Command15->font().pointSizeF(), 8);
  EXPECT_TRUE(main->Command15->font().bold());
  EXPECT_EQ(DesignFonts::of(main->Command15)->designFontOf(main->Command15)->pointSizeF(), 8);
  EXPECT_EQ(test::captionsNotAtDesignSize(main), QStringList());
}

CORVESSA_UNDER_EACH_STYLE(DesktopFonts);

}  // namespace
