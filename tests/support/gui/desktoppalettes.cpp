#include "support/gui/desktoppalettes.h"

#include "gui/fixedcolours.h"
#include "gui/frame/gridview.h"
#include "gui/widgetdesign.h"
#include "support/gui/windows.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <algorithm>
#include <map>

namespace corvessa::test {

QPalette styleDesktopPalette() { return QApplication::style()->standardPalette(); }

QPalette darkDesktopPalette() {
  // As a dark GTK theme hands it to the toolkit: light text on dark greys.
  const QColor window(53, 53, 53), base(45, 45, 45), text(238, 238, 236), disabled(145, 145, 144);
  QPalette dark;
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::ToolTipBase, window);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, disabled);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, Qt::white);
  dark.setColor(QPalette::Light, window.lighter(150));
  dark.setColor(QPalette::Midlight, window.lighter(125));
  dark.setColor(QPalette::Mid, window.darker(125));
  dark.setColor(QPalette::Dark, window.darker(150));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Link, QColor(53, 132, 228).lighter(130));
  dark.setColor(QPalette::LinkVisited, QColor(145, 65, 172).lighter(150));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, disabled);
  return dark;
}

QPalette darkerDesktopPalette() {
  // qt6ct's "darker" colours (/usr/share/qt6ct/colors/darker.conf), one per
  // role in the order of QPalette::ColorRole, as qt6ct hands them to the
  // toolkit: a window far darker than its buttons and a style's pages.
  const QRgb active[] = {0xffffff, 0x424245, 0x979797, 0x5e5c5b, 0x302f2e, 0x4a4947, 0xffffff,
                         0xffffff, 0xffffff, 0x3d3d3d, 0x222020, 0xe7e4e0, 0x12608a, 0xf9f9f9,
                         0x0986d3, 0xa70b06, 0x5c5b5a, 0xffffff, 0x3f3f36, 0xffffff, 0xffffff};
  QPalette darker;
  for (int role = 0; role < int(std::size(active)); ++role)
    if (role != QPalette::NoRole)
      darker.setColor(QPalette::ColorRole(role), QColor(active[role]));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                   QPalette::HighlightedText})
    darker.setColor(QPalette::Disabled, role, QColor(0x808080));
  return darker;
}

std::vector<Desktop> lightAndDarkDesktops() {
  return {{"the style's palette", styleDesktopPalette()}, {"dark desktop", darkDesktopPalette()}};
}

std::vector<DebianStyle> debianStyles() {
  return {{"Fusion", ""}, {"Windows", ""}, {"Adwaita", "adwaita-qt6"}, {"Adwaita-Dark", "adwaita-qt6"},
          {"qt6ct-style", "qt6ct"}};
}

