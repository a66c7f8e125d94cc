/*
 * Builds the keys that match draws to box tickets: a sorted three-character string, and integer
 * keys that are either the sorted digits read as a three-digit number or the bit set of the
 * distinct digits.
 */
#include "charts/tickets.h"

#include "charts/digitclasses.h"

namespace corvessa::charts {

std::string makeSortedDrawKey(Digits &digits) {
  sortDigitsAscending(digits);
  return {char('0' + digits[0]), char('0' + digits[1]), char('0' + digits[2])};
}

int ticketKey(const Digits &digits, TicketMatch match) {
  if (match == TicketMatch::BoxKey) {
    const DigitSet set = digitSetOf(digits);
    // A draw with fewer than three distinct digits gets -1, which hitsTicket never matches.
    return digitCount(set) == 3 ? int(set) : -1;
  }
  Digits sorted = digits;
  sortDigitsAscending(sorted);
  return sorted[0] * 100 + sorted[1] * 10 + sorted[2];
}

int ticketKey(std::string_view ticket, TicketMatch match) {
  if (match == TicketMatch::BoxKey)
    return int(digitSetOf(ticket));
  // A ticket that is not three characters long gets -2, which differs from a draw's -1, so the two
  // never compare equal.
  return ticket.size() == 3 ? (ticket[0] - '0') * 100 + (ticket[1] - '0') * 10 + (ticket[2] - '0') : -2;
}

}  // namespace corvessa::charts
