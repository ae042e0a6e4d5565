#pragma once

#include <map>
#include <set>

// One activity window of the calendar: the date that ends it, the dates
// that count toward it and the item it gives.
class LoginActivityTableVO {
public:
    int year = 0, month = 0, day = 0;
    // year -> month -> days.
    std::map<int, std::map<int, std::set<int>>> needDay;
    int itemId = 0;
};
