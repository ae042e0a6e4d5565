#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/VipTableVO.h"
#include "runtime/value/Value.h"

// "vip_table" by VIP level, 0 to 9. The allowance rule every feature reads:
// at level 0 a field is row 0's value alone; above 0 it is row L's plus row
// 0's. A level without a row adds nothing.
class VipTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "vip_table";
    static constexpr int COLUMNS = 36;

    static inline std::map<int, std::shared_ptr<VipTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);

    // The row of lv, or null.
    static const VipTableVO* row(int lv);
    // A field's allowance at VIP level lv by the rule above.
    template <typename T>
    static T allowance(T VipTableVO::*field, int lv) {
        const VipTableVO* base = row(0);
        T sum = base ? base->*field : T{};
        if (lv > 0) {
            if (const VipTableVO* own = row(lv)) sum += own->*field;
        }
        return sum;
    }
    // The gilding bonus in whole percent: each row's ratio is cut to a whole
    // percentage before the two are added.
    static int qualityUpPercent(int lv);

    // The lowest level above 0 that opens the sixth inn seat; 0 for none.
    static int getOpenSeatVipLv();
    // The same for the sixth stove.
    static int getOpenPanIconVipLv();
    // The lowest level, row 0 included, with the supreme wash; 0 for none.
    static int getOpenEspecialLevel();
};
