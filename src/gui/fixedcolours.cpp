#include "gui/fixedcolours.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <cmath>
#include <utility>
#include <vector>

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

// The colour most of an image shows.
QColor commonestColour(const QImage &image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      ++counts[line[x]];
  }
  QRgb commonest = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      commonest = it.key();
    }
  return QColor(commonest);
}

// What the widget's window and the widgets it lies within paint where it
// lies, as the style draws them: a window's background, a tab's page, a
// frame's face. The widget itself and its siblings are not drawn.
QColor paintedGround(const QWidget *widget) {
  const QWidget *parent = widget->parentWidget();
  if (!parent || widget->size().isEmpty())
    return widget->palette().color(QPalette::Window);
  std::vector<QWidget *> within;  // the parent first, the window last
  for (QWidget *w = widget->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
    within.push_back(w);
  QImage image(widget->size(), QImage::Format_RGB32);
  image.fill(within.back()->palette().color(QPalette::Window));
  QPainter painter(&image);
  for (auto it = within.rbegin(); it != within.rend(); ++it) {
    QWidget *w = *it;
    const QRect place(parent->mapTo(w, widget->pos()), widget->size());
    const bool filled = w->isWindow() || w->autoFillBackground();
    w->render(&painter, QPoint(), QRegion(place), filled ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
  }
  painter.end();
  return commonestColour(image);
}

// Keeps a widget's text readable on the ground it lies on as the desktop's
// palette and style change. The ground is read off what is painted there
// once the change has reached every widget, for a style may paint a page
// or a frame in a colour of its own (a lighter face for a tab's page).
class TextOnGround final : public QObject {
 public:
  TextOnGround(QWidget *widget, const QColor &text) : QObject(widget), widget_(widget), text_(text) {
    widget->setAutoFillBackground(false);
    widget->installEventFilter(this);
    follow();
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == widget_) {
      switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ParentChange:
        case QEvent::StyleChange:
        case QEvent::Show:
        case QEvent::Move:
          followSoon();
          break;
        default:
          break;
      }
    }
    return false;
  }

 private:
  void followSoon() {
    if (std::exchange(pending_, true))
      return;
    QMetaObject::invokeMethod(
        this,
        [this] {
          pending_ = false;
          follow();
        },
        Qt::QueuedConnection);
  }

  void follow() {
    const QColor shown = readableOn(text_, paintedGround(widget_));
    QPalette palette = widget_->palette();
    if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) && palette.color(QPalette::WindowText) == shown)
      return;  // nothing changes, and no new palette event comes of it
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, shown);
    widget_->setPalette(palette);
  }

  QWidget *widget_;
  QColor text_;
  bool pending_ = false;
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