std::string testName(const DebianStyle &style) {
  std::string name = style.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

void PrintTo(const DebianStyle &style, std::ostream *out) { *out << style.name; }

QString missingStyle(const DebianStyle &style) {
  if (QStyleFactory::keys().contains(QString::fromLatin1(style.name), Qt::CaseInsensitive))
    return {};
  return QStringLiteral("the style %1 is not installed (Debian's package %2; scripts/deps.sh installs it)")
      .arg(QString::fromLatin1(style.name), QString::fromLatin1(style.package));
}

DesktopStyle::DesktopStyle(const QString &name) : before_(QApplication::style()->name()) {
  // Made where no user's settings are: qt6ct's style reads them when it is made.
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  const QTemporaryDir empty;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(empty.path()));
  QApplication::setStyle(name);  // its palette with it
  if (config.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", config);
  QCoreApplication::sendPostedEvents();
}

DesktopStyle::~DesktopStyle() {
  QApplication::setStyle(before_);
  QCoreApplication::sendPostedEvents();
}

DesktopFont::DesktopFont(double points) : before_(QApplication::font()) { set(points); }

void DesktopFont::set(double points) {
  QFont desktop = before_;
  desktop.setPointSizeF(points);
  QApplication::setFont(desktop);
  QCoreApplication::sendPostedEvents();
}

DesktopFont::~DesktopFont() {
  QApplication::setFont(before_);
  QCoreApplication::sendPostedEvents();
}

DesktopPalette::DesktopPalette(const QPalette &palette) : before_(QApplication::palette()) {
  QApplication::setPalette(palette);
  QCoreApplication::sendPostedEvents();  // the windows hear of it
}

DesktopPalette::~DesktopPalette() {
  QApplication::setPalette(before_);
  QCoreApplication::sendPostedEvents();
}

SolidText::SolidText() : before_(QApplication::font()) {
  QFont solid = before_;
  solid.setStyleStrategy(QFont::NoAntialias);
  QApplication::setFont(solid);
  QCoreApplication::sendPostedEvents();
}

SolidText::~SolidText() {
  QApplication::setFont(before_);
  QCoreApplication::sendPostedEvents();
}

namespace {

QString quoted(const QString &text) {
  QString shown = text.left(40);
  shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString nameOf(const QWidget *widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

// The area in the window of `local`, a rectangle of the widget, as far as
// the widget and its parents show it.
QRect inWindow(QWidget *window, QWidget *widget, QRect local) {
  for (QWidget *w = widget; w && w != window; w = w->parentWidget()) {
    local &= w->rect();
    local.translate(w->pos());
  }
  return local;
}

class SpotWalk {
 public:
  explicit SpotWalk(QWidget *window) : window_(window) {}

  std::vector<TextSpot> walk() {
    for (QWidget *widget : window_->findChildren<QWidget *>()) {
      // A disabled control is meant to be faint; a hidden one is not seen.
      if (!widget->isVisibleTo(window_) || !widget->isEnabled())
        continue;
      if (auto *grid = qobject_cast<QTableView *>(widget))
        addCells(grid);
      else if (auto *header = qobject_cast<QHeaderView *>(widget))
        addSections(header);
      else if (auto *label = qobject_cast<QLabel *>(widget))
        addLabel(label);
      else if (auto *radio = qobject_cast<QRadioButton *>(widget))
        addRadioButton(radio);
      else if (auto *button = qobject_cast<QPushButton *>(widget))
        addPushButton(button);
      else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        addLineEdit(edit);
      else if (auto *box = qobject_cast<QGroupBox *>(widget))
        addGroupBox(box);
      else if (auto *tabs = qobject_cast<QTabBar *>(widget))
        addTabs(tabs);
      else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget); plain && !plain->toPlainText().isEmpty())
        add(plain->viewport(), nameOf(plain) + QLatin1Char(' ') + quoted(plain->toPlainText()),
            plain->viewport()->rect());
      else if (auto *rich = qobject_cast<QTextEdit *>(widget); rich && !rich->toPlainText().isEmpty())
        add(rich->viewport(), nameOf(rich) + QLatin1Char(' ') + quoted(rich->toPlainText()), rich->viewport()->rect());
    }
    return std::move(spots_);
  }

 private:
  void add(QWidget *widget, const QString &what, const QRect &local, bool chartColours = false) {
    if (local.isEmpty())  // a column of a few pixels, which shows no text
      return;
    const QRect area = inWindow(window_, widget, local);
    if (!area.isEmpty())
      spots_.push_back({what, area, chartColours, {}, {}});
  }

  // A caption: where it shows within the room the style gives it, and the
  // size it needs there: its characters' advances, and the font's ascent
  // and descent (the leading under them is blank).
  void addCaption(QWidget *widget, const QString &what, const QString &text, const QRect &room, int flags,
                  Qt::Alignment alignment = Qt::AlignCenter) {
    const QSize needs(widget->fontMetrics().size(flags, text).width(), widget->fontMetrics().height());
    const QRect shown = QStyle::alignedRect(widget->layoutDirection(), alignment, needs, room) & room;
    const std::size_t before = spots_.size();
    add(widget, nameOf(widget) + QLatin1Char(' ') + what, shown);
    if (spots_.size() == before)  // no room at all, which is no whole text either; nothing to read
      spots_.push_back({nameOf(widget) + QLatin1Char(' ') + what, QRect(), false, {}, {}});
    spots_.back().room = room.size();
    spots_.back().needs = needs;
  }

  void addLabel(QLabel *label) {
    if (label->text().isEmpty())
      return;
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->wordWrap()) {
      add(label, nameOf(label) + QLatin1Char(' ') + quoted(label->text()), room);
      spots_.back().room = room.size();
      spots_.back().needs =
          label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text()).size();
      return;
    }
    // A label shows an ampersand as it is.
    addCaption(label, quoted(label->text()), label->text(), room, 0, label->alignment());
  }

  void addPushButton(QPushButton *button) {
    if (button->text().isEmpty())
      return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault())
      option.features |= QStyleOptionButton::AutoDefaultButton;
    // A designed button paints its caption in a room of its own; another, where its style says.
    const auto *designed = dynamic_cast<const DesignButton *>(button);
    const QRect room =
        (designed ? designed->captionRoom()
                  : button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button)) &
        button->rect();
    addCaption(button, quoted(button->text()), button->text(), room, Qt::TextShowMnemonic);
  }

  void addRadioButton(QRadioButton *radio) {
    if (radio->text().isEmpty())
      return;
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio) & radio->rect();
    addCaption(radio, quoted(radio->text()), radio->text(), room, Qt::TextShowMnemonic,
               Qt::AlignLeft | Qt::AlignVCenter);
  }

  void addLineEdit(QLineEdit *edit) {
    if (edit->text().isEmpty())
      return;
    QRect space = edit->rect().adjusted(3, 3, -3, -3);
    space.setWidth(std::min(space.width(), edit->fontMetrics().horizontalAdvance(edit->text()) + 4));
    add(edit, nameOf(edit) + QLatin1Char(' ') + quoted(edit->text()), space);
  }

  void addGroupBox(QGroupBox *box) {
    if (box->title().isEmpty())
      return;
    const QStyleOptionGroupBox option = frameTitleOption(box);
    // The style makes the title's line as high as its font: only its width can run out.
    QRect room =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box) & box->rect();
    room.setHeight(std::max(room.height(), box->fontMetrics().height()));
    addCaption(box, quoted(box->title()), box->title(), room, Qt::TextShowMnemonic, Qt::AlignLeft | Qt::AlignVCenter);
  }

  void addTabs(QTabBar *tabs) {
    for (int i = 0; i < tabs->count(); ++i) {
      QStyleOptionTab option;
      option.initFrom(tabs);
      option.shape = tabs->shape();
      option.text = tabs->tabText(i);
      option.rect = tabs->tabRect(i);
      const QRect room = tabs->style()->subElementRect(QStyle::SE_TabBarTabText, &option, tabs) & tabs->rect();
      addCaption(tabs, QStringLiteral("tab ") + quoted(tabs->tabText(i)), tabs->tabText(i), room,
                 Qt::TextShowMnemonic);
    }
  }

  // The cells in view, each inside its grid lines and the current cell's frame.
  void addCells(QTableView *view) {
    const QAbstractItemModel *model = view->model();
    QWidget *viewport = view->viewport();
    if (!model)
      return;
    auto *grid = qobject_cast<GridView *>(view);
    const int firstRow = view->rowAt(0), firstCol = view->columnAt(0);
    const int lastRow = view->rowAt(viewport->height() - 1), lastCol = view->columnAt(viewport->width() - 1);
    for (int r = firstRow; r >= 0 && r <= (lastRow < 0 ? model->rowCount() - 1 : lastRow); ++r)
      for (int c = firstCol; c >= 0 && c <= (lastCol < 0 ? model->columnCount() - 1 : lastCol); ++c) {
        const QModelIndex index = model->index(r, c);
        const QString text = index.data().toString();
        const QRect cell = view->visualRect(index);
        // A blank shows nothing; a cell cut by the edge of the view is judged when it is in view.
        if (text.trimmed().isEmpty() || !viewport->rect().contains(cell))
          continue;
        // A chart's grid is told by its own rows and columns, the fixed ones counted.
        int row = r, col = c;
        bool chartColours = false;
        if (grid && grid->gridModel()) {
          const ResultGrid &cells = *grid->gridModel()->grid();
          row = grid->gridModel()->gridRow(r);
          col = grid->gridModel()->gridCol(c);
          chartColours = cells.foreColor(row, col) != 0 || cells.backColor(row, col) != 0;
        }
        add(viewport, QStringLiteral("%1 cell (%2, %3) %4").arg(nameOf(view)).arg(row).arg(col).arg(quoted(text)),
            cell.adjusted(1, 1, -3, -3), chartColours);
      }
    if (grid)
      addCorner(grid);
  }

  // The corner of a grid with a fixed row and column is its cell (0, 0).
  void addCorner(GridView *view) {
    const GridModel *model = view->gridModel();
    auto *corner = view->findChild<QAbstractButton *>();
    if (!model || !model->grid() || !corner || !corner->isVisibleTo(window_) || model->fixedRows() == 0 ||
        model->fixedCols() == 0)
      return;
    const ResultGrid &cells = *model->grid();
    const QString text = model->cellData(0, 0, Qt::DisplayRole).toString();
    if (!text.trimmed().isEmpty())
      add(corner, nameOf(view) + QStringLiteral(" fixed cell (0, 0) ") + quoted(text),
          corner->rect().adjusted(2, 2, -3, -3), cells.foreColor(0, 0) != 0 || cells.backColor(0, 0) != 0);
  }

  // The sections in view, each inside the lines the style draws around it.
  void addSections(QHeaderView *header) {
    const QAbstractItemModel *model = header->model();
    if (!model)
      return;
    auto *grid = qobject_cast<GridView *>(header->parentWidget());
    const bool across = header->orientation() == Qt::Horizontal;
    const int length = across ? header->viewport()->width() : header->viewport()->height();
    const int first = header->visualIndexAt(0);
    const int last = header->visualIndexAt(length - 1) < 0 ? header->count() - 1 : header->visualIndexAt(length - 1);
    for (int visual = first; visual >= 0 && visual <= last; ++visual) {
      const int section = header->logicalIndex(visual);
      const QString text = model->headerData(section, header->orientation()).toString();
      const int position = header->sectionViewportPosition(section), size = header->sectionSize(section);
      const QRect rect = across ? QRect(position, 0, size, header->viewport()->height())
                                : QRect(0, position, header->viewport()->width(), size);
      if (text.trimmed().isEmpty() || header->isSectionHidden(section) || !header->viewport()->rect().contains(rect))
        continue;
      QString what = QStringLiteral("%1 section %2 %3").arg(nameOf(header)).arg(section).arg(quoted(text));
      bool chartColours = false;
      if (grid && grid->gridModel()) {
        const ResultGrid &cells = *grid->gridModel()->grid();
        const int row = across ? 0 : grid->gridModel()->gridRow(section);
        const int col = across ? grid->gridModel()->gridCol(section) : 0;
        what = QStringLiteral("%1 fixed cell (%2, %3) %4").arg(nameOf(grid)).arg(row).arg(col).arg(quoted(text));
        chartColours = cells.foreColor(row, col) != 0 || cells.backColor(row, col) != 0;
      }
      add(header->viewport(), what, rect.adjusted(2, 2, -3, -3), chartColours);
    }
  }

  QWidget *window_;
  std::vector<TextSpot> spots_;
};

}  // namespace

