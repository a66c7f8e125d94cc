#pragma once
// Placing controls from designs given in twips, in the design's font.
//
// Where a designed control's font comes from: its window's `DesignFonts`, a
// member of the window, which holds every designed control with its
// design's font (Arial, which Liberation Sans stands in for, at the size the
// design gives) and sets that font on the control itself. The desktop's
// font, which a platform theme may set for the whole program at any time,
// decides menus, messages, dialogs and tool tips, never a designed control.
// A chart's grid is the one control of a designed window that is not
// entered there: its font is its chart's (the grid's font size), which the
// grid view sets on itself and its headers whenever a load gives the grid
// its sizes, and it keeps every figure whole its own way, cell by cell.
// The help page, a browser, takes the desktop's font, as a browser does.
//
// One pass over the window's controls (`DesignFonts::fit`) gives each its
// font: the design's, or, where a control's text would not be whole in its
// designed place and size at that size, the largest smaller one that is,
// never below `kSmallestPoints`. It runs when a control is entered, when the
// window is shown, when the style or the program's font changes, when the
// window lays its controls out again (a tool window's resize rules call it),
// and for one control when its caption changes through `setCaption`, the
// one way a designed control's caption changes. A caption set on a control
// any other way is measured at the window's next pass, not before.
//
// A button's caption has the room inside the frame its style draws, not
// the style's padded contents: a designed button (`DesignButton`) paints its
// caption there, so a padded style (Adwaita) shows it at the design's size.
//
// A font that code sets on a designed control after it was entered is kept:
// the next pass takes it as that control's design font, fitted as any other.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStyleOptionGroupBox>
#include <optional>
#include <vector>

class QWidget;
class QLabel;
class QGroupBox;

namespace corvessa {

// The size of a design's texts where it gives none.
inline constexpr double kDesignPoints = 8.25;
// No designed caption is shown smaller than this, whatever its room: below
// it a text no longer reads, whole or not.
inline constexpr double kSmallestPoints = 7;

void placeTwips(QWidget *widget, int left, int top, int width, int height);
void setClientSizeTwips(QWidget *window, int width, int height);

// Arial at `points`, the font a design asks for.
QFont designFont(double points = kDesignPoints, bool bold = false);

// A frame box with its title, as its style is asked about it.
QStyleOptionGroupBox frameTitleOption(const QGroupBox *box);

// How a designed control's text meets its room.
enum class TextRoom {
  Fixed,    // a caption in the control's designed size: whole, shrunk if it must be
  ToText,   // a label as large as its text: it grows with it, in the design's size
  Scrolls,  // a text box, a grid or a tab bar: the design's size, and the control shows what does not fit its own way
};

// The fonts of one designed window's controls (see the top of this file).
class DesignFonts final : public QObject {
 public:
  explicit DesignFonts(QWidget *window);

  // Enters `control`, a widget of this window, with its design's font, and
  // gives it that font (or the largest that fits) at once.
  void add(QWidget *control, const QFont &font, TextRoom room = TextRoom::Fixed);
  // The pass over every control entered.
  void fit();
  // The design's font of a control entered here.
  std::optional<QFont> designFontOf(const QWidget *control) const;

  // The window's fonts: those of the window that holds `widget`; none for a
  // widget outside a designed window.
  static DesignFonts *of(const QWidget *widget);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Entry {
    QPointer<QWidget> control;
    QFont design;
    TextRoom room;
    std::optional<QFont> shown;  // what the last pass set, to tell a font set since
  };
  friend void setCaption(QWidget *control, const QString &text);
  void fit(Entry &entry);
  Entry *entryOf(const QWidget *control);

  std::vector<Entry> entries_;
};

// The one way a designed control's caption changes (a button's, an option
// button's, a label's, a frame box's title): the text is set and the control
// given the font that shows it whole at once. A control that is not entered
// in its window's `DesignFonts` has no design to fit it to: its text is set
// all the same, and a warning names it, as the mistake in the code it is.
void setCaption(QWidget *control, const QString &text);

// The push button of a design. It paints its caption in the room inside the
// frame its style draws, so that a style's padding never shrinks it.
//
// Its keys, whatever the platform's theme: Space, Return and Enter press it
// once it was reached with the keyboard (Tab, Shift+Tab), and only then does
// its focus show. A click never takes the keyboard from where the user was,
// and after a click the keys press no button until Tab reaches one again:
// one press, one action. A key held down presses it once.
class DesignButton final : public QPushButton {
 public:
  DesignButton(const QString &caption, QWidget *parent);
  // Where its caption goes: inside the frame, which no style Debian ships
  // draws wider than two pixels (Windows' raised bevel; Adwaita's border
  // with the margin of its shadow).
  QRect captionRoom() const;
  // Whether Space, Return and Enter press it now.
  bool takesKeys() const;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

 private:
  bool reachedByKeyboard_ = false;
  int heldKey_ = 0;  // the key that holds it down, until its release
  int releasedKey_ = 0;
  quint64 releasedAt_ = 0;
};

QPushButton *makeButton(DesignFonts &fonts, QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height, const QFont &font = designFont());
// A label at (left, top) showing plain text in `font`; with a width and
// height of 0 it is sized to its text.
QLabel *makeLabel(DesignFonts &fonts, QWidget *parent, const QString &name, const QString &caption, int left,
                  int top, int width = 0, int height = 0, const QFont &font = designFont());

}  // namespace corvessa
