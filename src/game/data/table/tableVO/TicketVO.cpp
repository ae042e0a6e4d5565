/*
 * Parses the lottery's text values each time they are asked for; an entry "1,30" makes needPoints
 * return 30.
 */
#include "game/data/table/tableVO/TicketVO.h"

#include "game/data/table/TableRows.h"

int TicketVO::prizeItemId() const {
    return drop.size() > 1 ? TableRows::intList(rt::Value(drop[1])).front() : 0;
}

int TicketVO::needPoints(size_t day) const {
    if (day >= getTicket.size()) return 0;
    const std::vector<int> pair = TableRows::intList(rt::Value(getTicket[day]));
    return pair.size() > 1 ? pair[1] : 0;
}