std::vector<TextSpot> textSpots(QWidget *window) { return SpotWalk(window).walk(); }

TextReading readText(const QImage &grab, const QRect &area) {
  const qreal scale = grab.devicePixelRatio();
  const QRect pixels = QRect(QPoint(int(area.left() * scale), int(area.top() * scale)),
                             QSize(int(area.width() * scale), int(area.height() * scale))) &
                       grab.rect();
  const QImage image = grab.format() == QImage::Format_RGB32 ? grab : grab.convertToFormat(QImage::Format_RGB32);
  // Row by row: a style's face may run from light to dark downwards, and
  // a text's ink covers less of a row than what lies behind it.
  TextReading reading;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    QHash<QRgb, int> counts;
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      ++counts[line[x]];
    QRgb behind = line[pixels.left()];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (it.value() > counts[behind])
        behind = it.key();
    if (y == pixels.top())
      reading.background = reading.ink = QColor(behind);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (const double ratio = contrastRatio(QColor(it.key()), QColor(behind)); ratio > reading.ratio) {
        reading.ratio = ratio;
        reading.ink = QColor(it.key());
        reading.background = QColor(behind);
      }
  }
  return reading;
}

ScrollBarReading readScrollBar(const QImage &grab, QWidget *window, QScrollBar *bar) {
  const QStyleOptionSlider option = scrollBarOption(bar);
  const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
  const QPoint origin = bar->mapTo(window, QPoint(0, 0));
  const qreal scale = grab.devicePixelRatio();
  const auto pixelAt = [&](int x, int y) {
    return grab.pixel(QPointF(QPointF(origin + QPoint(x, y)) * scale).toPoint());
  };
  // Ordered, so that a trough of two colours in equal parts (a dithered one) reads alike on every run.
  std::map<QRgb, int> counts;
  for (int y = groove.top(); y <= groove.bottom(); ++y)
    for (int x = groove.left(); x <= groove.right(); ++x)
      if (!slider.contains(x, y))
        ++counts[pixelAt(x, y)];
  ScrollBarReading reading;
  if (counts.empty())
    return reading;
  reading.trough = QColor(std::max_element(counts.cbegin(), counts.cend(), [](const auto &a, const auto &b) {
                            return a.second < b.second;
                          })->first);
  reading.handle = reading.trough;
  // The handle is what the slider's place shows and the trough does not: a
  // line along the whole bar (a separator, a frame that shows through) is no handle.
  for (int y = slider.top(); y <= slider.bottom(); ++y)
    for (int x = slider.left(); x <= slider.right(); ++x)
      if (const QColor pixel(pixelAt(x, y));
          !counts.contains(pixel.rgb()) && contrastRatio(pixel, reading.trough) > reading.ratio) {
        reading.ratio = contrastRatio(pixel, reading.trough);
        reading.handle = pixel;
      }
  return reading;
}

