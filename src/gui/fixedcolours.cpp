#include "gui/fixedcolours.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace corvessa {

namespace {

// Text reads at this contrast with its ground, as the usual rule for body text asks.
constexpr double kReadableRatio = 4.5;

double luminance(const QColor &colour) {
  const auto channel = [](double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// Keeps a widget's text readable on its parent's background as palettes change.
class TextOnGround final : public QObject {
 public:
  TextOnGround(QWidget *widget, const QColor &text) : QObject(widget), widget_(widget), text_(text) {
    widget->setAutoFillBackground(false);
    widget->installEventFilter(this);
    follow();
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == widget_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange))
      follow();
    return false;
  }

 private:
  void follow() {
    const QWidget *parent = widget_->parentWidget();
    const QColor ground = (parent ? parent->palette() : widget_->palette()).color(QPalette::Window);
    const QColor shown = readableOn(text_, ground);
    QPalette palette = widget_->palette();
    if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) && palette.color(QPalette::WindowText) == shown)
      return;  // nothing changes, and no new palette event comes of it
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, shown);
    widget_->setPalette(palette);
  }

  QWidget *widget_;
  QColor text_;
};

}  // namespace

double contrastRatio(const QColor &a, const QColor &b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &text, const QColor &ground) {
  const QColor towards = luminance(ground) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
  QColor shown = text;
  for (int step = 1; step <= 20 && contrastRatio(shown, ground) < kReadableRatio; ++step) {
    const double t = step / 20.0;
    shown = QColor::fromRgbF(float(text.redF() + (towards.redF() - text.redF()) * t),
                             float(text.greenF() + (towards.greenF() - text.greenF()) * t),
                             float(text.blueF() + (towards.blueF() - text.blueF()) * t));
  }
  return shown;
}

void fixTextOnItsGround(QWidget *widget, const QColor &text) { new TextOnGround(widget, text); }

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
