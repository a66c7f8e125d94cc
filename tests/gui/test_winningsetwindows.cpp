// The four winning-set tools opened from the real "Winning number from" menu.
#include "core/paths.h"
#include "core/programstate.h"
#include "gui/frame/gridview.h"
#include "gui/frame/toolwindow.h"
#include "gui/mainwindow.h"
#include "gui/toolwindows.h"
#include "support/gui/windows.h"
#include "support/core/qtprint.h"
#include "support/core/testhome.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/menuwindows.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvessa;
using corvessa::test::FakePlatform;
using corvessa::test::TestHome;

namespace {

// Builds two lotteries and shows the main window on the first. A has 400 draws alternating 9 1 4
// and 3 3 3, and B has two draws. A is selected before the window shows, so the tests open their
// tools from that window's menu while A is the lottery.
class WinningSetWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    QByteArray a;
    for (int i = 1; i <= 400; ++i)  // more draws than the window shows at once
      a += QByteArray::number(i) + (i % 2 ? " 9 1 4\r\n" : " 3 3 3\r\n");
    home.writeLottery("A", a);
    home.writeLottery("B", "1 2 5 8\r\n2 7 7 1\r\n");
    home.selectLottery("A");
    main = MainWindow::showMain(platform, startCurrentLottery());
  }
  void TearDown() override {
    test::destroyAllWindows();
  }
  // Looks up the item's action by its object name and triggers it as a user would. It returns the
  // open instance of the window kWindows pairs with the item. A missing action records a failure
  // and returns null.
  ToolWindow *choose(const char *item) {
    QAction *action = main->menu("caigaopin7ma")->findChild<QAction *>(item);
    EXPECT_NE(action, nullptr) << item;
    if (!action)
      return nullptr;
    EXPECT_TRUE(action->isEnabled()) << item;
    action->trigger();
    return qobject_cast<ToolWindow *>(ToolWindows::instance().openInstance(windowOf(item)));
  }
  // An item that is not in kWindows gives an empty name.
  static QString windowOf(const char *item) {
    for (const auto &[i, w] : kWindows)
      if (QString(i) == item)
        return w;
    return {};
  }
  // Queues the fake platform's answers for Select Lottery: Yes to its question, then the lottery's
  // draw file. It then clicks Select Lottery and waits out any window wait before returning.
  void selectLottery(const QString &name) {
    platform.answers.push_back(MessageAnswer::Yes);
    platform.openFiles.push_back(home.dataFile(name));
    main->Command13_Click();
    test::finishWindowWaits();
  }
  // Each menu item's object name, paired with the name of the window it opens.
  static inline const std::pair<const char *, const char *> kWindows[] = {
      {"caigaopin6ma36", "frmgaopin6ma36"},
      {"caigaopin6ma6", "frmgaopin6ma"},
      {"caigaopin7ma6", "frmgaopin7ma"},
      {"caigaopin7ma36", "frmgaopin7ma36"},
  };

  TestHome home;
  FakePlatform platform;
  MainWindow *main = nullptr;
};

// The label of the first draw row, as the fixed column shows it.
QString firstLabel(ToolWindow *w) { return w->gridView()->model()->headerData(0, Qt::Vertical).toString(); }

}  // namespace

// A tool shows six rows beside its draws: 400 draws give 406 rows, and B's two give 8. Selecting B
// leaves an open window as it was, and choosing the item again returns that same window. Only a
// window made after the close reads B.
TEST_F(WinningSetWindows, AnOpenWindowKeepsItsChartAClosedOneReadsTheNewLottery) {
  for (const auto &[item, window] : kWindows) {
    // Each round selects A again, as the round before left B selected.
    home.selectLottery("A");
    QPointer<ToolWindow> w = choose(item);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(firstLabel(w), " 1:914");
    EXPECT_EQ(w->grid().rows(), 406);

    selectLottery("B");
    EXPECT_EQ(programState().DataFilePath, home.dataFile("B"));
    EXPECT_EQ(choose(item), w.data()) << window;
    EXPECT_EQ(w->grid().rows(), 406) << window;

    QTest::mouseClick(w->button("Command2"), Qt::LeftButton);
    // The window is only destroyed once its deferred delete is processed. Without this, the
    // QPointer would stay set and the next choose would find the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w.isNull());
    ToolWindow *fresh = choose(item);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->grid().rows(), 8) << window;
    EXPECT_EQ(firstLabel(fresh), " 1:258");
    fresh->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
