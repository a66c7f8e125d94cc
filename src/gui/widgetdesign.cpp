#include "gui/widgetdesign.h"

#include "gui/platform/platform.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace corvessa {

namespace {

// Below this a text reads no better whole than cut; a control this small
// for its text keeps this size.
constexpr double kSmallestPoints = 4;
constexpr double kPointStep = 0.25;

// The room a style leaves for a control's text, and the size of the text in
// the font the metrics are of, as the style lays it out: as wide as its
// characters' advances, as high as the font's line (its ascent and descent;
// the leading below is blank).
struct TextPlace {
  QRect room;
  QSize text;
};

QSize lineSize(const QFontMetrics &metrics, const QString &text, int flags) {
  return {metrics.size(flags, text).width(), metrics.height()};
}

TextPlace pushButtonPlace(const QPushButton *button, const QFontMetrics &metrics) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.fontMetrics = metrics;
  option.text = button->text();
  if (button->isFlat())
    option.features |= QStyleOptionButton::Flat;
  if (button->autoDefault())
    option.features |= QStyleOptionButton::AutoDefaultButton;
  if (button->isDefault())
    option.features |= QStyleOptionButton::DefaultButton;
  const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  return {room & button->rect(), lineSize(metrics, button->text(), Qt::TextShowMnemonic)};
}

TextPlace radioButtonPlace(const QRadioButton *radio, const QFontMetrics &metrics) {
  QStyleOptionButton option;
  option.initFrom(radio);
  option.fontMetrics = metrics;
  option.text = radio->text();
  const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
  return {room & radio->rect(), lineSize(metrics, radio->text(), Qt::TextShowMnemonic)};
}

TextPlace labelPlace(const QLabel *label, const QFontMetrics &metrics) {
  const int margin = label->margin();
  QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  if (label->indent() > 0)
    room.adjust(label->indent(), 0, 0, 0);
  const QSize text = label->wordWrap()
                         ? metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text()).size()
                         : lineSize(metrics, label->text(), 0);
  return {room, text};
}

// A frame's title runs along its top, where the style makes its line as
// high as the title's font: only its width can run out. Some styles (Adwaita)
// place it by the box's present font whatever font they are asked about,
// so the place and the padding around the text are taken in that font.
TextPlace frameTitlePlace(const QGroupBox *box, const QFontMetrics &metrics) {
  const QStyleOptionGroupBox option = frameTitleOption(box);
  const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  const int padding = std::max(0, title.width() - box->fontMetrics().size(Qt::TextShowMnemonic, box->title()).width());
  const int inset = std::max(0, title.left());
  const QSize text = lineSize(metrics, box->title(), Qt::TextShowMnemonic);
  return {QRect(inset, 0, box->width() - 2 * inset - padding, text.height()), text};
}

// Whether the control shows its text whole in this font, in the room its
// style leaves for the text at its present size.
bool textFits(const QWidget *control, const QFont &font) {
  // The control's own font, with the size and family asked for.
  const QFontMetrics metrics(font.resolve(control->font()), const_cast<QWidget *>(control));
  TextPlace place;
  if (const auto *button = qobject_cast<const QPushButton *>(control))
    place = pushButtonPlace(button, metrics);
  else if (const auto *radio = qobject_cast<const QRadioButton *>(control))
    place = radioButtonPlace(radio, metrics);
  else if (const auto *label = qobject_cast<const QLabel *>(control))
    place = labelPlace(label, metrics);
  else if (const auto *box = qobject_cast<const QGroupBox *>(control))
    place = frameTitlePlace(box, metrics);
  else
    return true;
  return place.text.width() <= place.room.width() && place.text.height() <= place.room.height();
}

// Keeps its control in the design's font, or the largest size below it
// that shows the text whole, as the control's size and style change.
class WholeText final : public QObject {
 public:
  WholeText(QWidget *control, const QFont &font) : QObject(control), control_(control), font_(font) {
    control->installEventFilter(this);
    fit();
  }

  const QFont &designFont() const { return font_; }

  void fit() {
    QFont font = font_;
    const double design = font_.pointSizeF();
    for (double points = design; points >= kSmallestPoints; points -= kPointStep) {
      font.setPointSizeF(points);
      if (textFits(control_, font))
        break;
    }
    // Set even when it is the design's own, so that a font the whole
    // program takes later never reaches the control.
    if (!applied_ || control_->font() != font.resolve(control_->font())) {
      applied_ = true;
      control_->setFont(font);
    }
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == control_) {
      const QEvent::Type type = event->type();
      if (type == QEvent::Resize || type == QEvent::StyleChange || type == QEvent::Polish)
        fit();
    }
    return false;
  }

 private:
  QWidget *control_;
  QFont font_;
  bool applied_ = false;
};

WholeText *wholeTextOf(const QWidget *control) {
  for (QObject *child : control->children())
    if (auto *kept = dynamic_cast<WholeText *>(child))
      return kept;
  return nullptr;
}

}  // namespace

void placeTwips(QWidget *widget, int left, int top, int width, int height) {
  widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setClientSizeTwips(QWidget *window, int width, int height) {
  window->resize(twipsToPixels(width), twipsToPixels(height));
}

QFont designFont(double points, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  if (bold)
    font.setBold(true);
  return font;
}

QStyleOptionGroupBox frameTitleOption(const QGroupBox *box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.lineWidth = 1;
  option.midLineWidth = 0;
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (box->isFlat())
    option.features |= QStyleOptionFrame::Flat;
  return option;
}

void keepTextWhole(QWidget *control, const QFont &font) {
  delete wholeTextOf(control);
  new WholeText(control, font);
}

void fitText(QWidget *control) {
  if (WholeText *kept = wholeTextOf(control))
    kept->fit();
}

std::optional<QFont> designFontOf(const QWidget *control) {
  if (const WholeText *kept = wholeTextOf(control))
    return kept->designFont();
  return std::nullopt;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height) {
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(name);
  placeTwips(button, left, top, width, height);
  keepTextWhole(button);
  return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                  int height, const QFont &font) {
  auto *label = new QLabel(caption, parent);
  label->setObjectName(name);
  // Labels show lottery names and paths: as typed, never as markup.
  label->setTextFormat(Qt::PlainText);
  if (width > 0 && height > 0) {
    placeTwips(label, left, top, width, height);
    keepTextWhole(label, font);
  } else {
    // Sized to its text, in the design's font whatever the desktop's.
    label->setFont(font);
    label->move(twipsToPixels(left), twipsToPixels(top));
    label->adjustSize();
  }
  return label;
}

}  // namespace corvessa
