#include "gui/lockwait.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <vector>

namespace corvessa {

namespace {

int waitsRunning = 0;  // the windows' thread alone counts them

// The work reads and writes files and goes no deeper than that: a small
// stack leaves the memory to the work's bytes when memory is short.
constexpr uint kWorkStackBytes = 2u << 20;

// One window's wait: the work's thread, and the window held meanwhile. A
// child of the window, so it goes with the window.
class WindowWait final : public QObject {
 public:
  WindowWait(QWidget *window, const QString &caption, const std::function<void()> &work, std::function<void()> done)
      : QObject(window), window_(window), done_(std::move(done)) {
    ++waitsRunning;
    hold(caption);
    thread_.reset(QThread::create(work));
    thread_->setStackSize(kWorkStackBytes);
    connect(thread_.get(), &QThread::finished, this, [this] { end(); });
    // The program's end waits for the work, so it never stops a replace halfway.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { thread_->wait(); });
    thread_->start();
    if (!thread_->isRunning() && !thread_->isFinished()) {
      // No thread could be made (memory short): the work runs here after
      // all, the window frozen while it waits, rather than not at all.
      work();
      QMetaObject::invokeMethod(this, [this] { end(); }, Qt::QueuedConnection);
    }
  }

  // The window is going: the work ends first. The window is not touched:
  // its controls and caption go with it.
  ~WindowWait() override {
    thread_->wait();
    if (!ended_) {
      --waitsRunning;
      QApplication::restoreOverrideCursor();
    }
  }

  WindowWait(const WindowWait &) = delete;
  WindowWait &operator=(const WindowWait &) = delete;

 protected:
  // The close box, Alt+F4 and close() do nothing while the work runs.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == window_ && event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    return false;
  }

 private:
  // Only the window's controls are disabled, never the window: a window's
  // message box is disabled with it, and could not be answered.
  void hold(const QString &caption) {
    focus_ = window_->focusWidget();
    for (QWidget *child : window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow() && child->isEnabled()) {
        child->setEnabled(false);
        held_.emplace_back(child);
      }
    if (!caption.isEmpty()) {
      title_ = window_->windowTitle();
      window_->setWindowTitle(caption);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window_->installEventFilter(this);
  }

  void giveBack() {
    window_->removeEventFilter(this);
    for (const QPointer<QWidget> &child : held_)
      if (child)
        child->setEnabled(true);
    if (focus_ && focus_->isVisible() && focus_->isEnabled())
      focus_->setFocus(Qt::OtherFocusReason);
    if (title_)
      window_->setWindowTitle(*title_);
    QApplication::restoreOverrideCursor();
  }

  // Counted as running until `done` has returned: the task it ends goes on there.
  void end() {
    thread_->wait();
    if (ended_)
      return;
    ended_ = true;
    giveBack();
    // `done` may start the window's next wait, or close the window: nothing
    // of this object is used after it.
    const std::function<void()> done = std::move(done_);
    deleteLater();
    done();
    --waitsRunning;
  }

  QWidget *window_;
  std::function<void()> done_;
  std::unique_ptr<QThread> thread_;
  std::vector<QPointer<QWidget>> held_;
  QPointer<QWidget> focus_;
  std::optional<QString> title_;  // the caption to give back
  bool ended_ = false;
};

}  // namespace

void whileWindowWaits(QWidget *window, const QString &caption, std::function<void()> work,
                      std::function<void()> done) {
  new WindowWait(window, caption, work, std::move(done));
}

int windowWaitsRunning() { return waitsRunning; }

}  // namespace corvessa
