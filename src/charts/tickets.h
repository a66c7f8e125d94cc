#pragma once
// Box tickets: fixed box numbers of a chart's description, each written as
// three digit characters ("037", "055") in the header of a column of its own
// from column 5 on, and the draws that hit them.
#include "charts/drawrows.h"
#include "core/resultgrid.h"

#include <string>
#include <string_view>

namespace corvessa::charts {

inline constexpr int kFirstTicketCol = 5;

// A key routine for fillDrawRowsWithBoxKey: the three digits sorted
// ascending in place, repeats kept ("055" for 5 0 5, "777", "049" for 9 0 4).
std::string makeSortedDrawKey(Digits &digits);

// How a draw hits a ticket.
enum class TicketMatch {
  SortedKey,  // the draw's sorted digits, repeats kept, equal the ticket (tickets may repeat a digit)
  BoxKey,     // the draw's digits are the ticket's three different digits in any order
};
// What a draw and a ticket are compared by: a draw hits a ticket when their
// keys are equal. A draw that can hit no ticket has the key -1.
int ticketKey(const Digits &digits, TicketMatch match);
int ticketKey(std::string_view ticket, TicketMatch match);
inline bool hitsTicket(const Digits &digits, std::string_view ticket, TicketMatch match) {
  const int key = ticketKey(digits, match);
  return key >= 0 && key == ticketKey(ticket, match);
}

}  // namespace corvessa::charts
