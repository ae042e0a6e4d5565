#pragma once

#include <string>

// One inn dish: what it earns before the guest's rate and how long it cooks.
class HotelFoodTableVO {
public:
    static constexpr int ROW_SIZE = 7;

    int id = 0;
    std::string name;
    int icon = 0;
    int quality = 0;
    int pay = 0;
    // Cooking seconds.
    int time = 0;
    std::string txt;
};
