/*
 * Holds a tool window's grid as flat per-cell arrays (a text id and two palette indexes per cell)
 * plus a text pool, a hash table that interns texts, a cache of small numbers and lazily formatted
 * "made" texts. Every change of shape goes through reshape, which checks the cell count against
 * gridCellLimit() before allocating, copies the kept cells into fresh arrays when the layout
 * changes and counts the change in sizeChanges_. Interned ids index offsets_, and the hash table
 * only ever holds such ids. Made-text ids carry kMadeTextBit and index madeCodes_, whose formatted
 * views are cached in blocks of 64.
 */
#include "core/resultgrid.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace corvessa {

namespace {

// Zero means no limit was set and the machine's own is used; atomic so that a limit set on one
// thread is seen by another.
std::atomic<std::size_t> cellLimitOverride{0};

// A grid of as many cells as fill half of the physical memory (a cell takes
// six bytes) cannot be held beside everything else.
std::size_t machineCellLimit() {
  constexpr std::size_t kCellBytes = 6;
  const long pages = sysconf(_SC_PHYS_PAGES), pageBytes = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageBytes <= 0)
    return std::size_t(1) << 30;
  // For example, 16 GiB of memory gives 17179869184 / 2 / 6, about 1.43 billion cells.
  return std::size_t(pages) * std::size_t(pageBytes) / 2 / kCellBytes;
}

// The check of a grid's shape, before its cells are allocated.
std::size_t checkedCellCount(int rows, int cols) {
  // Negative counts are taken as zero; the product of two non-negative ints fits in size_t, so it
  // cannot wrap before the comparison.
  const std::size_t cells = std::size_t(std::max(rows, 0)) * std::size_t(std::max(cols, 0));
  if (const std::size_t limit = gridCellLimit(); cells > limit)
    throw GridTooLarge(cells, limit);
  return cells;
}

}  // namespace

GridTooLarge::GridTooLarge(std::size_t cells, std::size_t limit)
    : std::length_error("a grid of " + std::to_string(cells) + " cells, more than the " + std::to_string(limit) +
                        " that fit in memory"),
      cells_(cells),
      limit_(limit) {}

std::size_t gridCellLimit() {
  // Measured once, on the first call, and reused.
  static const std::size_t machine = machineCellLimit();
  const std::size_t set = cellLimitOverride.load();
  return set != 0 ? set : machine;
}

void setGridCellLimit(std::size_t cells) { cellLimitOverride.store(cells); }

ResultGrid::ResultGrid() : ResultGrid(0, 0) {}

ResultGrid::ResultGrid(int rows, int cols) {
  // Both offsets are zero, so text 0 spans pool_[0..0), the empty text, and viewOf(0) needs no
  // special case.
  offsets_.resize(2);  // text 0 is the empty text
  // The table size must stay a power of two, because slots are found by masking the hash with size
  // - 1.
  table_.resize(64);
  palette_ = {0};
  // cols_ is still 0 here, so no column is kept and every cell starts empty.
  reshape(rows, cols, 0, rows);
}

