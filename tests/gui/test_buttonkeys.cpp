// The keys of the designed buttons, as a user meets them: keys go where the
// keyboard is, as the window system delivers them. Tab reaches a button of
// every window (welcome, main, editor, chart) and Space, Return or Enter then
// presses it, whatever the platform's theme; a click never leaves a button
// that a stray key presses again, and a key held down presses once. The
// tests run with no platform theme, where the toolkit's own buttons take
// Space alone; CTest runs them once more under qt6ct's theme.
#include "core/lottery.h"
#include "gui/editor/draweditor.h"
#include "gui/editor/drawingsmodel.h"
#include "gui/frame/toolwindow.h"
#include "gui/mainwindow.h"
#include "gui/startwindow.h"
#include "gui/toolwindows.h"
#include "gui/widgetdesign.h"
#include "support/core/chartcells.h"
#include "support/core/testhome.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/windows.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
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

// A key as the keyboard sends it: to the window, which hands it to whatever
// has its keyboard. Each key is a few milliseconds after the last, as typed.
void keyInto(QWidget *window, Qt::Key key) {
  QTest::keyClick(window->windowHandle(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, 5);
}

// Presses Tab in the window until `target` has its keyboard; false when it never does.
bool tabTo(QWidget *window, QWidget *target) {
  for (int tabs = 0; tabs < 40 && window->focusWidget() != target; ++tabs)
    keyInto(window, Qt::Key_Tab);
  return window->focusWidget() == target;
}

// How a button looks, its focus mark included.
QImage look(QWidget *button) { return button->grab().toImage(); }

class ButtonKeys : public ::testing::TestWithParam<PressKey> {
 protected:
  void SetUp() override {
    home.writeLottery("L", test::draws(30));
    home.selectLottery("L");
  }
  void TearDown() override { test::destroyAllWindows(); }

  void press(QWidget *window) { keyInto(window, GetParam().key); }

  // The draw editor on four draws, with its keyboard in the grid.
  std::unique_ptr<DrawEditor> openEditor() {
    path = home.writeLottery("NY", "101 1 1 1\r\n102 2 2 2\r\n103 3 3 3\r\n104 4 4 4\r\n");
    home.selectLottery("NY");
    auto editor = std::make_unique<DrawEditor>(platform, nullptr);
    editor->show();
    EXPECT_TRUE(test::waitUntilOnScreen(editor.get()));
    return editor;
  }
  void clickCell(DrawEditor &editor, int row, int column) {
    QTableView *grid = editor.MSFlexGrid1;
    const QModelIndex cell = editor.model().index(row, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  }
  void click(QPushButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
    test::finishWindowWaits();
  }
  int okCount() const {
    return int(std::count_if(platform.messages.begin(), platform.messages.end(),
                             [](const test::FakePlatform::Message &m) { return m.text == "OK!"; }));
  }

  test::TestHome home;
  test::FakePlatform platform;
  QString path;
};

TEST_P(ButtonKeys, TabToStartOnTheWelcomeWindowAndItsKeyOpensTheMainWindow) {
  QPointer<StartWindow> start = new StartWindow(platform);
  start->show();
  ASSERT_TRUE(test::waitUntilOnScreen(start));
  ASSERT_TRUE(tabTo(start, start->Command2));
  press(start);
  test::finishWindowWaits();
  ASSERT_NE(MainWindow::instance(), nullptr);
  EXPECT_TRUE(MainWindow::instance()->isVisible());
}

TEST_P(ButtonKeys, TabToAButtonOfTheMainWindowTheEditorOrAChartAndItsKeyPressesIt) {
  MainWindow *main = MainWindow::showMain(platform, startCurrentLottery());
  ASSERT_TRUE(test::waitUntilOnScreen(main));
  ASSERT_TRUE(tabTo(main, main->Command11));  // "Help"
  press(main);
  EXPECT_EQ(platform.opened.size(), 1);

  {
    DrawEditor editor(platform, nullptr);
    editor.show();
    ASSERT_TRUE(test::waitUntilOnScreen(&editor));
    const int rows = editor.model().rowCount();
    ASSERT_TRUE(tabTo(&editor, editor.Command3));  // "Add at the end "
    press(&editor);
    EXPECT_EQ(editor.model().rowCount(), rows + 1);
    EXPECT_TRUE(editor.isVisible());  // the key pressed the button, not the dialog's default
  }

  QPointer<ToolWindow> chart =
      qobject_cast<ToolWindow *>(ToolWindows::instance().open(QStringLiteral("frmzhixuanhaocx"), platform));
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(test::waitUntilOnScreen(chart));
  const ControlDesign *input = chart->design().control(ControlRole::Input);
  const ControlDesign *enquiry = chart->design().control(ControlRole::Enquiry);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(enquiry, nullptr);
  const int columns = chart->grid().cols();
  chart->textBox(input->name)->setPlainText("123 456");
  ASSERT_TRUE(tabTo(chart, chart->button(enquiry->name)));
  press(chart);
  EXPECT_GT(chart->grid().cols(), columns);
}

// Click a draw's date cell, click "Delete current row ", a key: the key goes
// to the cell, not to the button; Save writes one draw fewer.
TEST_P(ButtonKeys, AKeyAfterAClickOnDeleteDeletesNoOtherDraw) {
  const std::unique_ptr<DrawEditor> editor = openEditor();
  clickCell(*editor, 1, 0);
  click(editor->Command12);
  press(editor.get());
  press(editor.get());
  click(editor->Command13);  // "Save"
  EXPECT_EQ(home.readFile(path), "101 1 1 1\r\n103 3 3 3\r\n104 4 4 4\r\n");
  EXPECT_EQ(okCount(), 1);
}

// A click on Save, then the key that closes its "OK!" and one more: one save.
// The same when Tab had reached another button before the click: the click
// takes the keys from it, and its focus mark goes.
TEST_P(ButtonKeys, KeysAfterAClickOnSavePressNothing) {
  const std::unique_ptr<DrawEditor> editor = openEditor();
  clickCell(*editor, 4, 0);
  click(editor->Command13);
  press(editor.get());
  press(editor.get());
  test::finishWindowWaits();
  EXPECT_EQ(okCount(), 1);

  const QImage unfocused = look(editor->Command12);
  ASSERT_TRUE(tabTo(editor.get(), editor->Command12));  // "Delete current row "
  EXPECT_NE(look(editor->Command12), unfocused) << "Tab shows where the keys go";
  click(editor->Command13);
  EXPECT_EQ(look(editor->Command12), unfocused) << "after a click no focus mark shows";
  press(editor.get());
  press(editor.get());
  test::finishWindowWaits();
  EXPECT_EQ(okCount(), 2);
  EXPECT_EQ(editor->model().rowCount(), 5);  // four draws and the spare row
}

// A key held down on a button Tab reached presses it once: its repeats
// come marked as such, or, from an X server whose repeats the toolkit does
// not tell apart, as a release and a press of the same moment each.
TEST_P(ButtonKeys, AKeyHeldDownPressesOnce) {
  const std::unique_ptr<DrawEditor> editor = openEditor();
  ASSERT_TRUE(tabTo(editor.get(), editor->Command3));  // "Add at the end "
  const int rows = editor->model().rowCount();
  const auto send = [&](QEvent::Type type, quint64 at, bool repeat) {
    QKeyEvent key(type, GetParam().key, Qt::NoModifier, QString(), repeat);
    key.setTimestamp(at);
    QApplication::sendEvent(editor->focusWidget(), &key);
  };
  // Held from `at` on, with a repeat every 40 ms, marked as such or not, until its release.
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked ? "repeats marked" : "repeats as releases and presses of one moment");
    const int before = editor->model().rowCount();
    const quint64 at = marked ? 1000 : 3000;
    send(QEvent::KeyPress, at, false);
    for (quint64 repeat = at + 500; repeat < at + 1000; repeat += 40) {
      send(QEvent::KeyRelease, repeat, marked);
      send(QEvent::KeyPress, repeat, marked);
    }
    send(QEvent::KeyRelease, at + 1100, false);
    EXPECT_EQ(editor->model().rowCount(), before + 1);
  }

  // Two presses of their own are two.
  send(QEvent::KeyPress, 5000, false);
  send(QEvent::KeyRelease, 5100, false);
  send(QEvent::KeyPress, 5200, false);
  send(QEvent::KeyRelease, 5300, false);
  EXPECT_EQ(editor->model().rowCount(), rows + 4);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys, ::testing::ValuesIn(kPressKeys),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
