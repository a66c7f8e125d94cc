#pragma once
// The program-wide slots of the tool windows, one per window name. A window
// is created when its menu item is first chosen and shown modeless without
// an owner; choosing it again while it is open brings it forward (out of
// the task bar if it was minimised, keeping it maximised if it was), and once
// it has been closed the next choice loads it afresh.
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <map>

namespace corvessa {

class Platform;
class ToolRegistry;
struct ToolEntry;

// How an open window chosen again comes to the user.
enum class ComingForward {
  // Raised and activated in place: the window system does as the program
  // asks (X11).
  Raise,
  // Shown anew: the desktop decides which window is in front, and refuses a
  // program's request that comes after the user's click is over, as one
  // from a menu item does (Wayland). A window it maps afresh it puts in
  // front, active; where it stands is the desktop's to choose.
  ShowAnew,
};

// The way on the window system that the toolkit's platform plugin of this
// name drives ("xcb", "wayland", "wayland-egl", "offscreen").
ComingForward comingForwardOn(QStringView platformName);

class ToolWindows {
 public:
  // The windows of the tools in the registry, which outlives them, brought
  // forward as the window system the program runs on allows.
  explicit ToolWindows(const ToolRegistry &tools);
  ToolWindows(const ToolRegistry &tools, ComingForward comingForward)
      : tools_(tools), comingForward_(comingForward) {}

  // The program's windows, of every tool of its menus.
  static ToolWindows &instance();

  // A tool is available when the registry holds it.
  bool isAvailable(const QString &windowName) const;

  // Shows the open instance, or creates and shows a new one. Returns it, or
  // nullptr when the tool is not available.
  QWidget *open(const QString &windowName, Platform &platform);
  QWidget *openInstance(const QString &windowName) const;

 private:
  const ToolRegistry &tools_;
  ComingForward comingForward_;
  std::map<QString, QPointer<QWidget>> open_;
};

// The standard tool window for a registered chart (the shared frame), loaded.
QWidget *createStandardToolWindow(const ToolEntry &tool, Platform &platform);

}  // namespace corvessa
