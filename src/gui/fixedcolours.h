#pragma once
// Colours that a window fixes come in pairs. Where a window fixes a
// background (a cell's white, the edit box's peach, a panel), it fixes the
// text on it too; where it fixes a text's colour (a label's navy or purple),
// it fixes what lies behind that text. The partner is the one a light
// desktop gives: black text, a light grey face, a white text box. A desktop
// with a dark theme hands the toolkit light text on dark grey, which no one
// can read on a fixed white, nor a fixed purple on its grey: with both
// colours of a pair fixed, a window reads alike on any desktop. What a
// window leaves to the desktop it leaves in pairs too, as the toolkit does.
// A text colour that shows on whatever lies behind it (a label on a page
// whose ground is the style's) is the one exception: it takes its ground's
// partner, its own colour where that reads and a lighter or darker shade of
// it where it would not, judged against the ground as it is painted.
#include "core/resultgrid.h"

#include <QColor>
#include <QVariant>
#include <optional>

class QWidget;

namespace corvessa {

// A light desktop's text, its windows' and buttons' face, and a text box's ground.
inline constexpr QRgb kLightDesktopText = qRgb(0, 0, 0);
inline constexpr QRgb kLightDesktopFace = qRgb(240, 240, 240);
inline constexpr QRgb kLightDesktopBase = qRgb(255, 255, 255);

struct FixedColours {
  QColor text;
  QColor background;
};

// A fixed background with the text a light desktop shows on it.
inline FixedColours onFixedBackground(QColor background) { return {QColor(kLightDesktopText), background}; }
// A fixed text colour with what it shows on: a light desktop's face, or a
// ground the window fixes too.
inline FixedColours fixedTextOn(QColor text, QColor behind) { return {text, behind}; }

// The widget's text (of a label, a button, a text box) and its background in
// these colours, whatever the desktop's palette; the background fills the
// widget. Its selection and what it leaves unset stay the desktop's.
void fixColours(QWidget *widget, const FixedColours &colours);

// The contrast ratio of two colours, 1 to 21, by their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);
// `text` where it reads on `ground`; otherwise `text` moved towards white
// (on a dark ground) or black (on a light one) until it does.
QColor readableOn(const QColor &text, const QColor &ground);

// The widget's text in `text` on the ground it lies on, which it leaves
// unfilled: the colour its window and parents paint there (a style may
// paint a tab's page lighter than the window), followed as the desktop's
// palette and style change, and `text` made readable on it.
void fixTextOnItsGround(QWidget *widget, const QColor &text);

// A colour of a grid or a design (0x00RRGGBB) as a colour; 0, the toolkit's
// own, as none.
QVariant ownColour(Rgb rgb);

// A cell's colours, either of which may be its own (an invalid variant is
// none): where it has one, the other is its partner from `partners`; where it
// has none, nothing, and the cell keeps what it shows without colours.
std::optional<FixedColours> ownColoursOf(const QVariant &text, const QVariant &background,
                                         const FixedColours &partners);

}  // namespace corvessa
