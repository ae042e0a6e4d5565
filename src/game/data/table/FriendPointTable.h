#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/FriendPointTableVO.h"
#include "runtime/value/Value.h"

// The intimacy levels "friend_point_table", rows [lv, point]. Screens show an
// entry's progress as its intimacy over the point of the next level.
class FriendPointTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "friend_point_table";

    static inline std::map<int, std::shared_ptr<FriendPointTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // The row of lv + 1, or at the last level that level's own row; null when
    // the table has neither.
    static std::shared_ptr<FriendPointTableVO> getNextLvTableVO(int lv);
};
