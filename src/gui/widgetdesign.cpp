#include "gui/widgetdesign.h"

#include "gui/platform/platform.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>

namespace corvessa {

namespace {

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

// Whether the control shows its text whole in this font, in the room it has
// for it at its present size: a designed button's inside its frame, another
// control's what its style leaves.
bool textFits(const QWidget *control, const QFont &font) {
  // The control's own font, with the size and family asked for.
  const QFontMetrics metrics(font.resolve(control->font()), const_cast<QWidget *>(control));
  TextPlace place;
  if (const auto *button = dynamic_cast<const DesignButton *>(control))
    place = {button->captionRoom(), lineSize(metrics, button->text(), Qt::TextShowMnemonic)};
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

// The font a control of fixed size shows its text in: the design's, or the
// largest size below it, down to the floor, that shows the text whole.
QFont fittingFont(const QWidget *control, const QFont &design) {
  QFont font = design;
  for (double points = design.pointSizeF(); points >= kSmallestPoints; points -= kPointStep) {
    font.setPointSizeF(points);
    if (textFits(control, font))
      return font;
  }
  font.setPointSizeF(std::min(design.pointSizeF(), kSmallestPoints));
  return font;
}

// Whether two fonts agree in what a design sets: family, size, weight and slant.
bool sameDesign(const QFont &a, const QFont &b) {
  return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.weight() == b.weight() &&
         a.italic() == b.italic();
}

// The keys that press a focused button.
bool pressesAButton(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

// Whether the focus came by the keyboard: Tab, Shift+Tab or a shortcut.
bool byKeyboard(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// The widest frame a style Debian ships draws around a push button.
constexpr int kButtonFrame = 2;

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

DesignFonts::DesignFonts(QWidget *window) : QObject(window) {
  setObjectName(QStringLiteral("designFonts"));
  window->installEventFilter(this);
}

DesignFonts *DesignFonts::of(const QWidget *widget) {
  if (!widget)
    return nullptr;
  return widget->window()->findChild<DesignFonts *>(QStringLiteral("designFonts"), Qt::FindDirectChildrenOnly);
}

void DesignFonts::add(QWidget *control, const QFont &font, TextRoom room) {
  if (Entry *entry = entryOf(control)) {
    entry->design = font;
    entry->room = room;
    fit(*entry);
    return;
  }
  entries_.push_back({control, font, room, std::nullopt});
  fit(entries_.back());
}

void DesignFonts::fit() {
  for (Entry &entry : entries_)
    fit(entry);
}

void DesignFonts::fit(Entry &entry) {
  QWidget *control = entry.control;
  if (!control)
    return;
  // A font some code set on the control since the last pass is its design's from now on.
  if (entry.shown && !sameDesign(control->font(), *entry.shown))
    entry.design = control->font();
  const QFont font = entry.room == TextRoom::Fixed ? fittingFont(control, entry.design) : entry.design;
  // Set even when it is the one it has, so that a font the whole program
  // takes later never reaches the control.
  if (!entry.shown || !sameDesign(control->font(), font))
    control->setFont(font);
  entry.shown = control->font();
  if (entry.room == TextRoom::ToText)
    control->adjustSize();
}

std::optional<QFont> DesignFonts::designFontOf(const QWidget *control) const {
  for (const Entry &entry : entries_)
    if (entry.control == control)
      return entry.design;
  return std::nullopt;
}

DesignFonts::Entry *DesignFonts::entryOf(const QWidget *control) {
  for (Entry &entry : entries_)
    if (entry.control == control)
      return &entry;
  return nullptr;
}

bool DesignFonts::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
      fit();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void setCaption(QWidget *control, const QString &text) {
  if (auto *button = qobject_cast<QAbstractButton *>(control))
    button->setText(text);
  else if (auto *label = qobject_cast<QLabel *>(control))
    label->setText(text);
  else if (auto *box = qobject_cast<QGroupBox *>(control))
    box->setTitle(text);
  DesignFonts *fonts = DesignFonts::of(control);
  DesignFonts::Entry *entry = fonts ? fonts->entryOf(control) : nullptr;
  if (!entry) {
    qWarning("setCaption: \"%s\" is not a control of a designed window's fonts, so its caption \"%s\" "
             "was not fitted to its room",
             qUtf8Printable(control->objectName()), qUtf8Printable(text));
    return;
  }
  fonts->fit(*entry);
}

DesignButton::DesignButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {
  // A click leaves the keyboard where the user was: a Return meant for the
  // cell or the box the user typed in never presses the button clicked last.
  setFocusPolicy(Qt::TabFocus);
}

QRect DesignButton::captionRoom() const {
  return rect().adjusted(kButtonFrame, kButtonFrame, -kButtonFrame, -kButtonFrame);
}

bool DesignButton::takesKeys() const { return hasFocus() && reachedByKeyboard_; }

void DesignButton::paintEvent(QPaintEvent *) {
  // The style's bevel, focus mark and caption, as it draws a push button,
  // but for the caption's room. The focus shows exactly where the keys
  // press the button, the same in every style.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  if (takesKeys())
    option.state |= QStyle::State_KeyboardFocusChange;
  else
    option.state &= ~QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  QStyleOptionButton caption = option;
  caption.rect = captionRoom();
  painter.drawControl(QStyle::CE_PushButtonLabel, caption);
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// Space, Return and Enter press the button when it takes keys: down on the
// press, clicked on the release, once however long the key is held. A held
// key repeats as presses marked so, or, where the X server's repeats are
// not told apart (Xvfb), as releases each followed by a press of the same
// moment: such a press is a repeat too.
void DesignButton::keyPressEvent(QKeyEvent *event) {
  if (!pressesAButton(event->key())) {
    QPushButton::keyPressEvent(event);
    return;
  }
  if (!takesKeys()) {
    event->ignore();  // the window's own keys, as if the button were not there
    return;
  }
  const bool repeat = event->isAutoRepeat() || heldKey_ != 0 ||
                      (event->key() == releasedKey_ && event->timestamp() != 0 && event->timestamp() == releasedAt_);
  if (!repeat) {
    heldKey_ = event->key();
    setDown(true);
  }
  event->accept();
}

void DesignButton::keyReleaseEvent(QKeyEvent *event) {
  if (!pressesAButton(event->key())) {
    QPushButton::keyReleaseEvent(event);
    return;
  }
  if (event->isAutoRepeat()) {
    event->accept();
    return;
  }
  releasedKey_ = event->key();
  releasedAt_ = event->timestamp();
  if (heldKey_ != event->key()) {
    event->setAccepted(takesKeys());
    return;
  }
  heldKey_ = 0;
  event->accept();
  if (isDown()) {
    setDown(false);
    click();
  }
}

void DesignButton::focusInEvent(QFocusEvent *event) {
  if (byKeyboard(event->reason()))
    reachedByKeyboard_ = true;
  else if (event->reason() == Qt::MouseFocusReason)
    reachedByKeyboard_ = false;
  // Other focus (the window coming back, a menu or a message closing, the
  // window giving the focus back after a wait) returns to where it was.
  QPushButton::focusInEvent(event);
}

void DesignButton::focusOutEvent(QFocusEvent *event) {
  // The user took the keyboard elsewhere; being disabled for a while is not that.
  if (isEnabled() && (byKeyboard(event->reason()) || event->reason() == Qt::MouseFocusReason))
    reachedByKeyboard_ = false;
  heldKey_ = 0;
  QPushButton::focusOutEvent(event);
}

void DesignButton::mousePressEvent(QMouseEvent *event) {
  // A click means the mouse: the keys no longer press the button that Tab
  // reached before it, nor this one.
  if (auto *focused = dynamic_cast<DesignButton *>(window()->focusWidget()); focused && focused->reachedByKeyboard_) {
    focused->reachedByKeyboard_ = false;
    focused->update();
  }
  QPushButton::mousePressEvent(event);
}

QPushButton *makeButton(DesignFonts &fonts, QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height, const QFont &font) {
  auto *button = new DesignButton(caption, parent);
  button->setObjectName(name);
  placeTwips(button, left, top, width, height);
  fonts.add(button, font);
  return button;
}

QLabel *makeLabel(DesignFonts &fonts, QWidget *parent, const QString &name, const QString &caption, int left,
                  int top, int width, int height, const QFont &font) {
  auto *label = new QLabel(caption, parent);
  label->setObjectName(name);
  // Labels show lottery names and paths: as typed, never as markup.
  label->setTextFormat(Qt::PlainText);
  if (width > 0 && height > 0) {
    placeTwips(label, left, top, width, height);
    fonts.add(label, font);
  } else {
    label->move(twipsToPixels(left), twipsToPixels(top));
    fonts.add(label, font, TextRoom::ToText);
  }
  return label;
}

}  // namespace corvessa