QStringList cutTexts(QWidget *window) {
  QStringList cut;
  for (const TextSpot &spot : textSpots(window))
    if (!spot.needs.isEmpty() && (spot.needs.width() > spot.room.width() || spot.needs.height() > spot.room.height()))
      cut << QStringLiteral("%1: needs %2x%3 in %4x%5")
                 .arg(spot.what)
                 .arg(spot.needs.width())
                 .arg(spot.needs.height())
                 .arg(spot.room.width())
                 .arg(spot.room.height());
  return cut;
}

std::vector<std::pair<QWidget *, QFont>> designedControlsInView(QWidget *window) {
  std::vector<std::pair<QWidget *, QFont>> designed;
  for (QWidget *control : window->findChildren<QWidget *>()) {
    const DesignFonts *fonts = DesignFonts::of(control);
    if (const std::optional<QFont> design = fonts ? fonts->designFontOf(control) : std::nullopt;
        design && control->isVisibleTo(window))
      designed.emplace_back(control, *design);
  }
  return designed;
}

QStringList needlesslySmallTexts(QWidget *window) {
  QStringList small;
  for (const auto &[control, design] : designedControlsInView(window)) {
    const QFont shown = control->font();
    const int shownPixels = QFontInfo(shown).pixelSize();
    // The next size up to the design's that the screen shows larger.
    QFont larger = shown;
    for (double points = shown.pointSizeF() + 0.25; points <= design.pointSizeF(); points += 0.25) {
      larger.setPointSizeF(points);
      if (QFontInfo(larger).pixelSize() > shownPixels)
        break;
    }
    if (QFontInfo(larger).pixelSize() <= shownPixels)
      continue;  // at the design's size, or as large as it shows
    // Tried on the control itself; its text keeps its font while it is measured.
    control->setFont(larger);
    QStringList cut = cutTexts(window);
    control->setFont(shown);
    const QString name = control->objectName();
    if (std::none_of(cut.cbegin(), cut.cend(), [&](const QString &line) { return line.startsWith(name + QLatin1Char(' ')); }))
      small << QStringLiteral("%1: %2 pt, yet %3 pt fits").arg(name).arg(shown.pointSizeF()).arg(larger.pointSizeF());
  }
  return small;
}

