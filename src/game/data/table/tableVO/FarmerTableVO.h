#pragma once

#include <string>

// One farmer quality and level: the experience to reach it, the ingots to
// be promoted to it (read from level 1 of a quality), the most hire time he
// may hold, his output factor and the silver of the three hire options.
class FarmerTableVO {
public:
    static constexpr int ROW_SIZE = 11;

    int quality = 0;
    std::string name;
    int lv = 0;
    int up_time = 0;
    int up_money = 0;
    int time = 0;
    double rate = 0;
    int pay_1 = 0;
    int pay_2 = 0;
    int pay_3 = 0;
    int icon = 0;
};
