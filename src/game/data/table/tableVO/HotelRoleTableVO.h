#pragma once

#include <string>

// One inn guest: portrait and figure, the rate on a dish's pay (in
// ten-thousandths) and the lines the guest says.
class HotelRoleTableVO {
public:
    static constexpr int ROW_SIZE = 10;

    int id = 0;
    std::string name;
    int icon = 0;
    int styleId = 0;
    std::string personality;
    int payRate = 0;
    std::string txtPer;
    std::string txtOrder;
    std::string txtWait;
    std::string txtChange;
};
