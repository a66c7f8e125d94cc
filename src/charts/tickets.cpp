#include "charts/tickets.h"

#include "charts/digitclasses.h"

namespace corvessa::charts {

std::string makeSortedDrawKey(Digits &digits) {
  sortDigitsAscending(digits);
  return {char('0' + digits[0]), char('0' + digits[1]), char('0' + digits[2])};
}

bool hitsTicket(const Digits &digits, std::string_view ticket, TicketMatch match) {
  if (match == TicketMatch::BoxKey)
    return digitCount(digitSetOf(digits)) == 3 && digitSetOf(digits) == digitSetOf(ticket);
  Digits sorted = digits;
  return makeSortedDrawKey(sorted) == ticket;
}

}  // namespace corvessa::charts
