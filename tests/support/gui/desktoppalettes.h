#pragma once
// Windows under a light and a dark desktop, as a user sees them: the
// application's style, palette and font set as a desktop's theme sets
// them, the window grabbed, and every text it shows measured against what
// lies behind it and against the room its control has for it.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class QImage;
class QScrollBar;
class QWidget;

namespace corvessa::test {

// The palette of the application's style (light but for a dark style's),
// and a dark one as a dark desktop theme gives it (light text on dark grey,
// its own highlight and links).
QPalette styleDesktopPalette();
QPalette darkDesktopPalette();
// qt6ct's "darker" colours, where the window's ground is far darker than
// its buttons' face and the pages a style paints lighter. A style that
// paints with colours of its own (Adwaita) mixes them with these, so only
// the colours the program fixes itself are judged on it.
QPalette darkerDesktopPalette();

struct Desktop {
  const char *name;
  QPalette palette;
};
// The two desktops every window must read on under the application's style:
// the style's own palette and a dark desktop's.
std::vector<Desktop> lightAndDarkDesktops();

// The styles Debian 12 ships for the toolkit: its own two, Adwaita's (the
// package adwaita-qt6) and qt6ct's (the package qt6ct).
struct DebianStyle {
  const char *name;
  const char *package;  // empty for the toolkit's own
};
std::vector<DebianStyle> debianStyles();
// The style's name as a test's name may hold it.
std::string testName(const DebianStyle &style);
void PrintTo(const DebianStyle &style, std::ostream *out);
// Why a style cannot be tried here, or empty when it can.
QString missingStyle(const DebianStyle &style);

// The application's style, with its palette, for one desktop while it
// lives; the one before comes back after. A style is made without the
// user's settings (qt6ct's style reads its own).
class DesktopStyle {
 public:
  explicit DesktopStyle(const QString &name);
  ~DesktopStyle();
  DesktopStyle(const DesktopStyle &) = delete;
  DesktopStyle &operator=(const DesktopStyle &) = delete;

 private:
  QString before_;
};

// The application's font, as a desktop's theme sets it, at `points` in the
// desktop's family while it lives; the one before comes back after.
class DesktopFont {
 public:
  explicit DesktopFont(double points);
  ~DesktopFont();
  DesktopFont(const DesktopFont &) = delete;
  DesktopFont &operator=(const DesktopFont &) = delete;
  // The size for the desktop from now on.
  void set(double points);

 private:
  QFont before_;
};

// The application's palette for one desktop while it lives; the one before comes back after.
class DesktopPalette {
 public:
  explicit DesktopPalette(const QPalette &palette);
  ~DesktopPalette();
  DesktopPalette(const DesktopPalette &) = delete;
  DesktopPalette &operator=(const DesktopPalette &) = delete;

 private:
  QPalette before_;
};

// While it lives, text is drawn without smoothing, so that the ink of a
// thin figure in a small font shows in its colour rather than in a blend of
// it with what lies behind. The font's family and size stay.
class SolidText {
 public:
  SolidText();
  ~SolidText();
  SolidText(const SolidText &) = delete;
  SolidText &operator=(const SolidText &) = delete;

 private:
  QFont before_;
};

// One text a window shows: where it lies in the window, and whether its
// colours are a pair that the chart chose itself (a grid cell's own colours).
// A control's caption also has the room its style gives it, and the size
// it needs there in the control's font, as the style lays it out.
struct TextSpot {
  QString what;
  QRect area;
  bool chartColours = false;
  QSize room, needs;
};

// Every text of the window that a user sees: labels, buttons, text boxes,
// frames' and tabs' titles, and the cells and fixed cells of its grids in view.
std::vector<TextSpot> textSpots(QWidget *window);

// A text as it reads in a grab: what lies behind it is, in each row of
// pixels, the colour most of the row shows; its ink the pixel that stands
// out most from what lies behind it in its row.
struct TextReading {
  QColor background, ink;
  double ratio = 1;
};
TextReading readText(const QImage &grab, const QRect &area);

// A scroll bar at rest as a grab of its window shows it: its trough, the
// colour most of its groove shows beside the handle, and the handle, the
// pixel of the handle's place in a colour the trough does not show that
// stands out most from it.
struct ScrollBarReading {
  QColor trough, handle;
  double ratio = 1;  // of the handle to the trough
};
ScrollBarReading readScrollBar(const QImage &grab, QWidget *window, QScrollBar *bar);

// The controls of the window entered in its `DesignFonts` that it shows,
// each with its design's font.
std::vector<std::pair<QWidget *, QFont>> designedControlsInView(QWidget *window);

// The captions of the window's controls (buttons, option buttons, labels,
// frames' and tabs' titles) that need more room than the style gives them,
// said as "what: needs WxH in WxH". Empty when every caption is whole.
QStringList cutTexts(QWidget *window);

// The captions in a font smaller than their design's where the next larger
// size would show them whole as well, said as "what: P pt, yet P pt fits".
QStringList needlesslySmallTexts(QWidget *window);

// The captions of the window's designed controls (push buttons, option
// buttons, labels) whose ink, in a grab of the window drawn without
// smoothing, is not the size of their text drawn alone in their design's
// font, or, for a text too large for the whole control at that size, in
// the font it shows: each said as "what: ink WxH, at P pt WxH". Empty when
// every caption shows whole, at its design's size wherever the control
// could hold it. Nothing is asked of the control but its text, its colour
// and its fonts.
QStringList captionsNotAtDesignSize(QWidget *window);

// The visible controls of a designed window that show a text (buttons,
// option buttons, labels, frames' and tabs' titles, text boxes) in a font
// that its `DesignFonts` does not give them: neither entered there, nor a
// part of a control entered there that holds others (a tab control, a text
// box, a grid), nor one of the named exceptions, the chart's grid and the
// help page. Each said as "what "text"". Empty when every text of the
// window has its design's font.
QStringList controlsOutsideDesignFonts(QWidget *window);

// The window's texts whose ink stands out from what is behind it by less
// than this ratio, said as "what: ink on background, ratio"; a chart's own
// colour pairs are not judged. Empty when every text reads.
QStringList unreadableTexts(QWidget *window, double leastRatio = 3.0);

}  // namespace corvessa::test
