#pragma once

#include <string>
#include <vector>

// One kind of the businessman's goods: what it is (5 partner equipment, else
// an item), the shop tab that lists it (sheet 0 to 4) and the type a purchase
// sends back. The other columns are the server's and kept as received.
class SellerTableVO {
public:
    static constexpr int ROW_SIZE = 13;

    int id = 0;
    int itemId = 0;
    int goodsType = 0;
    int type = 0;
    int mountRate = 0;
    int num = 0;
    std::vector<std::string> numRate;
    int discount = 0;
    int discountName = 0;
    int lv = 0;
    int classType = 0;
    int sheet = 0;
    int pay = 0;
};
