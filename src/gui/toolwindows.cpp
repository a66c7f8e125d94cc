#include "gui/toolwindows.h"

#include "gui/frame/toolwindow.h"
#include "tools/menus.h"

#include <QGuiApplication>

namespace corvessa {

ComingForward comingForwardOn(QStringView platformName) {
  return platformName.startsWith(u"wayland") ? ComingForward::ShowAnew : ComingForward::Raise;
}

ToolWindows::ToolWindows(const ToolRegistry &tools)
    : ToolWindows(tools, comingForwardOn(QGuiApplication::platformName())) {}

ToolWindows &ToolWindows::instance() {
  static ToolWindows windows(toolRegistry());
  return windows;
}

bool ToolWindows::isAvailable(const QString &windowName) const { return tools_.find(windowName) != nullptr; }

QWidget *ToolWindows::openInstance(const QString &windowName) const {
  const auto it = open_.find(windowName);
  return it == open_.end() ? nullptr : it->second.data();
}

namespace {

// In front, active, and no longer minimised if the user had minimised it.
// On Wayland neither raise() nor activateWindow() can do it: Qt 6.4 sends no
// activation request while the menu that chose the window closes, and
// GNOME's mutter 43 refuses one sent after it, the button being up by then
// (WAYLAND_DEBUG=1 shows the requests, xdg_activation_v1). Nor does a
// Wayland client learn that its window was minimised. Hidden and shown
// again, the window is a new one to the desktop, which maps it in front,
// active.
void bringForward(QWidget *window, ComingForward comingForward) {
  if (comingForward == ComingForward::ShowAnew && window->isVisible())
    window->hide();
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

QWidget *ToolWindows::open(const QString &windowName, Platform &platform) {
  if (QWidget *window = openInstance(windowName)) {
    bringForward(window, comingForward_);
    return window;
  }
  const ToolEntry *tool = tools_.find(windowName);
  if (!tool)
    return nullptr;
  QWidget *window = createStandardToolWindow(*tool, platform);
  window->setAttribute(Qt::WA_DeleteOnClose);
  open_[windowName] = window;
  bringForward(window, comingForward_);
  return window;
}

QWidget *createStandardToolWindow(const ToolEntry &tool, Platform &platform) {
  auto *window = new ToolWindow(tool, platform);
  window->load();
  return window;
}

}  // namespace corvessa
