#include "gui/fixedcolours.h"

#include <QPalette>
#include <QWidget>

namespace corvessa {

void fixColours(QWidget *widget, const FixedColours &colours) {
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, colours.text);
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
    palette.setColor(role, colours.background);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QVariant ownColour(Rgb rgb) {
  if (rgb == 0)
    return {};
  return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

std::optional<FixedColours> ownColoursOf(const QVariant &text, const QVariant &background,
                                         const FixedColours &partners) {
  if (!text.isValid() && !background.isValid())
    return std::nullopt;
  return FixedColours{text.isValid() ? text.value<QColor>() : partners.text,
                      background.isValid() ? background.value<QColor>() : partners.background};
}

}  // namespace corvessa
