/*
 * Waits for windows, watches a window while it waits for a lock, drains those waits, tears down
 * windows and sends mouse input to grid cells. Each cell helper goes through cellCentre. It maps a
 * 1-based (row, col), with 0 for a header, to a widget and a point, scrolling first so the point
 * is visible. WaitWatch pairs a 50 ms timer, which samples the window, with an event filter that
 * counts the window's paints.
 */
#include "support/gui/windows.h"

#include "gui/frame/gridview.h"
#include "gui/frame/toolwindow.h"
#include "gui/lockwait.h"
#include "gui/mainwindow.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace corvessa::test {

bool waitUntilOnScreen(QWidget *window) {
  if (!QTest::qWaitForWindowExposed(window))
    return false;
  // Delivers events posted while the window showed, so what its load reported has arrived before
  // returning.
  QCoreApplication::sendPostedEvents();
  return true;
}

WaitWatch::WaitWatch(QWidget *window, QWidget *control) : window_(window), control_(control) {
  window->installEventFilter(this);
  connect(&timer_, &QTimer::timeout, this, [this] { look(); });
  timer_.start(50);
}

void WaitWatch::look() {
  if (!window_ || !control_) {
    timer_.stop();  // the window has gone: nothing more to look at
    return;
  }
  if (control_->isEnabled())
    return;  // before the wait, or in what follows it
  // Looks are counted only while the control is disabled, so at(3, f) runs f on the third such
  // look.
  ++looks_;
  captions_ << window_->windowTitle();
  const QCursor *pointer = QApplication::overrideCursor();
  // Once any look lacks the wait cursor, hourglass_ stays false.
  hourglass_ = hourglass_ && pointer && pointer->shape() == Qt::WaitCursor;
  // Asking for a paint on each look lets paints_ show whether the window still paints while it
  // waits.
  window_->update();
  for (const auto &[at, action] : actions_)
    if (at == looks_)
      action();
}

QStringList WaitWatch::captions() const {
  QStringList each = captions_;
  // Keeps the first occurrence in order: A, B, A becomes A, B.
  each.removeDuplicates();
  return each;
}

bool WaitWatch::eventFilter(QObject *watched, QEvent *event) {
  if (watched == window_ && event->type() == QEvent::Paint)
    ++paints_;
  // Returning false lets the paint still reach the window.
  return false;
}

void finishWindowWaits() {
  // Far longer than any wait of the tests, which shorten the lock's limit.
  QDeadlineTimer deadline(std::chrono::seconds(60));
  while (windowWaitsRunning() > 0) {
    if (deadline.hasExpired()) {
      ADD_FAILURE() << "a window still waits for a lock";
      return;
    }
    // qWait runs the event loop, so waits can finish while this polls every 2 ms.
    QTest::qWait(2);
  }
}

void destroyAllWindows() {
  delete MainWindow::instance();
  // Guarded: deleting one window may take others (its popups) with it.
  std::vector<QPointer<QWidget>> windows;
  for (QWidget *w : QApplication::topLevelWidgets())
    windows.emplace_back(w);
  for (QPointer<QWidget> &w : windows)
    delete w.data();
}

namespace {

// Where grid cell (row, col) lies, scrolled into view: the widget and the
// centre of the cell in it. Row 0 lies in the header across, column 0 in
// the header down.
std::pair<QWidget *, QPoint> cellCentre(GridView *view, int row, int col) {
  if (row == 0) {
    QHeaderView *across = view->horizontalHeader();
    // For a header cell, x is the section's position plus half its width. Column 2 uses section 1.
    view->scrollTo(view->model()->index(0, col - 1));
    return {across->viewport(),
            QPoint(across->sectionViewportPosition(col - 1) + across->sectionSize(col - 1) / 2, across->height() / 2)};
  }
  // For column 0, the row's first cell is scrolled to. Its y is used at the middle of the vertical
  // header's width.
  const QModelIndex cell = view->model()->index(row - 1, std::max(col - 1, 0));
  view->scrollTo(cell);
  if (col == 0) {
    QHeaderView *down = view->verticalHeader();
    return {down->viewport(), QPoint(down->width() / 2, view->visualRect(cell).center().y())};
  }
  return {view->viewport(), view->visualRect(cell).center()};
}

}  // namespace

void pressCell(ToolWindow *window, int row, int col) {
  const auto [widget, at] = cellCentre(window->gridView(), row, col);
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void doubleClickCell(ToolWindow *window, int row, int col) {
  const auto [widget, at] = cellCentre(window->gridView(), row, col);
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void expectPressTogglesHighlight(ToolWindow *window, int row, int col, const QColor &highlight) {
  const QAbstractItemModel *model = window->gridView()->model();
  const QModelIndex cell = model->index(row - 1, col - 1);
  const QString text = model->data(cell).toString();
  pressCell(window, row, col);
  EXPECT_EQ(model->data(cell, Qt::BackgroundRole).value<QColor>(), highlight) << "after the first press";
  pressCell(window, row, col);
  // An invalid background means the cell fell back to the grid's colour.
  EXPECT_FALSE(model->data(cell, Qt::BackgroundRole).isValid()) << "after the second press";
  EXPECT_EQ(model->data(cell).toString(), text);
}

QStyleOptionSlider scrollBarOption(QScrollBar *bar) {
  QStyleOptionSlider option;
  // initFrom takes the bar's state, palette and rectangle. The fields below add what a slider
  // style reads.
  option.initFrom(bar);
  option.orientation = bar->orientation();
  if (bar->orientation() == Qt::Horizontal)
    option.state |= QStyle::State_Horizontal;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  // All subcontrols are included, so the style can place each of them.
  option.subControls = QStyle::SC_All;
  return option;
}

}  // namespace corvessa::test
