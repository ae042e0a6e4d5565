#pragma once

#include <array>
#include <string_view>

#include "game/data/table/ITableRow.h"

// One gem kind and how it is made, a row of "gem_lv_up_table": the gem it
// consumes (item main type, minor type and level), how many, its level, and
// the silver of fusing it and of changing into it, and the ingots of taking
// it out of a socket (0: free).
class GemLvUpTableVO : public ITableRow {
public:
    int itemId = 0;
    // Item main type, minor type and level of the gem consumed.
    std::array<int, 3> needGemTableId{};
    int needGemNum = 0;
    int gemLv = 0;
    int needLvUpMoney = 0;
    int needChangeMoney = 0;
    int needUnMoney = 0;
    int needGemIcon = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "itemId") return itemId;
        if (f == "needGemNum") return needGemNum;
        if (f == "gemLv") return gemLv;
        if (f == "needLvUpMoney") return needLvUpMoney;
        if (f == "needChangeMoney") return needChangeMoney;
        if (f == "needUnMoney") return needUnMoney;
        if (f == "needGemIcon") return needGemIcon;
        return {};
    }
};
