#pragma once
// The one way a window waits for the lock of a file of the program's folders
// (Save, Import, the settings file's writes at the start, New Lottery and
// Select Lottery): the work, its wait for the lock included, runs on a
// thread of its own, and the window's thread goes on with its ordinary
// event loop. Meanwhile the window keeps painting and takes no input: its
// controls are disabled (the window itself is not, so that a message shown
// over it can be answered), its close box does nothing, the pointer is the
// hourglass and its caption, when one is given, says what it waits for. A
// message that another part of the program shows meanwhile is answered as
// ever, and the wait keeps its limit whatever shows: the one the window gave
// the task when the user asked for it (core's lockWaitLimit then).
//
// When the work has ended, the window is given back (controls, caption,
// focus, pointer) and `done` runs on its thread, from whichever event loop
// is running then: the ordinary one, or that of a message another part of
// the program shows meanwhile (an opener's "Error:" box, say), in which case
// the rest of the task (its questions and messages) stacks over that
// message, and each is answered in turn. `done` never runs once the window is
// gone; a window destroyed while its work runs waits for the work to end
// first, and so does the program's end, so a replace is always finished or
// never begun, and the old file is whole either way.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace corvessa {

void whileWindowWaits(QWidget *window, const QString &caption, std::function<void()> work,
                      std::function<void()> done);

// The same, handing what the work returns to `done`.
template <typename Result>
void whileWindowWaits(QWidget *window, const QString &caption, std::function<Result()> work,
                      std::function<void(Result)> done) {
  // Written by the work's thread, read once that thread has ended.
  auto result = std::make_shared<std::optional<Result>>();
  whileWindowWaits(
      window, caption, [result, work = std::move(work)] { result->emplace(work()); },
      [result, done = std::move(done)] { done(std::move(**result)); });
}

// Waits running now in every window, each with the `done` that ends it
// (the tests wait for them to end).
int windowWaitsRunning();

}  // namespace corvessa
