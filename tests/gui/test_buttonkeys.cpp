// Return and Enter press the focused button of every designed window as
// Space does, whatever the platform's theme: the welcome window's "Start"
// reached with Tab, a row button of the draw editor, and a chart's enquiry.
// The tests run with no platform theme, where the toolkit's own buttons take
// Space alone; CTest runs them once more under qt6ct's theme.
#include "core/lottery.h"
#include "gui/editor/draweditor.h"
#include "gui/editor/drawingsmodel.h"
#include "gui/frame/toolwindow.h"
#include "gui/mainwindow.h"
#include "gui/startwindow.h"
#include "gui/toolwindows.h"
#include "support/core/chartcells.h"
#include "support/core/testhome.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/windows.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using namespace corvessa;

namespace {

struct PressKey {
  const char *name;
  Qt::Key key;
};
void PrintTo(const PressKey &key, std::ostream *out) { *out << key.name; }
constexpr PressKey kPressKeys[] = {{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};

class ButtonKeys : public ::testing::TestWithParam<PressKey> {
 protected:
  void SetUp() override {
    home.writeLottery("L", test::draws(30));
    home.selectLottery("L");
  }
  void TearDown() override { test::destroyAllWindows(); }

  void press(QWidget *button) { QTest::keyClick(button, GetParam().key); }

  test::TestHome home;
  test::FakePlatform platform;
};

TEST_P(ButtonKeys, TabToStartOnTheWelcomeWindowAndItsKeyOpensTheMainWindow) {
  QPointer<StartWindow> start = new StartWindow(platform);
  start->show();
  ASSERT_TRUE(test::waitUntilOnScreen(start));
  for (int tabs = 0; tabs < 5 && start->focusWidget() != start->Command2; ++tabs)
    QTest::keyClick(start, Qt::Key_Tab);
  ASSERT_EQ(start->focusWidget(), start->Command2);
  press(start->Command2);
  test::finishWindowWaits();
  ASSERT_NE(MainWindow::instance(), nullptr);
  EXPECT_TRUE(MainWindow::instance()->isVisible());
}

TEST_P(ButtonKeys, TheDrawEditorsFocusedButtonTakesItsKey) {
  DrawEditor editor(platform, nullptr);
  editor.show();
  ASSERT_TRUE(test::waitUntilOnScreen(&editor));
  const int rows = editor.model().rowCount();
  editor.Command3->setFocus();  // "Add at the end "
  press(editor.Command3);
  EXPECT_EQ(editor.model().rowCount(), rows + 1);
  EXPECT_TRUE(editor.isVisible());  // the key pressed the button, not the dialog's default
}

TEST_P(ButtonKeys, AChartsFocusedEnquiryButtonTakesItsKey) {
  QPointer<ToolWindow> window =
      qobject_cast<ToolWindow *>(ToolWindows::instance().open(QStringLiteral("frmzhixuanhaocx"), platform));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(test::waitUntilOnScreen(window));
  const ControlDesign *input = window->design().control(ControlRole::Input);
  const ControlDesign *enquiry = window->design().control(ControlRole::Enquiry);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(enquiry, nullptr);
  const int columns = window->grid().cols();
  window->textBox(input->name)->setPlainText("123 456");
  QPushButton *button = window->button(enquiry->name);
  button->setFocus();
  press(button);
  EXPECT_GT(window->grid().cols(), columns);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys, ::testing::ValuesIn(kPressKeys),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