void ResultGrid::reshape(int rows, int cols, int keptCols, int rowRoom) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  // Only columns that exist both before and after can be kept.
  keptCols = std::clamp(keptCols, 0, std::min(cols, cols_));
  rowRoom = std::max(rowRoom, rows);
  // The cells the grid will hold must fit; room kept for later rows (the
  // footer) is given up rather than refuse a shape that fits.
  checkedCellCount(rows, cols);
  // For example, with a limit of 1000 cells, 10 columns, 50 rows and room asked for 200 rows: 2000
  // cells exceed the limit, so room for just the 50 rows is kept.
  if (std::size_t(rowRoom) * std::size_t(cols) > gridCellLimit())
    rowRoom = rows;
  // The existing arrays are reused only when the columns are unchanged and all kept, and the room
  // already suffices; any other case needs a new layout.
  if (cols != cols_ || keptCols < cols || rowRoom > rowRoom_) {
    // New storage, counted here once, taken zeroed; the cells that stay are
    // copied row by row.
    const std::size_t cells = std::size_t(rowRoom) * std::size_t(cols);
    LargeArray<TextId> texts;
    LargeArray<std::uint8_t> fore, back;
    // The whole row room is reserved, so a later setRows within it takes the branch that reuses
    // the arrays, without a copy.
    texts.reserve(cells);
    fore.reserve(cells);
    back.reserve(cells);
    texts.resize(std::size_t(rows) * std::size_t(cols));
    fore.resize(texts.size());
    back.resize(texts.size());
    // Colours are few: a page of the new colours that none is copied into
    // is never touched, and costs no memory.
    const auto copyColours = [keptCols](std::uint8_t *to, const std::uint8_t *from) {
      // Copying only rows that hold a colour leaves the destination of an uncoloured row
      // untouched, and it is already index 0.
      if (std::any_of(from, from + keptCols, [](std::uint8_t index) { return index != 0; }))
        std::memcpy(to, from, std::size_t(keptCols));
    };
    const int keptRows = std::min(rows, rows_);
    if (keptCols > 0)
      for (int r = 0; r < keptRows; ++r) {
        // The old and new row strides differ, so each kept row sits at a different offset; only
        // its first keptCols cells are copied.
        const std::size_t from = std::size_t(r) * std::size_t(cols_), to = std::size_t(r) * std::size_t(cols);
        std::memcpy(texts.data() + to, texts_.data() + from, std::size_t(keptCols) * sizeof(TextId));
        copyColours(fore.data() + to, fore_.data() + from);
        copyColours(back.data() + to, back_.data() + from);
      }
    // After the swap, the old arrays are released when the locals go out of scope.
    texts_.swap(texts);
    fore_.swap(fore);
    back_.swap(back);
    rowRoom_ = rowRoom;
  } else {
    // The same columns in the room there is: the cells of rows that go are
    // emptied, so rows that come back later start empty.
    const std::size_t n = std::size_t(rows) * std::size_t(cols);
    texts_.resize(n);
    fore_.resize(n);
    back_.resize(n);
  }
  widths_.resize(std::size_t(keptCols));
  // Resizing down to keptCols and then up resets every column past it, even one the grid had
  // before; with cols 5 and keptCols 2, columns 2 to 4 get kDefaultWidth.
  widths_.resize(std::size_t(cols), kDefaultWidth);
  aligns_.resize(std::size_t(keptCols));
  aligns_.resize(std::size_t(cols), ColumnAlignment::General);
  // Row heights exist only once one has been set; new rows then get the default.
  if (!rowHeights_.empty())
    rowHeights_.resize(std::size_t(rows), kDefaultWidth);
  // Emptying columns also counts, because their widths were reset.
  if (rows != rows_ || cols != cols_ || keptCols < cols)
    ++sizeChanges_;
  rows_ = rows;
  cols_ = cols;
  // Keeps the top row on an existing row, or 0 for an empty grid.
  topRow_ = std::min(topRow_, std::max(rows_ - 1, 0));
}

void ResultGrid::setRows(int rows) { reshape(rows, cols_, cols_, rowRoom_); }

void ResultGrid::reserveRows(int rows) {
  // Checked here so that room asked for outright throws GridTooLarge, rather than being quietly
  // dropped by reshape.
  checkedCellCount(rows, cols_);  // room asked for outright must fit
  reshape(rows_, cols_, cols_, std::max(rows, rowRoom_));
}

void ResultGrid::setCols(int cols) { reshape(rows_, cols, cols, rowRoom_); }

// Keeps the room reserved so far, so a grid that was given its footer room is not copied.
void ResultGrid::setShape(int rows, int cols, int keptCols) { reshape(rows, cols, keptCols, std::max(rows, rowRoom_)); }

