/*
 * Runs code once a window is really on screen and quits the program when its last window goes.
 * `whenOnScreen` queues an action as soon as the top-level window's handle is exposed, or hands it
 * to an `ExposeWatch` that waits for the first exposure. `EndWithTheLastWindow` watches every
 * object's hide and close events, and after each burst checks once whether any real window is
 * still visible.
 */
#include "gui/windowlife.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace corvessa {

namespace {

// Posts the action once the window it watches is exposed, then goes.
class ExposeWatch final : public QObject {
 public:
  // Parented to the handle, the watch is destroyed with it even if no exposure ever comes.
  ExposeWatch(QWindow *handle, std::function<void()> post) : QObject(handle), handle_(handle), post_(std::move(post)) {
    handle->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed() && post_) {
      // Emptying `post_` before the call makes any later Expose, arriving before `deleteLater`
      // takes effect, post nothing.
      std::exchange(post_, nullptr)();
      deleteLater();
    }
    return false;
  }

 private:
  QWindow *handle_;
  std::function<void()> post_;
};

}  // namespace

void whenOnScreen(QWidget *window, std::function<void()> action) {
  QPointer<QWidget> guard(window);
  auto post = [guard, action = std::move(action)] {
    if (!guard)
      return;
    QMetaObject::invokeMethod(
        guard.data(),
        [guard, action] {
          // Checked again when the queued call runs, because the window may have been closed or
          // hidden since it was posted.
          if (guard && guard->isVisible())
            action();
        },
        Qt::QueuedConnection);
  };
  QWindow *handle = window->window()->windowHandle();
  if (handle && handle->isExposed())
    post();
  else if (handle)
    new ExposeWatch(handle, std::move(post));
  // A window that was never shown has nothing to wait for: it says nothing.
}

EndWithTheLastWindow::EndWithTheLastWindow() { qApp->installEventFilter(this); }

EndWithTheLastWindow::~EndWithTheLastWindow() { qApp->removeEventFilter(this); }

bool EndWithTheLastWindow::anyWindowOpen() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (const QWidget *w : windows) {
    switch (w->windowType()) {
      case Qt::Popup:
      case Qt::ToolTip:
      case Qt::Desktop:
        continue;  // they go by themselves
      default:
        break;
    }
    // A window with `WA_DontShowOnScreen` counts as closed even while `isVisible()` is true.
    if (w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen))
      return true;
  }
  return false;
}

bool EndWithTheLastWindow::eventFilter(QObject *watched, QEvent *event) {
  if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && watched->isWidgetType() &&
      static_cast<QWidget *>(watched)->isWindow())
    lookAgain();
  return false;
}

void EndWithTheLastWindow::lookAgain() {
  // `looking_` folds many hide and close events into one queued check, which runs after the events
  // finish, so visibility is already updated.
  if (looking_)
    return;
  looking_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        looking_ = false;
        if (!anyWindowOpen())
          QCoreApplication::quit();
      },
      Qt::QueuedConnection);
}

}  // namespace corvessa
