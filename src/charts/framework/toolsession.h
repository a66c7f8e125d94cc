#pragma once
// A tool window without widgets: its state, its load and its handlers, run
// exactly as the frame runs them. The frame (gui/frame/toolwindow.h) shows
// what a session leaves; the chart dumper and the tests drive one headless.
#include "charts/framework/tool.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace corvessa {

class ToolSession {
 public:
  // The host receives messages, the busy caption, the clipboard, Exit and
  // Help; without one they go nowhere.
  explicit ToolSession(ToolEntry tool, ToolHost *host = nullptr);

  const ToolDesign &design() const { return tool_.design; }
  ToolWindowState &state() { return state_; }
  const ToolWindowState &state() const { return state_; }

  // Form_Load: "Loading......" and the busy pointer (unless the design has
  // none), a fresh grid for the design, the tool's load on the history, then
  // the title. A chart the host has no room to show opens without draws and
  // says so.
  void load(const DrawHistory &history, int gameType = 0);

  // A click on the named control: "Exit" closes, "Help" opens the design's
  // page, a button with an action of its own runs it. A handler that grows
  // the grid (an enquiry's columns) keeps it only where the host has room to
  // show it; otherwise, or when memory runs out on the way, the grid goes
  // back to the rows and columns of the load and the window says so.
  void click(const QString &control);
  // The user's text in a text box.
  void type(const QString &textBox, const QString &text);
  // Mouse events on the grid cell (row, col). The cell becomes the current
  // cell first; a press also toggles the design's highlight. On the fixed
  // row or column they do nothing, but for a double-click on a column's
  // header where the design acts on the column.
  void press(int row, int col);
  void clickCell(int row, int col);
  void doubleClick(int row, int col);

  // Types the text into the input box and clicks the enquiry button; false
  // when the window has none.
  bool enquire(const QString &text);

 private:
  void run(const std::function<void()> &handler);
  void cellEvent(const CellAction &action, int row, int col, bool press);
  // Every path that grows what the window shows asks here, once the grid is
  // as it will stay (squeezed): whether the host has room to show it, with
  // the room its toolkit needs to paint beside it.
  bool hasRoomToShow() const;
  // The window's grid as its load makes it of no draws, all memory the grid
  // held given back; the text that says so, naming the draws not shown.
  QString showNoDraws(std::size_t draws);

  ToolEntry tool_;
  ToolWindowState state_;
  // The grid's shape as the load left it, which a handler that ran out of
  // memory goes back to.
  int loadedRows_ = 0, loadedCols_ = 0;
};

// A host that keeps what the handlers asked for, for tests and the chart dumper.
class RecordingHost final : public ToolHost {
 public:
  struct Message {
    QString text, title;
    MessageStyle style;
    QString caption;  // the window's caption while it showed
    bool busy;        // with the busy pointer
  };
  std::vector<Message> messages;
  std::vector<std::pair<bool, QString>> busyCaptions;  // each change, in order
  std::optional<QString> clipboard;                     // nothing: never set
  bool closed = false;
  QStringList openedPages;
  // Whether there is room to show a grid; none: always. Tests make the
  // room of a window's view run short with it.
  std::function<bool(const ResultGrid &)> roomToShow;

  void showMessage(const QString &text, const QString &title, MessageStyle style) override;
  void showBusy(bool busy, const QString &caption) override;
  void setClipboardText(const QString &text) override { clipboard = text; }
  void closeWindow() override { closed = true; }
  void openHelpPage(const QString &page) override { openedPages << page; }
  bool hasRoomToShow(const ResultGrid &grid) const override { return !roomToShow || roomToShow(grid); }

 private:
  bool busy_ = false;
  QString caption_;
};

}  // namespace corvessa