void ResultGrid::shrinkInPlace(int rows, int cols) {
  rows = std::clamp(rows, 0, rows_);
  cols = std::clamp(cols, 0, cols_);
  // An unchanged shape returns without counting a size change.
  if (rows == rows_ && cols == cols_)
    return;
  // When only rows go, the cells that stay are already in place and only the arrays' ends are cut.
  if (cols < cols_) {
    // A row moves to a place before its own, over rows that have moved
    // already. Colour pages that hold no colour are left untouched.
    const auto moveColours = [cols](std::uint8_t *to, const std::uint8_t *from) {
      const auto coloured = [cols](const std::uint8_t *p) {
        return std::any_of(p, p + cols, [](std::uint8_t index) { return index != 0; });
      };
      // A row is moved when either end holds a colour, because a coloured destination must be
      // overwritten; when both are all zero they are equal already.
      if (coloured(from) || coloured(to))
        std::memmove(to, from, std::size_t(cols));
    };
    // Row 0 starts at offset 0 in both layouts. Each destination lies at or before its source, so
    // memmove handles the overlap: with 10 columns cut to 4, row 3 moves from 30 to 12.
    for (int r = 1; r < rows; ++r) {
      const std::size_t from = std::size_t(r) * std::size_t(cols_), to = std::size_t(r) * std::size_t(cols);
      std::memmove(texts_.data() + to, texts_.data() + from, std::size_t(cols) * sizeof(TextId));
      moveColours(fore_.data() + to, fore_.data() + from);
      moveColours(back_.data() + to, back_.data() + from);
    }
  }
  const std::size_t cells = std::size_t(rows) * std::size_t(cols);
  texts_.truncate(cells);
  fore_.truncate(cells);
  back_.truncate(cells);
  // No room is kept beyond the rows, since the memory is given back.
  rowRoom_ = rows;
  widths_.resize(std::size_t(cols));
  aligns_.resize(std::size_t(cols));
  if (!rowHeights_.empty())
    rowHeights_.resize(std::size_t(rows));
  ++sizeChanges_;
  rows_ = rows;
  cols_ = cols;
  topRow_ = std::min(topRow_, std::max(rows_ - 1, 0));
}

void ResultGrid::outOfRange(int row, int col) const {
  throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") outside a grid of " +
                          std::to_string(rows_) + " x " + std::to_string(cols_));
}

void ResultGrid::paletteFull(Rgb color) const {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%06X", unsigned(color));
  // Index 0 is the grid's own colour, so a full palette of 256 entries holds 255 colours of a
  // cell's own.
  throw std::out_of_range(std::string("colour #") + hex + " beyond the " + std::to_string(palette_.size() - 1) +
                          " colours a grid holds");
}

int ResultGrid::rowHeight(int row) const {
  // Without heights of their own, every row reports the default.
  return rowHeights_.empty() ? kDefaultWidth : rowHeights_[std::size_t(row)];
}

void ResultGrid::setRowHeight(int row, int twips) {
  if (rowHeights_.empty()) {
    // Every row takes the default height before the first one is changed.
    rowHeights_.assign(std::size_t(rows_), kDefaultWidth);
    ++sizeChanges_;  // the rows have heights of their own from now on
  }
  sized(rowHeights_[std::size_t(row)], twips);
}

void ResultGrid::setLabelColumn(int col, std::span<const TextId> widestLabels) {
  // Setting the same column and labels again leaves sizeChanges_ as it is, so views do not resize.
  if (col == labelColumn_ && std::equal(widestLabels.begin(), widestLabels.end(), widestLabels_.begin(),
                                        widestLabels_.end()))
    return;
  labelColumn_ = col;
  widestLabels_.assign(widestLabels.begin(), widestLabels.end());
  ++sizeChanges_;  // what the column's width on screen is made of
}

