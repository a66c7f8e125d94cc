/*
 * Builds the tickets-follow chart from a TicketChartForm. When the tool is registered,
 * ticketChartTool checks the description and lays out the columns. On each load, the chart fills
 * the draw rows, the headers and the marks. Every ticket and every draw becomes a key through
 * ticketKey under the form's match, and a draw hits a ticket when its non-negative key equals the
 * ticket's. The hits drive the shared miss-count and footer routine, whose per-hit callback also
 * fills the gather column and the set letters.
 */
#include "charts/families/ticketform.h"

#include "charts/digitclasses.h"
#include "charts/drawrows.h"
#include "charts/groupmarks.h"
#include "charts/standardwindow.h"
#include "charts/tickets.h"

#include <vector>

namespace corvessa::charts {

namespace {

// The mark where a draw hits a ticket, and in the gather column where it
// hits any; the miss counts and the footer, the gather column's too where it
// is counted; and the letter of each set of tickets that a draw hit.
void markTicketHitsWithFooter(ResultGrid &grid, const DrawHistory &history, const TicketChartForm &form) {
  const int tickets = int(form.tickets.size());
  const int gatherCol = kFirstTicketCol + tickets;
  std::vector<int> ticketKeys;
  for (std::string_view ticket : form.tickets)
    ticketKeys.push_back(ticketKey(ticket, form.match));
  // Each draw's hit columns. A draw key below zero hits nothing, even a ticket whose own key is
  // negative. The gather column is added at most once per draw, only where it is counted and at
  // least one ticket was hit.
  const ColumnsByNumber hits(history, [&](const Digits &digits, std::vector<int> &columns) {
    const int key = ticketKey(digits, form.match);
    const std::size_t before = columns.size();
    for (std::size_t i = 0; i < ticketKeys.size(); ++i)
      if (key >= 0 && ticketKeys[i] == key)
        columns.push_back(kFirstTicketCol + int(i));
    if (form.gatherCounted && columns.size() > before)
      columns.push_back(gatherCol);
  });
  const ResultGrid::TextId markId = grid.intern(form.mark);
  // Tickets per set: 12 tickets with letters "AB" give 6, so ticket indexes 0..5 are set A and
  // 6..11 set B. checkTickets has already refused a ticket count that the letters do not divide
  // evenly.
  const int setSize = form.setLetters.empty() ? 0 : tickets / int(form.setLetters.size());
  std::vector<ResultGrid::TextId> letterIds;
  for (std::size_t s = 0; s < form.setLetters.size(); ++s)
    letterIds.push_back(grid.intern(form.setLetters.substr(s, 1)));
  const int letterCol = gatherCol + 1;
  markHitsWithMissCountsAndFooter(
      grid, int(history.draws.size()),
      {.columns = {.firstCol = kFirstTicketCol, .lastCol = form.gatherCounted ? gatherCol : gatherCol - 1,
                   .mark = form.mark},
       .average = form.average},
      [&hits](int r) { return hits(r); },
      [&](int r, int col, int) {
        // A counted gather column gets its mark from the shared routine. An uncounted one is
        // marked below on each ticket hit, so its cells hold the mark or nothing.
        if (col == gatherCol)
          return;
        grid.setTextId(r, gatherCol, markId);
        if (setSize > 0) {
          // Ticket index 7 with a set size of 6 gives set 1, written in the second letter column;
          // checkTickets ensures there are at least as many letter columns as sets.
          const int set = (col - kFirstTicketCol) / setSize;
          grid.setTextId(r, letterCol + set, letterIds[std::size_t(set)]);
        }
      });
}

void loadTicketChart(ToolWindowState &state, const DrawHistory &history, const TicketChartForm &form) {
  ResultGrid &grid = state.grid;
  const int n = state.drawCount;
  const int lastTicketCol = kFirstTicketCol + int(form.tickets.size()) - 1;
  const int gatherCol = lastTicketCol + 1;
  const int lastCountedCol = form.gatherCounted ? gatherCol : lastTicketCol;

  grid.reserveRows(n + 6);  // the footer's rows too: a grid of 100 columns is not copied when it grows
  startDrawRows(state);
  const bool sortedKey = form.match == TicketMatch::SortedKey;
  fillDrawRowsWithBoxKey(grid, history, kKeyCol, sortedKey ? makeSortedDrawKey : makeBoxKey);
  writeDigitHeaders(grid);
  writeGroupHeaders(grid, kFirstTicketCol, form.tickets);
  grid.setText(0, gatherCol, form.gatherHeader);
  showSpareRow(grid, n);
  markTicketHitsWithFooter(grid, history, form);
  // Row n + 5 is the last of the n + 6 rows reserved above.
  if (form.average == AverageForm::DrawCount)
    grid.setCurrentCell(n + 5, lastCountedCol);  // these statistics end on their last cell
}

void checkTickets(const TicketChartForm &form) {
  for (std::string_view ticket : form.tickets) {
    const bool sortedKey = form.match == TicketMatch::SortedKey;
    // A sorted-key match needs ascending digits, as the draws' sorted keys are; any other match
    // needs three different digits. descriptionFault throws, so the first bad ticket refuses the
    // tool.
    if (ticket.size() != 3 || !(sortedKey ? areAscendingDigits(ticket) : areDifferentDigits(ticket)))
      descriptionFault(form.id, QStringLiteral("the ticket \"%1\" is not three %2")
                                    .arg(QString::fromUtf8(ticket),
                                         sortedKey ? QStringLiteral("digits in ascending order")
                                                   : QStringLiteral("different digits")));
  }
  const std::size_t letters = form.setLetters.size();
  // Five letters over 12 tickets leave a remainder of 2 and are refused; so are more letters than
  // letter columns.
  if (letters > 0 && (form.tickets.size() % letters != 0 || std::size_t(form.letterCols) < letters))
    descriptionFault(form.id, QStringLiteral("%1 set letters do not share %2 tickets out into %3 letter columns")
                                  .arg(letters)
                                  .arg(form.tickets.size())
                                  .arg(form.letterCols));
}

}  // namespace

ToolEntry ticketChartTool(const TicketChartForm &form) {
  checkTickets(form);
  const int lastTicketCol = kFirstTicketCol + int(form.tickets.size()) - 1;
  const int gatherCol = lastTicketCol + 1;
  // The key nearly hidden.
  std::vector<ColumnWidths> widths = {{0, 0, 1218},
                                      {1, 3, 300},
                                      {kKeyCol, kKeyCol, 30},
                                      {kFirstTicketCol, lastTicketCol, form.ticketColWidth},
                                      {gatherCol, gatherCol, form.gatherColWidth}};
  if (form.letterCols > 0)
    widths.push_back({gatherCol + 1, gatherCol + form.letterCols, 300});
  // Columns run from 0 to gatherCol + letterCols: the ticket columns, then the gather column, then
  // the letter columns.
  ToolDesign d = standardWindow({.id = form.id,
                                 .cols = gatherCol + 1 + form.letterCols,
                                 .widths = std::move(widths),
                                 .fontPoints = form.fontPoints});
  // The form is captured by value, so each load reads the description as it was when the tool was
  // made.
  return ToolEntry{std::move(d), [form](ToolWindowState &state, const DrawHistory &history) {
                     loadTicketChart(state, history, form);
                   }};
}

}  // namespace corvessa::charts
