/*
 * Drives the main window's menus and inspects tool-window grids for window tests. startWith writes
 * and selects lottery "L" and shows the main window. chooseItem does the same lazily if no main
 * window exists, then finds the item by name in toolMenus. It triggers that menu's action and
 * returns the tool window that ToolWindows holds for it, once on screen. Grid helpers take 1-based
 * rows and columns.
 */
#include "support/gui/menuwindows.h"

#include "tools/menus.h"
#include "gui/frame/gridview.h"
#include "gui/toolwindows.h"
#include "support/gui/windows.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace corvessa::test {

void MenuWindowTest::TearDown() { destroyAllWindows(); }

void MenuWindowTest::startWith(const QByteArray &draws) {
  home.writeLottery("L", draws);
  home.selectLottery("L");
  main = MainWindow::showMain(platform, startCurrentLottery());
}

ToolWindow *MenuWindowTest::chooseItem(const char *item) {
  // A lazy start opens whatever lottery the home has already selected.
  if (!main)
    main = MainWindow::showMain(platform, startCurrentLottery());
  for (const ToolMenu &menu : toolMenus())
    for (const ToolMenuItem &entry : menu.items)
      if (!entry.isSeparator() && QLatin1String(entry.name) == QLatin1String(item)) {
        // The action is looked up by its object name, which must equal the item's name.
        QAction *action = main->menu(menu.name)->findChild<QAction *>(item);
        EXPECT_TRUE(action && action->isEnabled()) << item;
        if (!action)
          return nullptr;
        // A disabled action still fails the expectation above, yet it is triggered all the same.
        action->trigger();
        auto *tool = qobject_cast<ToolWindow *>(ToolWindows::instance().openInstance(entry.windowName()));
        EXPECT_NE(tool, nullptr) << entry.windowName().toStdString();
        if (tool) {
          EXPECT_TRUE(waitUntilOnScreen(tool));
        }
        return tool;
      }
  ADD_FAILURE() << "no menu item " << item;
  return nullptr;
}

QPushButton *categoryButton(MainWindow *main, const QString &caption) {
  for (QPushButton *button : main->findChildren<QPushButton *>())
    if (button->text() == caption)
      return button;
  return nullptr;
}

QVariant shown(ToolWindow *window, int row, int col, int role) {
  const QAbstractItemModel *model = window->gridView()->model();
  // Row and column are 1-based, so shown(w, 1, 1) reads model index (0, 0).
  return model->data(model->index(row - 1, col - 1), role);
}

bool showsLastRowWhole(GridView *view) {
  const int last = view->model()->rowCount() - 1;
  const QRect rect = view->visualRect(view->model()->index(last, 0));
  // For an empty model, `last` is -1 and the result is false whatever the rectangle. Otherwise the
  // last row must lie fully within the viewport's height.
  return last >= 0 && rect.top() >= 0 && rect.bottom() < view->viewport()->height();
}

bool topRowIsWhole(GridView *view) {
  const int top = view->rowAt(0);
  // rowAt gives -1 for an empty view. A row at viewport position 0 has no part scrolled off above.
  return top >= 0 && view->rowViewportPosition(top) == 0;
}

}  // namespace corvessa::test
