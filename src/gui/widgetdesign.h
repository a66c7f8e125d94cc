#pragma once
// Placing controls from designs given in twips, in the design's font.
//
// Every control of a design asks for Arial (Liberation Sans stands in) at
// the size its design gives, set on the control itself: the desktop's font,
// which a platform theme may set for the whole program at any time, decides
// menus, messages, dialogs and tool tips, never a control whose size the
// design fixes. Such a control's text is whole in its designed place and
// size: where the room the style leaves inside it (its frame and margins
// taken off) is too small for the design's size, its font is the largest
// size below that which fits, and it is measured again whenever the
// control's size, style or text changes.
#include <QFont>
#include <QString>
#include <QStyleOptionGroupBox>
#include <optional>

class QWidget;
class QPushButton;
class QLabel;
class QGroupBox;

namespace corvessa {

inline constexpr const char *kVersionText = "v15.1";
// The size of a design's texts where it gives none.
inline constexpr double kDesignPoints = 8.25;

void placeTwips(QWidget *widget, int left, int top, int width, int height);
void setClientSizeTwips(QWidget *window, int width, int height);

// Arial at `points`, the font a design asks for.
QFont designFont(double points = kDesignPoints, bool bold = false);

// Gives a control of fixed size (a button, an option button, a label, a
// frame box's title) the design's font, and keeps its text whole from now on.
void keepTextWhole(QWidget *control, const QFont &font = designFont());
// Measures again a control given keepTextWhole once its text has changed.
void fitText(QWidget *control);
// A frame box with its title, as its style is asked about it.
QStyleOptionGroupBox frameTitleOption(const QGroupBox *box);
// The design's font of a control given keepTextWhole; none for another widget.
std::optional<QFont> designFontOf(const QWidget *control);

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height);
// A label at (left, top) showing plain text in `font`; with a width and
// height of 0 it is sized to its text.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width = 0,
                  int height = 0, const QFont &font = designFont());

}  // namespace corvessa
