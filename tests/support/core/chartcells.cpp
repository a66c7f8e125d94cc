/*
 * Helpers for chart tests. They write draw files in the program's text format: a label, then the
 * draw, each line ending in CR LF. Charts are built from those files through the registered tools.
 * The resulting grids are read back as texts, written cells, a marked column, widths or the
 * tab-split dump. A tool's family is every registered tool whose load holds a callable of the same
 * type.
 */
#include "support/core/chartcells.h"

#include "charts/framework/chartdump.h"
#include "tools/menus.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

namespace corvessa::test {

// Labels count up from firstLabel, one per draw, and each draw text follows a space as given: {"1
// 2 3"} from 7 gives "7 1 2 3\r\n".
QByteArray history(const QStringList &draws, int firstLabel) {
  QByteArray file;
  int label = firstLabel;
  for (const QString &d : draws)
    file += QByteArray::number(label++) + ' ' + d.toLatin1() + "\r\n";
  return file;
}

// Each string needs at least three characters; its first three become the digits, with labels from
// 1: "123" gives "1 1 2 3\r\n".
QByteArray drawFile(const std::vector<std::string> &draws) {
  QByteArray file;
  int label = 1;
  for (const std::string &d : draws)
    file += QByteArray::number(label++) + ' ' + d[0] + ' ' + d[1] + ' ' + d[2] + "\r\n";
  return file;
}

// Draw i is written units digit first: draw 123 is "123 3 2 1", and draw 1000 is "1000 0 0 0".
QByteArray draws(int count) {
  QByteArray file;
  for (int i = 1; i <= count; ++i)
    file += QByteArray::number(i) + ' ' + QByteArray::number(i % 10) + ' ' + QByteArray::number(i / 10 % 10) + ' ' +
            QByteArray::number(i / 100 % 10) + "\r\n";
  return file;
}

// A byte-order mark, then each byte paired with a zero byte, after it for little-endian and before
// it for big-endian. This is UTF-16 only for single-byte text.
QByteArray utf16File(const QByteArray &text, bool littleEndian) {
  QByteArray file = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (const char c : text) {
    file += littleEndian ? c : '\0';
    file += littleEndian ? '\0' : c;
  }
  return file;
}

// All 1000 three-digit strings, "000" to "999", hundreds digit first.
std::vector<std::string> everyNumber() {
  std::vector<std::string> numbers;
  for (int n = 0; n < 1000; ++n)
    numbers.push_back({char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10)});
  return numbers;
}

// Throws if the fixture cannot be opened, so a test never runs on an empty history.
DrawHistory everyNumberOnce() {
  QFile file(QStringLiteral(CORVESSA_FIXTURES_DIR "/draws/every1000.txt"));
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read " + file.fileName().toStdString());
  return parseDrawHistory(file.readAll());
}

const ToolEntry &registeredTool(const char *window) {
  const ToolEntry *entry = toolRegistry().find(window);
  if (!entry)
    throw std::invalid_argument(std::string("not registered: ") + window);
  return *entry;
}

QString menuCaption(const char *window) {
  for (const ToolMenu &menu : toolMenus())
    for (const ToolMenuItem &item : menu.items)
      if (!item.isSeparator() && item.windowName() == QLatin1String(window))
        return QString::fromUtf8(item.caption);
  return QStringLiteral("<no menu item>");
}

// Lists the member and every other tool whose load has its load's callable type, in registry
// order.
QStringList familyOf(const char *member) {
  const std::type_info &load = registeredTool(member).load.target_type();
  // A plain function as the load would make every tool with one a member.
  if (load == typeid(void (*)(ToolWindowState &, const DrawHistory &)))
    throw std::invalid_argument(std::string(member) + "'s load is a plain function, which no family form gives");
  QStringList members;
  for (const ToolEntry &entry : toolRegistry().entries())
    if (entry.load.target_type() == load)
      members << entry.design.windowName;
  return members;
}

// The family members not in tested, so a test can report those it left out.
QStringList untestedMembers(const char *member, const QStringList &tested) {
  QStringList untested;
  for (const QString &window : familyOf(member))
    if (!tested.contains(window))
      untested << window;
  return untested;
}

ResultGrid chart(const char *window, const QByteArray &file, int gameType) {
  return computeChart(registeredTool(window), parseDrawHistory(file), gameType);
}

ResultGrid chartOfDraws(const char *window, const std::vector<std::string> &draws) {
  return chart(window, drawFile(draws));
}

QStringList cellTexts(const ResultGrid &grid, int row, int first, int last) {
  QStringList out;
  for (int c = first; c <= last; ++c)
    out << grid.text(row, c);
  return out;
}

QString rowTexts(const ResultGrid &grid, int row, int first, int last) {
  return cellTexts(grid, row, first, last).join(QLatin1Char(' '));
}

// Only non-empty cells, each as column=text, such as "3=7".
QStringList written(const ResultGrid &grid, int row, int first, int last) {
  QStringList out;
  for (int c = first; c <= last; ++c)
    if (!grid.isEmpty(row, c))
      out << QStringLiteral("%1=%2").arg(c).arg(grid.text(row, c));
  return out;
}

// Expects at most one non-empty cell in the range, with background back, and every empty cell with
// colour 0. Returns that cell's column, or -1 if all are empty. Failures are recorded and the loop
// goes on.
int markedCol(const ResultGrid &grid, int row, int first, int last, Rgb back) {
  int found = -1;
  for (int c = first; c <= last; ++c) {
    if (grid.isEmpty(row, c)) {
      EXPECT_EQ(grid.backColor(row, c), 0u) << "row " << row << " column " << c;
      continue;
    }
    EXPECT_EQ(found, -1) << "row " << row << ": a second mark in column " << c;
    EXPECT_EQ(grid.backColor(row, c), back) << "row " << row << " column " << c;
    found = c;
  }
  return found;
}

void expectWidths(const ResultGrid &grid, std::initializer_list<std::pair<int, int>> widths) {
  for (const auto &[col, twips] : widths)
    EXPECT_EQ(grid.colWidth(col), twips) << "column " << col;
}

// Splits each dump line at its tabs: n tabs give n+1 cells, and an empty line gives one empty
// cell.
std::vector<std::vector<std::string>> dumpedCells(const ResultGrid &grid) {
  std::istringstream dump(charts::chartDumpText(grid, true));
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(dump, line);) {
    std::vector<std::string> &cells = rows.emplace_back();
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
  }
  return rows;
}

}  // namespace corvessa::test
