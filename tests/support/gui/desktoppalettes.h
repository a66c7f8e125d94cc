#pragma once
// Windows under a light and a dark desktop, as a user sees them: the
// application's palette set as a desktop's theme sets it, the window
// grabbed, and every text it shows measured against what lies behind it.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QImage;
class QWidget;

namespace corvessa::test {

// The light palette of the toolkit's own style, and a dark one as a dark
// desktop theme gives it (light text on dark grey, its own highlight and links).
QPalette lightDesktopPalette();
QPalette darkDesktopPalette();

struct Desktop {
  const char *name;
  QPalette palette;
};
// The two desktops every window must read on.
std::vector<Desktop> lightAndDarkDesktops();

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

// The contrast ratio of two colours (1 to 21), by their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// One text a window shows: where it lies in the window, and whether its
// colours are a pair that the chart chose itself (a grid cell's own colours).
struct TextSpot {
  QString what;
  QRect area;
  bool chartColours = false;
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

// The window's texts whose ink stands out from what is behind it by less
// than this ratio, said as "what: ink on background, ratio"; a chart's own
// colour pairs are not judged. Empty when every text reads.
QStringList unreadableTexts(QWidget *window, double leastRatio = 3.0);

}  // namespace corvessa::test
