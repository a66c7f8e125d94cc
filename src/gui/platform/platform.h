#pragma once
// The seam between the windows and the desktop: message boxes, the input
// box, file dialogs, opening pages in the system's browser and the clipboard.
// The program uses QtPlatform; tests script a fake.
#include "core/messagestyle.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;

namespace corvessa {

enum class MessageAnswer { Yes, No, Ok };

struct FileDialogRequest {
  QString title;
  QString fileName;       // proposed name, may be empty
  QString filter;         // "description|pattern", pairs separated by "|"
  QString initialFolder;  // empty: the dialog's own choice
  bool showHiddenFiles = false;  // names beginning with a dot are listed too
  // A save dialog asks before a file is replaced, but not for a file that
  // this says the save will refuse anyway: the refusal then says why.
  std::function<bool(const QString &path)> saveRefuses = {};
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual MessageAnswer message(QWidget *parent, const QString &text, MessageStyle style, const QString &title) = 0;
  // The entered text; cancelling gives the empty text.
  virtual QString input(QWidget *parent, const QString &prompt, const QString &title,
                        const QString &defaultText = QString()) = 0;
  // The chosen existing file, or nothing when cancelled.
  virtual std::optional<QString> openFileName(QWidget *parent, const FileDialogRequest &request) = 0;
  // The chosen path (the dialog asks before overwriting a file that the
  // request's saveRefuses does not refuse), or nothing when cancelled.
  virtual std::optional<QString> saveFileName(QWidget *parent, const FileDialogRequest &request) = 0;
  // Hands a local page or an address to the system's browser and returns at
  // once. When no browser takes it (the opener cannot start, or ends in
  // failure), `failed` runs later, from the event loop; when one does,
  // nothing runs.
  virtual void openInBrowser(QWidget *parent, const QString &pageOrUrl, std::function<void()> failed) = 0;
  virtual void setClipboardText(const QString &text) = 0;
  virtual QString clipboardText() = 0;
};

// The desktop's opener of pages: `xdg-open` on the PATH, run for each page
// as a process of its own and watched to its end without ever waiting for
// it (it may take a while to find a browser, or run one until it closes).
// Without xdg-open, Qt's own ways are tried, which say only whether they
// started.
class DesktopOpener {
 public:
  DesktopOpener();
  // An opener still running is stopped, and its outcome never told.
  ~DesktopOpener();
  DesktopOpener(const DesktopOpener &) = delete;
  DesktopOpener &operator=(const DesktopOpener &) = delete;

  // `failed` runs from the event loop when the page was not opened.
  void open(const QString &pageOrUrl, std::function<void()> failed);
  // Openers started and not yet ended.
  int running() const;

 private:
  std::unique_ptr<QObject> processes_;  // the openers' parent, and the context of what they tell
};

class QtPlatform final : public Platform {
 public:
  MessageAnswer message(QWidget *parent, const QString &text, MessageStyle style, const QString &title) override;
  QString input(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText) override;
  std::optional<QString> openFileName(QWidget *parent, const FileDialogRequest &request) override;
  std::optional<QString> saveFileName(QWidget *parent, const FileDialogRequest &request) override;
  void openInBrowser(QWidget *parent, const QString &pageOrUrl, std::function<void()> failed) override;
  void setClipboardText(const QString &text) override;
  QString clipboardText() override;

 private:
  DesktopOpener opener_;
};

// Opens a help page or one of the maker's pages for a window's button. When
// no browser takes it, one "Error:" message with the warning icon names the
// page, so the user can still find it; a local page that does not exist
// opens nothing and says nothing.
void openPage(Platform &platform, QWidget *owner, const QString &pageOrUrl);

// Sizes in the designs are twips; the screen is taken at 96 dpi.
constexpr int twipsToPixels(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15); }
constexpr int pixelsToTwips(int pixels) { return pixels * 15; }

// "Lottery file|*.txt" as a Qt name filter: "Lottery file (*.txt)".
QString qtNameFilter(const QString &filter);

}  // namespace corvessa
