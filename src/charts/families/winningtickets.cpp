/*
 * Builds the winning-ticket charts and the marking they share. At registration, winningTicketTool
 * checks each ticket and picks the columns to shade. The load fills the draw rows, shades those
 * columns, writes the headers, and then marks and tallies the wins, so a red win lands over the
 * shade. Wins are found by comparing each draw's sorted-digit key with each ticket's. The shared
 * miss-count routine calls back on each win to colour it, mark the any-win column, and write its
 * tally and range star.
 */
#include "charts/families/winningtickets.h"

#include "charts/digitclasses.h"
#include "charts/drawrows.h"
#include "charts/groupmarks.h"
#include "charts/missstats.h"
#include "charts/palette.h"
#include "charts/tickets.h"
#include "charts/standardwindow.h"

#include <vector>

namespace corvessa::charts {

void fillTicketDrawRows(ResultGrid &grid, const DrawHistory &history) {
  fillDrawRowsWithBoxKey(grid, history, kKeyCol, makeSortedDrawKey, LabelForm::Ticket);
}

namespace {

struct TallyRange {
  long long upTo;  // the range's largest value
  const char *header;
};
// The last range's upTo of -1 marks it unbounded: rangeOffset stops there whatever the value. The
// six entries fill columns L + 2 .. L + 7, which the window's L + 8 columns assume, so the table
// and that count change together.
constexpr TallyRange kTallyRanges[] = {
    {100, "0-100"}, {200, "101-200"}, {300, "201-300"}, {400, "301-400"}, {500, "401-500"}, {-1, ">500"},
};

// Returns the index of the first range whose upTo is at least the value. 250 passes 100 and 200
// and stops at 300, giving 2 ("201-300"); 600 reaches the sentinel, giving 5; 0 gives 0.
int rangeOffset(long long value) {
  int i = 0;
  while (kTallyRanges[i].upTo >= 0 && value > kTallyRanges[i].upTo)
    ++i;
  return i;
}

}  // namespace

void writeWinningTallyHeaders(ResultGrid &grid, int lastTicketCol) {
  grid.setText(0, lastTicketCol + 1, "Winning Number Miss");
  for (int i = 0; i < int(std::size(kTallyRanges)); ++i)
    grid.setText(0, lastTicketCol + 2 + i, kTallyRanges[i].header);
}

void markAndTallyWinningTickets(ResultGrid &grid, const DrawHistory &history,
                                std::span<const std::string_view> tickets) {
  const int drawCount = int(history.draws.size());
  // An empty history leaves the ticket columns without marks or tallies.
  if (drawCount < 1)
    return;
  const int lastTicketCol = kFirstWinningTicketCol + int(tickets.size()) - 1;
  const ResultGrid::TextId anyWinId = grid.intern(kAnyWinMark), starId = grid.intern(std::string_view("*"));
  const std::uint8_t red = grid.paletteIndex(kRed);
  std::vector<int> ticketKeys;
  for (std::string_view ticket : tickets)
    ticketKeys.push_back(ticketKey(ticket, TicketMatch::SortedKey));
  const ColumnsByNumber wins(history, [&ticketKeys](const Digits &digits, std::vector<int> &columns) {
    const int key = ticketKey(digits, TicketMatch::SortedKey);
    for (std::size_t i = 0; i < ticketKeys.size(); ++i)
      if (ticketKeys[i] == key)
        columns.push_back(kFirstWinningTicketCol + int(i));
  });
  const auto onWin = [&](int r, int c, int previousWin) {
    grid.setBackColorIndex(r, c, red);
    grid.setTextId(r, kAnyWinCol, anyWinId);
    // A win on row 1 keeps its red and its any-win mark but gets no tally or star.
    if (r < 2)
      return;
    // The draws the ticket missed before it, plus one; none after a win on the draw before.
    const long long tally = previousWin == r - 1 ? 0 : r - previousWin;
    // A win on row 10 whose previousWin is 3 tallies 10 - 3 = 7, starred under "0-100"; a win on
    // row 4 after one on row 3 tallies 0.
    grid.setNumber(r, lastTicketCol + 1, tally);
    grid.setTextId(r, lastTicketCol + 2 + rangeOffset(tally), starId);
  };
  markHitsWithMissCounts(grid, drawCount,
                         {.firstCol = kFirstWinningTicketCol, .lastCol = lastTicketCol, .mark = kWinMark},
                         [&wins](int r) { return wins(r); }, onWin);
}

namespace {

void loadWinningTicketChart(ToolWindowState &state, const DrawHistory &history, const WinningTicketForm &form,
                            const std::vector<int> &shadedCols) {
  ResultGrid &grid = state.grid;
  const int n = state.drawCount;
  const int lastTicketCol = kFirstWinningTicketCol + int(form.tickets.size()) - 1;

  startDrawRows(state);
  fillTicketDrawRows(grid, history);
  const std::uint8_t shade = grid.paletteIndex(kTicketShade);
  // Shading covers only draw rows 1..n and runs before the marking, so the header row keeps its
  // colours and a later red win replaces the shade.
  for (int r = 1; r <= n; ++r)
    for (int c : shadedCols)
      grid.setBackColorIndex(r, c, shade);
  writeDigitHeaders(grid);
  writeGroupHeaders(grid, kFirstWinningTicketCol, form.tickets);
  writeWinningTallyHeaders(grid, lastTicketCol);
  grid.setCurrentCell(n + 1, 1);

  // A win ends red over a shade.
  markAndTallyWinningTickets(grid, history, form.tickets);
  // Scrolls the grid to its last row once everything is written.
  grid.setTopRow(grid.rows() - 1);
}

}  // namespace

ToolEntry winningTicketTool(const WinningTicketForm &form) {
  const int lastTicketCol = kFirstWinningTicketCol + int(form.tickets.size()) - 1;
  std::vector<int> shadedCols;
  for (std::size_t i = 0; i < form.tickets.size(); ++i) {
    const std::string_view ticket = form.tickets[i];
    // A ticket must be three ascending digits to ever equal a draw's sorted key; descriptionFault
    // throws, refusing the tool at registration.
    if (ticket.size() != 3 || !areAscendingDigits(ticket))
      descriptionFault(form.id, QStringLiteral("the ticket \"%1\" is not three digits in ascending order")
                                    .arg(QString::fromUtf8(ticket)));
    // shadedTicket is optional, and without it no column is shaded. The shaded columns are chosen
    // once here and captured by the load.
    if (form.shadedTicket && form.shadedTicket(ticket))
      shadedCols.push_back(kFirstWinningTicketCol + int(i));
  }
  // The L + 8 columns end at L + 7, the ">500" range column. The key column's width comes last, so
  // it wins over any earlier run that covers it.
  ToolDesign d = standardWindow({.id = form.id,
                                 .cols = lastTicketCol + 8,
                                 .widths = {{0, 0, 1032},
                                            {1, kAnyWinCol, 300},
                                            {kFirstWinningTicketCol, lastTicketCol, 420},
                                            {lastTicketCol + 1, lastTicketCol + 1, 1548},
                                            {kKeyCol, kKeyCol, 2}},  // the key nearly hidden
                                 .reset = SpareRowReset::LongGrid});
  return ToolEntry{std::move(d), [form, shadedCols](ToolWindowState &state, const DrawHistory &history) {
                     loadWinningTicketChart(state, history, form, shadedCols);
                   }};
}

}  // namespace corvessa::charts
