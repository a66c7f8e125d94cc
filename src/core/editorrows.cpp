#include "core/editorrows.h"

#include "core/fieldreader.h"
#include "core/quotedtext.h"

#include <cstring>
#include <stdexcept>

namespace corvessa {

namespace {

// Calls `line(start, length)` for each line of data[from, n).
template <typename Line>
void forEachLine(const char *data, qsizetype from, qsizetype n, Line line) {
  qsizetype start = from;
  for (qsizetype i = from; i < n; ++i) {
    const char c = data[i];
    if (c != '\r' && c != '\n')
      continue;
    line(start, i - start);
    if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  if (start < n)
    line(start, n - start);
}

}  // namespace

EditorRows::EditorRows(QByteArray file) : file_(std::move(file)) {
  if (file_.size() >= qsizetype(kTyped))
    throw std::length_error("a draw file of 4 GiB or more");
  const char *data = file_.constData();
  const qsizetype n = file_.size();
  const qsizetype from = file_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  // A line ends at LF, or at CR not before LF; the last may end without
  // either. The counts are plain passes the compiler makes wide.
  std::size_t lineFeeds = 0, carriageReturns = 0, pairs = 0;
  for (qsizetype i = from; i < n; ++i) {
    lineFeeds += data[i] == '\n';
    carriageReturns += data[i] == '\r';
  }
  for (qsizetype i = from; i + 1 < n; ++i)
    pairs += (data[i] == '\r') & (data[i + 1] == '\n');
  const bool lastEnded = n == from || data[n - 1] == '\n' || data[n - 1] == '\r';
  // Room for the spare row and a few more without moving the table.
  rows_.reserve(lineFeeds + carriageReturns - pairs + (lastEnded ? 0 : 1) + 16);
  // The lines of the usual shape at the file's start are each one record of
  // the charts' reading: told while the line is at hand, they are not read again.
  std::size_t plainLines = 0;
  const auto add = [this, data, &plainLines](qsizetype start, qsizetype length) {
    if (plainLines == rows_.size() && isPlainDrawRecord(QByteArrayView(data + start, length)))
      ++plainLines;
    rows_.push_back(Row{std::uint32_t(start), std::uint32_t(length)});
  };
  if (carriageReturns != pairs) {
    forEachLine(data, from, n, add);
  } else {
    // Every CR stands before an LF: the lines are found by their LFs.
    for (qsizetype start = from; start < n;) {
      const void *lineFeed = std::memchr(data + start, '\n', std::size_t(n - start));
      const qsizetype end = lineFeed ? static_cast<const char *>(lineFeed) - data : n;
      add(start, end > start && data[end - 1] == '\r' ? end - start - 1 : end - start);
      start = end + 1;
    }
  }
  irregularFrom_ = plainLines < rows_.size() ? qsizetype(rows_[plainLines].start) : n;
  irregularLine_ = std::int64_t(plainLines) + 1;
}

DrawHistory EditorRows::chartNotes() const {
  DrawHistory notes;
  if (irregularFrom_ < file_.size())
    notes = parseDrawHistoryNotes(QByteArrayView(file_).sliced(irregularFrom_), irregularLine_);
  notes.utf16 = fileUtf16Mark();
  return notes;
}

const EditorRows::LineCells &EditorRows::lineCells(Row row) const {
  if (row.start == splitRow_.start && row.length == splitRow_.length)
    return splitCells_;
  const QByteArrayView line = QByteArrayView(file_).sliced(row.start, row.length);
  LineCells cells;
  FieldReader reader = FieldReader::ofPart(line);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const qsizetype rest = reader.position();
    const FieldReader::Field field = reader.next();
    if (!field.present)
      break;
    cells[c] = field.text;
    if (c + 1 < cells.size())
      continue;
    // More fields than cells: empty ones at the line's end are dropped
    // ("1 2 3 4," is a whole row); otherwise the last cell keeps the rest of
    // the line, so nothing is lost.
    for (FieldReader::Field more = reader.next(); more.present; more = reader.next())
      if (!fieldValue(more.text).isEmpty()) {
        cells[c] = fieldValue(line.sliced(rest));
        break;
      }
  }
  splitRow_ = row;
  splitCells_ = cells;
  splitUtf8_.fill(-1);
  return splitCells_;
}

EditorRows::ShownCell EditorRows::shownCell(int row, int column) const {
  const Row r = rows_[std::size_t(row)];
  const std::size_t c = std::size_t(column);
  if (r.length == kTyped)
    return {typed_[r.start].cells[c], typed_[r.start].utf8[c]};
  const QByteArrayView bytes = lineCells(r)[c];
  if (splitUtf8_[c] < 0)
    splitUtf8_[c] = std::int8_t(bytes.isValidUtf8());
  return {bytes, splitUtf8_[c] == 1};
}

QString EditorRows::text(int row, int column) const {
  const ShownCell cell = shownCell(row, column);
  return fileTextStart(cell.bytes, cell.bytes.size(), cell.utf8);
}

QString EditorRows::textStart(int row, int column, qsizetype count) const {
  const ShownCell cell = shownCell(row, column);
  return fileTextStart(cell.bytes, count, cell.utf8);
}

QByteArrayView EditorRows::cellBytes(int row, int column) const {
  const Row r = rows_[std::size_t(row)];
  if (r.length == kTyped)
    return typed_[r.start].cells[std::size_t(column)];
  return lineCells(r)[std::size_t(column)];
}

bool EditorRows::isBlank(int row) const {
  for (int c = 0; c < 4; ++c)
    if (!fieldValue(cellBytes(row, c)).isEmpty())
      return false;
  return true;
}

bool EditorRows::holdsOnlySeparators(int row) const {
  const Row r = rows_[std::size_t(row)];
  if (r.length == kTyped || !isBlank(row))
    return false;
  const QByteArrayView line = QByteArrayView(file_).sliced(r.start, r.length);
  return line.contains(',') || line.contains('"');
}

void EditorRows::setText(int row, int column, const QString &text) {
  Row &r = rows_[std::size_t(row)];
  if (r.length != kTyped) {
    TypedRow typed;
    for (int c = 0; c < 4; ++c) {
      const ShownCell cell = shownCell(row, c);
      typed.cells[std::size_t(c)] = cell.bytes.toByteArray();
      typed.utf8[std::size_t(c)] = cell.utf8;
    }
    std::uint32_t place = 0;
    if (!freeTyped_.empty()) {
      place = freeTyped_.back();
      typed_[place] = std::move(typed);
      freeTyped_.pop_back();
    } else {
      place = std::uint32_t(typed_.size());
      typed_.push_back(std::move(typed));
    }
    r = Row{place, kTyped};
  }
  // Only a number reaches the file (Save refuses any other cell), so the
  // encoding of a typed text shows only in the editor: UTF-8, the desktop's.
  TypedRow &typed = typed_[r.start];
  typed.cells[std::size_t(column)] = text.toUtf8();
  typed.utf8[std::size_t(column)] = true;  // toUtf8 makes valid UTF-8 of any text
}

void EditorRows::makeRoomForRow() {
  if (rows_.size() == rows_.capacity())
    rows_.reserve(rows_.capacity() + rows_.capacity() / 8 + 16);
}

void EditorRows::insertBlankRow(int row) {
  makeRoomForRow();
  const std::size_t at = std::size_t(row), after = rows_.size() - at;
  rows_.push_back(Row{});
  if (after > 0)
    std::memmove(static_cast<void *>(rows_.data() + at + 1), rows_.data() + at, after * sizeof(Row));
  rows_[at] = Row{0, 0};  // an empty line
}

void EditorRows::releaseTyped(Row row) {
  if (row.length != kTyped)
    return;
  typed_[row.start] = TypedRow{};
  freeTyped_.push_back(row.start);
}

void EditorRows::removeRow(int row) {
  const std::size_t at = std::size_t(row);
  if (at >= rows_.size())
    return;
  releaseTyped(rows_[at]);
  const std::size_t after = rows_.size() - at - 1;
  if (after > 0)
    std::memmove(static_cast<void *>(rows_.data() + at), rows_.data() + at + 1, after * sizeof(Row));
  rows_.resize(rows_.size() - 1);
}

void EditorRows::clearRow(int row) {
  releaseTyped(rows_[std::size_t(row)]);
  rows_[std::size_t(row)] = Row{0, 0};
}

}  // namespace corvessa
