#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/vo/PrizeVO.h"
#include "runtime/value/Value.h"

// The drop table "drop_table": the prizes of each drop id, in the order of
// the row. Rows are [dropId, [[moduleId, id, num, rate, gangId], ...]]; the
// fetch fills the table, and later pushes of rows (type 2 of message 1016)
// add to it, a row replacing the row of the same drop id.
class DropTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "drop_table";

    using Prizes = std::vector<std::shared_ptr<PrizeVO>>;

    static inline std::unordered_map<int, Prizes> data;

    static void init();
    // Adds rows to data; malformed rows are left out and logged.
    static void addRows(const rt::Value& rows);
    // The prizes of a row for every sect and for the player's, by id.
    static Prizes getDropPrize(const Prizes& row);
    // Ascending id; prizes of one id keep the row's order.
    static void sortOn(Prizes& prizes);

private:
    static void onTable(const rt::Value& table);
    static void onOtherTable(const rt::Value& rows);
};
