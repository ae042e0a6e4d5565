#pragma once

#include <string>
#include <vector>

// One lottery: 1 the day's, 2 the week's. drop's second value is the prize
// item; each getTicket entry ("n,points") gives the activity points a day
// needs, Monday first.
class TicketVO {
public:
    int type = 0;
    std::vector<std::string> drop;
    std::vector<std::string> getTicket;

    // The prize item id; 0 when drop has no second value.
    int prizeItemId() const;
    // The points day (0 Monday) needs; 0 for an entry that is missing.
    int needPoints(size_t day) const;
};