namespace {

// The bounding box of the ink within `area` of an image: the pixels of the
// text's colour, which a text drawn without smoothing shows in full.
QRect inkBounds(const QImage &image, const QRect &area, const QColor &ink) {
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (contrastRatio(QColor(line[x]), ink) < 1.1)
        bounds |= QRect(x, y, 1, 1);
  }
  return bounds;
}

// The ink of `text` drawn alone in `font`, without smoothing, its mnemonic
// marked or not.
QSize inkOfText(const QString &text, QFont font, bool mnemonic) {
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() * 3, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter | (mnemonic ? Qt::TextShowMnemonic : Qt::TextHideMnemonic), text);
  }
  return inkBounds(image, image.rect(), Qt::black).size();
}

}  // namespace

QStringList captionsNotAtDesignSize(QWidget *window) {
  // No control shows a focus mark over its caption.
  if (QWidget *focus = window->focusWidget())
    focus->clearFocus();
  SolidText solid;
  const QImage grab = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal scale = grab.devicePixelRatio();
  QStringList wrong;
  for (const auto &[control, design] : designedControlsInView(window)) {
    QString text;
    QRect area = control->rect();
    if (auto *button = qobject_cast<QPushButton *>(control)) {
      text = button->text();
      // Inside the frame, whose rounded corners show what lies behind the button.
      area.adjust(2, 2, -2, -2);
    } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
      text = radio->text();
      QStyleOptionButton option;
      option.initFrom(radio);
      // Right of the round mark.
      area.setLeft(radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).right() + 2);
    } else if (auto *label = qobject_cast<QLabel *>(control); label && !label->wordWrap()) {
      text = label->text();
    }
    if (text.trimmed().isEmpty())
      continue;
    const QRect pixels(QPointF(QPointF(control->mapTo(window, area.topLeft())) * scale).toPoint(),
                       QSizeF(QSizeF(area.size()) * scale).toSize());
    const QColor colour = control->palette().color(
        control->isActiveWindow() ? QPalette::Active : QPalette::Inactive, control->foregroundRole());
    const QSize shown = inkBounds(grab, pixels & grab.rect(), colour).size() / scale;
    const bool marked = !qobject_cast<QLabel *>(control);  // a label shows an ampersand as it is
    // A text that the whole control cannot hold at its design's size shows
    // in the smaller size it has, and whole.
    QFont font = design;
    if (const QSize full = inkOfText(text, font, marked); full.width() > area.width() || full.height() > area.height())
      font = control->font();
    const QSize sizes[] = {inkOfText(text, font, marked), inkOfText(text, font, false)};
    const auto near = [&](const QSize &size) {
      return std::abs(size.width() - shown.width()) <= 1 && std::abs(size.height() - shown.height()) <= 1;
    };
    if (std::none_of(std::begin(sizes), std::end(sizes), near))
      wrong << QStringLiteral("%1 %2: ink %3x%4, at %5 pt %6x%7")
                   .arg(nameOf(control), quoted(text))
                   .arg(shown.width())
                   .arg(shown.height())
                   .arg(font.pointSizeF())
                   .arg(sizes[0].width())
                   .arg(sizes[0].height());
  }
  return wrong;
}

