#pragma once

#include <string_view>
#include <vector>

// The travelling businessman's model. So far only his window, which the game
// clock turns into daily arrival and departure timers, and the event that
// says the window is known; his goods and messages come with the home
// economy.
// stand-in: subsystem 15 (home economy)
class SellerData {
public:
    static constexpr std::string_view SHOW_BUSINESS = "seller_data_show_business";

    // [arrival, departure] in seconds on the server clock; empty until the
    // first window of the login is in.
    static inline std::vector<double> sellerTime;
};
