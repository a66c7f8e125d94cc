/*
 * Answers the platform's dialogs from the test's queues and records each call. Every call first
 * appends what was asked to its record list, then answers from the front of the matching queue
 * through takeNext. An empty queue gives the refusal: No, an empty text or no file. A message also
 * notes what the screen showed at that moment: the override pointer, the owner window's caption
 * and whether it showed, and the captions of every visible top-level window.
 */
#include "support/gui/fakeplatform.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QWidget>

namespace corvessa::test {

namespace {

// The next scripted answer, or `whenEmpty` once the script has run out.
template <typename T>
T takeNext(std::deque<T> &script, T whenEmpty) {
  // An empty script leaves the deque untouched and returns the fallback.
  if (script.empty())
    return whenEmpty;
  // Swapped out rather than moved: GCC 12 takes a moved std::optional<QString> for uninitialised.
  std::swap(whenEmpty, script.front());
  script.pop_front();
  return whenEmpty;
}

}  // namespace

MessageAnswer FakePlatform::message(QWidget *parent, const QString &text, MessageStyle style, const QString &title) {
  const QCursor *pointer = QApplication::overrideCursor();
  QStringList shown;
  for (const QWidget *window : QApplication::topLevelWidgets())
    if (window->isVisible())
      shown << window->windowTitle();
  messages.push_back(Message{text, style, title, pointer && pointer->shape() == Qt::WaitCursor,
                             parent ? parent->window()->windowTitle() : QString(),
                             parent && parent->window()->isVisible(), shown});
  // Messages offering only OK answer Ok without taking from `answers`, so only questions use up
  // that queue.
  if (style == MessageStyle::OkInformation || style == MessageStyle::OkWarning)
    return MessageAnswer::Ok;
  return takeNext(answers, MessageAnswer::No);
}

QString FakePlatform::input(QWidget *, const QString &prompt, const QString &title, const QString &defaultText) {
  inputRequests.push_back(Input{prompt, title, defaultText});
  return takeNext(inputs, QString());
}

std::optional<QString> FakePlatform::openFileName(QWidget *, const FileDialogRequest &request) {
  openRequests.push_back(request);
  return takeNext<std::optional<QString>>(openFiles, std::nullopt);
}

std::optional<QString> FakePlatform::saveFileName(QWidget *, const FileDialogRequest &request) {
  saveRequests.push_back(request);
  std::optional<QString> chosen = takeNext<std::optional<QString>>(saveFiles, std::nullopt);
  // The file joins replaceQuestions only if it exists and saveRefuses is unset or returns false.
  // For example, an existing chosen file with no saveRefuses is recorded.
  if (chosen && QFileInfo(*chosen).isFile() && !(request.saveRefuses && request.saveRefuses(*chosen)))
    replaceQuestions << *chosen;
  return chosen;
}

void FakePlatform::openInBrowser(QWidget *, const QString &pageOrUrl, std::function<void()> failed) {
  opened << pageOrUrl;
  // The page is recorded in `opened` either way. With desktopBrowser set, the real opener gets the
  // failure callback. Otherwise `failed` runs at once only when browserStarts is false.
  if (desktopBrowser)
    desktopOpener.open(pageOrUrl, std::move(failed));
  else if (!browserStarts)
    failed();
}

}  // namespace corvessa::test