namespace {

// What a control shows as its text, or nothing.
QString shownText(const QWidget *control) {
  if (const auto *button = qobject_cast<const QAbstractButton *>(control))
    return button->text();
  if (const auto *label = qobject_cast<const QLabel *>(control))
    return label->text();
  if (const auto *box = qobject_cast<const QGroupBox *>(control))
    return box->title();
  if (const auto *tabs = qobject_cast<const QTabBar *>(control))
    return tabs->count() > 0 ? tabs->tabText(0) : QString();
  if (const auto *edit = qobject_cast<const QLineEdit *>(control))
    return edit->text().isEmpty() ? QStringLiteral("(a text box)") : edit->text();
  if (qobject_cast<const QPlainTextEdit *>(control) || qobject_cast<const QTextEdit *>(control))
    return QStringLiteral("(a text box)");
  return {};
}

// The chart's grid has its chart's font, and the help page, a browser, the desktop's.
bool namedException(const QWidget *control) {
  return dynamic_cast<const GridView *>(control) || qobject_cast<const QTextBrowser *>(control);
}

}  // namespace

QStringList controlsOutsideDesignFonts(QWidget *window) {
  const DesignFonts *fonts = DesignFonts::of(window);
  const auto entered = [fonts](const QWidget *widget) { return fonts && fonts->designFontOf(widget); };
  QStringList outside;
  for (QWidget *control : window->findChildren<QWidget *>()) {
    const QString text = shownText(control);
    if (control->isWindow() || !control->isVisibleTo(window) || text.isEmpty() || entered(control))
      continue;
    bool covered = false;
    for (const QWidget *w = control; w && w != window && !covered; w = w->parentWidget())
      covered = namedException(w) ||
                (w != control && entered(w) && (qobject_cast<const QTabWidget *>(w) ||
                                                qobject_cast<const QAbstractScrollArea *>(w)));
    if (!covered)
      outside << nameOf(control) + QLatin1Char(' ') + quoted(text);
  }
  return outside;
}

QStringList unreadableTexts(QWidget *window, double leastRatio) {
  SolidText solid;
  const QImage grab = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QStringList unreadable;
  for (const TextSpot &spot : textSpots(window)) {
    if (spot.chartColours || spot.area.isEmpty())
      continue;
    const TextReading reading = readText(grab, spot.area);
    if (reading.ratio < leastRatio)
      unreadable << QStringLiteral("%1: %2 on %3, %4:1")
                        .arg(spot.what, reading.ink.name(), reading.background.name())
                        .arg(reading.ratio, 0, 'f', 2);
  }
  return unreadable;
}

}  // namespace corvessa::test