QString ResultGrid::textOf(TextId id) const {
  if (id & kMadeTextBit) {
    char text[kMadeTextMax];
    // Formatted afresh into a stack buffer on each call rather than taken from madeViews_.
    return QString::fromUtf8(text, qsizetype(maker_(madeCodes_[id & ~kMadeTextBit], text)));
  }
  const std::string_view v = viewOf(id);
  return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

ResultGrid::TextId ResultGrid::intern(const QString &text) {
  // An empty text is id 0 without a lookup, so it never enters the pool.
  if (text.isEmpty())
    return 0;
  const QByteArray utf8 = text.toUtf8();
  return intern(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

ResultGrid::TextId ResultGrid::intern(std::string_view utf8) {
  if (utf8.empty())
    return 0;
  return findOrAdd(utf8, std::hash<std::string_view>{}(utf8));
}

ResultGrid::TextId ResultGrid::internNewNumber(long long value) {
  constexpr long long kCached = 1 << 20;
  if (value >= 0 && value < kCached) {
    if (std::size_t(value) >= numberIds_.size())
      numberIds_.resize(std::max<std::size_t>(std::size_t(value) + 1, numberIds_.size() * 2));
    TextId &slot = numberIds_[std::size_t(value)];
    if (slot == 0) {
      char buf[24];
      // 24 bytes hold any long long in decimal with its sign.
      const auto res = std::to_chars(buf, buf + sizeof buf, value);
      slot = intern(std::string_view(buf, std::size_t(res.ptr - buf)));
    }
    return slot;
  }
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  // Numbers outside the cache go through the hash lookup on every call.
  return intern(std::string_view(buf, std::size_t(res.ptr - buf)));
}

void ResultGrid::reserveTexts(std::size_t count, std::size_t bytes) {
  // With room for the few texts that a chart adds after its long fill.
  pool_.reserve(pool_.size() + bytes + 4096);
  // The extra slack covers the few texts added after the long fill, so they do not force a
  // reallocation.
  offsets_.reserve(offsets_.size() + count + 1024);
}

void ResultGrid::reserveMadeTexts(std::size_t count) { madeCodes_.reserve(madeCodes_.size() + count); }

void ResultGrid::squeeze() {
  // Shrinks only when the spare exceeds an eighth plus a constant: a pool of 80000 bytes must have
  // more than 14000 spare.
  if (pool_.capacity() - pool_.size() > pool_.size() / 8 + 4096)
    pool_.shrinkToFit();
  if (offsets_.capacity() - offsets_.size() > offsets_.size() / 8 + 1024)
    offsets_.shrinkToFit();
  if (madeCodes_.capacity() - madeCodes_.size() > madeCodes_.size() / 8 + 1024)
    madeCodes_.shrinkToFit();
}

ResultGrid::TextId ResultGrid::addUnique(std::string_view utf8) {
  if (utf8.empty())
    return 0;
  // Offsets are 32 bits, and ids with the top bit set are made texts.
  if (pool_.size() + utf8.size() > UINT32_MAX || offsets_.size() > kMadeTextBit)
    throw std::length_error("more texts than a grid holds");
  pool_.append(utf8.data(), utf8.size());
  offsets_.push_back(std::uint32_t(pool_.size()));
  // A text added here is not entered in table_, so interning the same bytes later adds a second
  // copy with another id.
  return TextId(offsets_.size() - 2);
}

ResultGrid::TextId ResultGrid::addMadeText(TextMaker maker, std::uint64_t code) {
  if (maker_ && maker != maker_)
    throw std::logic_error("a grid's made texts share one maker");
  // Made text indexes must stay below the id bit, so that the ids they yield cannot be mistaken
  // for one another.
  if (madeCodes_.size() >= kMadeTextBit - 1)
    throw std::length_error("more texts than a grid holds");
  maker_ = maker;
  const std::size_t i = madeCodes_.size();
  madeCodes_.push_back(code);
  // The block holding index i may have been formatted while it had fewer texts, so it is dropped
  // and rebuilt on the next read.
  madeViews_.forget(i);
  return kMadeTextBit | TextId(i);
}

std::string_view ResultGrid::madeTextView(TextId id) const {
  return madeViews_.view(id & ~kMadeTextBit, madeCodes_, maker_);
}

// A block of made texts formatted side by side: text k of the block at
// text[ends[k - 1] .. ends[k]).
struct ResultGrid::MadeTextViews::Block {
  static constexpr std::size_t kTexts = 64;
  std::uint32_t ends[kTexts] = {};
  std::string text;
};

ResultGrid::MadeTextViews::MadeTextViews() = default;
ResultGrid::MadeTextViews::MadeTextViews(const MadeTextViews &) {}
// An assigned grid may have other codes, so the cached blocks are dropped rather than kept.
ResultGrid::MadeTextViews &ResultGrid::MadeTextViews::operator=(const MadeTextViews &other) {
  if (this != &other)
    blocks_.clear();
  return *this;
}
ResultGrid::MadeTextViews::MadeTextViews(MadeTextViews &&) noexcept = default;
ResultGrid::MadeTextViews &ResultGrid::MadeTextViews::operator=(MadeTextViews &&) noexcept = default;
ResultGrid::MadeTextViews::~MadeTextViews() = default;

std::string_view ResultGrid::MadeTextViews::view(std::size_t i, const LargeArray<std::uint64_t> &codes,
                                                 TextMaker maker) {
  // For example, i = 130 is text 2 of block 2.
  const std::size_t b = i / Block::kTexts, k = i % Block::kTexts;
  if (b >= blocks_.size())
    blocks_.resize(b + 1);
  if (!blocks_[b]) {
    auto block = std::make_unique<Block>();
    // The last block may hold fewer than 64 texts.
    const std::size_t first = b * Block::kTexts, last = std::min(first + Block::kTexts, codes.size());
    char text[kMadeTextMax];
    for (std::size_t j = first; j < last; ++j) {
      block->text.append(text, maker(codes[j], text));
      block->ends[j - first] = std::uint32_t(block->text.size());
    }
    blocks_[b] = std::move(block);
  }
  const Block &block = *blocks_[b];
  // Text k starts where text k - 1 ends, and text 0 at the start of the block's text.
  const std::uint32_t begin = k == 0 ? 0 : block.ends[k - 1];
  return std::string_view(block.text).substr(begin, block.ends[k] - begin);
}

void ResultGrid::MadeTextViews::forget(std::size_t i) {
  const std::size_t b = i / Block::kTexts;
  if (b < blocks_.size())
    blocks_[b].reset();
}

std::size_t ResultGrid::MadeTextViews::bytes() const {
  // Counts the slots and the formatted blocks by their capacity.
  std::size_t bytes = blocks_.capacity() * sizeof(blocks_[0]);
  for (const auto &block : blocks_)
    if (block)
      bytes += sizeof(Block) + block->text.capacity();
  return bytes;
}

ResultGrid::TextId ResultGrid::findOrAdd(std::string_view utf8, std::size_t hash) {
  std::size_t mask = table_.size() - 1;
  // Linear probing: a free slot ends the search, because every id placed in the table was placed
  // at the first free slot from its hash.
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const TextId id = table_[slot];
    if (id == 0)
      break;
    if (viewOf(id) == utf8)
      return id;
  }
  // Added to the pool before the table changes, so a length_error from addUnique leaves the table
  // untouched.
  const TextId id = addUnique(utf8);
  // Keeps the table at most half full: with 64 slots and 32 used, 33 * 2 = 66 > 64, so the table
  // grows to 128.
  if ((tableUsed_ + 1) * 2 > table_.size()) {
    growTable();
    mask = table_.size() - 1;
  }
  std::size_t slot = hash & mask;
  while (table_[slot] != 0)
    slot = (slot + 1) & mask;
  table_[slot] = id;
  ++tableUsed_;
  return id;
}

void ResultGrid::growTable() {
  // Every id is hashed again from its text, since slot positions depend on the table's size.
  LargeArray<TextId> old(table_.size() * 2);
  old.swap(table_);
  const std::size_t mask = table_.size() - 1;
  for (TextId id : old) {
    if (id == 0)
      continue;
    std::size_t slot = std::hash<std::string_view>{}(viewOf(id)) & mask;
    while (table_[slot] != 0)
      slot = (slot + 1) & mask;
    table_[slot] = id;
  }
}

std::uint8_t ResultGrid::findPaletteIndex(Rgb color) {
  std::uint8_t index = 0;
  if (color != 0) {
    // Slot 0 is skipped: colour 0 is always index 0 and is never stored again.
    const auto known = std::find(palette_.begin() + 1, palette_.end(), color);
    if (known != palette_.end()) {
      index = std::uint8_t(known - palette_.begin());
    } else if (palette_.size() >= 256) {
      // Throws before the cache is touched, so a colour that did not fit is never cached.
      paletteFull(color);
    } else {
      palette_.push_back(color);
      index = std::uint8_t(palette_.size() - 1);
    }
  }
  // The top four bits of a multiplicative hash pick one of 16 cache slots; the slot is overwritten
  // with the colour most recently looked up there.
  paletteCache_[(color * 0x9E3779B1u) >> 28] = {color, index};
  return index;
}

std::size_t ResultGrid::memoryBytes() const {
  // Capacities, not sizes, are counted, and an alignment takes one byte.
  return sizeof(*this) + texts_.bytes() + fore_.bytes() + back_.bytes() + widths_.capacity() * sizeof(int) +
         aligns_.capacity() + rowHeights_.capacity() * sizeof(int) +
         widestLabels_.capacity() * sizeof(TextId) + pool_.bytes() + offsets_.bytes() +
         table_.bytes() + numberIds_.bytes() + madeCodes_.bytes() + madeViews_.bytes() +
         palette_.capacity() * sizeof(Rgb);
}

}  // namespace corvessa
