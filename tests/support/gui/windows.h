#pragma once
// Window test helpers: answering a modal dialog, ending a test with no window
// left, and the mouse on a tool window's grid as a user moves it.
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

class QColor;
class QWidget;
class QScrollBar;
class QStyleOptionSlider;

namespace corvessa {
class ToolWindow;
}

namespace corvessa::test {

// Runs `answer` on the modal dialog of type T once it is up: looks for it
// every 10 ms from the event loop running then (the dialog's own, once it
// shows), for as long as `owner` lives. Every look belongs to `owner`, so
// none outlives the test that owns it to answer another test's dialog.
template <typename T>
void whenModalUp(const QObject *owner, std::function<void(T *)> answer) {
  QTimer::singleShot(10, owner, [owner, answer = std::move(answer)] {
    if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()))
      answer(dialog);
    else
      whenModalUp<T>(owner, answer);
  });
}

// What a window does while it waits for a lock, seen from a timer every 50
// ms while `control` (one of its controls) is disabled: how often it was
// seen, its captions, whether the pointer was the hourglass each time, and
// how often it painted (each look asks for a paint). An action given for a
// look runs then: a press the window must not take, the lock let go.
class WaitWatch final : public QObject {
 public:
  WaitWatch(QWidget *window, QWidget *control);
  void at(int look, std::function<void()> action) { actions_.emplace_back(look, std::move(action)); }
  void stop() { timer_.stop(); }
  int looks() const { return looks_; }
  int paints() const { return paints_; }
  bool hourglass() const { return hourglass_; }
  QStringList captions() const;  // each once, in order

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void look();
  // Guarded: a wait that failed to hold the window may let it close.
  QPointer<QWidget> window_;
  QPointer<QWidget> control_;
  QTimer timer_;
  std::vector<std::pair<int, std::function<void()>>> actions_;
  int looks_ = 0, paints_ = 0;
  bool hourglass_ = true;
  QStringList captions_;
};

// Waits until the window is on the screen and has said what it says then
// (what its load found); false when it never showed.
bool waitUntilOnScreen(QWidget *window);

// Runs the event loop until no window waits for a lock any more (a save,
// an import, a settings file's write) and each has said how its task ended.
void finishWindowWaits();

// Ends a window test: the main window and every other top-level window are
// destroyed, so the next test starts with none.
void destroyAllWindows();

// Scrolls grid cell (row, col) into view and presses and releases the left
// button on it; row 0 and column 0 are the grid's headers.
void pressCell(ToolWindow *window, int row, int col);

// The same for a double-click, as the system sends it: press, release,
// double-click, release. Row 0 and column 0 are clicked in the headers too.
void doubleClickCell(ToolWindow *window, int row, int col);

// Presses the cell twice: the first press shows it in the highlight, the
// second clears it to the grid's colour, its own colour gone for good; its
// text stays through both.
void expectPressTogglesHighlight(ToolWindow *window, int row, int col, const QColor &highlight);

// A scroll bar's state as its style sees it, to find where its arrows, page
// areas and thumb lie.
QStyleOptionSlider scrollBarOption(QScrollBar *bar);

}  // namespace corvessa::test
