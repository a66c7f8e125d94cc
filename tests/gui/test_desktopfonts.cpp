// Every control of a fixed size shows its caption whole, in its designed
// place and size, whatever font the desktop gives the program (its usual 9
// to 12 points, set before a window opens or while it is open, as a
// platform theme sets it) and under every style Debian ships for the
// toolkit; in its design's font, or where that would be cut, the largest
// size that is not, and never one below the floor. Where the control's
// frame holds its caption, the caption's ink in a grab is the size of its
// text drawn alone in the design's font, however a style pads the control.
// A caption that changes while its window shows (a new lottery's name, a
// chart's button) is whole at once, and every text of a designed window has
// the font its window's `DesignFonts` gives it.
#include "charts/drawrows.h"
#include "charts/framework/toolframe.h"
#include "core/lottery.h"
#include "gui/editor/draweditor.h"
#include "gui/frame/toolwindow.h"
#include "gui/mainwindow.h"
#include "gui/startwindow.h"
#include "gui/widgetdesign.h"
#include "tools/menus.h"
#include "support/core/qtprint.h"
#include "support/gui/eachstyle.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <array>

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
    EXPECT_EQ(test::controlsOutsideDesignFonts(window), QStringList()) << window->objectName().toStdString();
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

// A chart whose button takes another caption at each click: one that
// shows whole only in a smaller size, one too long for its button even at
// the smallest size a caption may take, and a short one again.
constexpr std::array<const char *, 3> kChangingCaptions = {
    "Next Box numbers of the coming draw",
    "Next Box numbers of the coming draw, with their hot, warm and cold digits",
    "Next",
};

void nextCaption(ToolWindowState &state) {
  int &clicks = state.own<int>();
  state.control("Command1").text = QString::fromLatin1(kChangingCaptions[std::size_t(clicks++) % 3]);
}

ToolEntry changingCaptionTool() {
  ToolDesign d;
  d.windowName = "frmcaptiontest";
  d.caption = "Captions";
  d.cols = 4;
  d.controls = {charts::gridControl(), charts::actionButton("Command1", "Next Box numbers ", {0, 0, 2535, 375}, nextCaption),
                charts::exitButton({0, 0, 1335, 375})};
  d.layout = {layout::Grid{}, layout::ButtonsUnderGrid{{"Command1", "Command2"}}};
  return {d, [](ToolWindowState &state, const DrawHistory &history) {
            charts::resetGridRows(state.grid, int(history.draws.size()), 1);
            charts::fillDrawRows(state.grid, history);
          }};
}

// The captions' ink once the style has shown the controls the window's wait
// greyed as enabled again: Adwaita fades them back over a moment.
QStringList captionsOnceTheStyleSettles(QWidget *window) {
  QStringList wrong = test::captionsNotAtDesignSize(window);
  for (int looks = 0; looks < 40 && !wrong.isEmpty(); ++looks) {
    QTest::qWait(50);
    wrong = test::captionsNotAtDesignSize(window);
  }
  return wrong;
}

// Each caption is measured as the change left it, before anything else
// could fit the window again.
TEST_P(DesktopFonts, ACaptionChangedWhileItsWindowShowsIsWholeAtOnce) {
  MainWindow *main = MainWindow::showMain(platform, startCurrentLottery());
  ASSERT_TRUE(test::waitUntilOnScreen(main));
  platform.inputs.push_back(QStringLiteral("Massachusetts Numbers Evening"));
  main->menu(QStringLiteral("caixinjian"))->findChild<QAction *>(QStringLiteral("caixinjiancaipiao"))->trigger();
  test::finishWindowWaits();
  ASSERT_EQ(main->Label2->text(), "Lottery:Massachusetts Numbers Evening.");
  EXPECT_EQ(test::cutTexts(main), QStringList());
  EXPECT_EQ(captionsOnceTheStyleSettles(main), QStringList());

  const ToolEntry tool = changingCaptionTool();
  QPointer<ToolWindow> chart = new ToolWindow(tool, platform);
  chart->load();
  chart->show();
  ASSERT_TRUE(test::waitUntilOnScreen(chart));
  QPushButton *button = chart->button(QStringLiteral("Command1"));
  for (const char *caption : kChangingCaptions) {
    SCOPED_TRACE(caption);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(button->text(), caption);
    if (caption == kChangingCaptions[1]) {
      // Cut all the same, at the smallest size and no smaller.
      EXPECT_EQ(button->font().pointSizeF(), kSmallestPoints);
      EXPECT_EQ(belowTheFloor(chart), QStringList());
      continue;
    }
    EXPECT_EQ(test::cutTexts(chart), QStringList());
    EXPECT_EQ(test::needlesslySmallTexts(chart), QStringList());
    EXPECT_EQ(test::captionsNotAtDesignSize(chart), QStringList());
  }
  delete chart.data();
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

QStringList warnings;
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text) {
  if (type == QtWarningMsg)
    warnings << text;
}

// A caption set on a control that no window's fonts hold is set all the
// same, and the warning names the control: there is no design to fit it to.
TEST(SetCaption, OnAControlNoDesignedWindowHoldsItSetsTheTextAndSaysSo) {
  QWidget designed;
  DesignFonts fonts(&designed);
  auto *entered = makeLabel(fonts, &designed, QStringLiteral("entered"), QStringLiteral("Lottery:"), 0, 0);
  auto *stray = new QLabel(&designed);
  stray->setObjectName(QStringLiteral("stray"));
  QWidget plain;
  auto *outside = new QPushButton(&plain);
  outside->setObjectName(QStringLiteral("outside"));

  warnings.clear();
  const QtMessageHandler before = qInstallMessageHandler(keepWarning);
  setCaption(entered, QStringLiteral("Lottery:NY."));
  setCaption(stray, QStringLiteral("Lottery:NJ."));
  setCaption(outside, QStringLiteral("Enquire"));
  qInstallMessageHandler(before);

  EXPECT_EQ(entered->text(), "Lottery:NY.");
  EXPECT_EQ(stray->text(), "Lottery:NJ.");
  EXPECT_EQ(outside->text(), "Enquire");
  ASSERT_EQ(warnings.size(), 2) << warnings.join('\n').toStdString();
  EXPECT_TRUE(warnings[0].contains("\"stray\"")) << warnings[0].toStdString();
  EXPECT_TRUE(warnings[1].contains("\"outside\"")) << warnings[1].toStdString();
}

}  // namespace
