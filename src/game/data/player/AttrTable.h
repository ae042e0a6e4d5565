#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "game/data/player/AttrTableVO.h"
#include "game/server/RecvEvent.h"
#include "game/server/pack/AttrPack.h"
#include "runtime/value/Value.h"

// The level table: the experience each level needs, from which the player
// record takes its maximum experience. Fetched once per process through the
// versioned table loader (message 1005 type 100) and counted in with the
// table manager; the rows do not change afterwards.
class AttrTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "attr_table";
    static constexpr EventName RECV_EVENT = RecvEvent<AttrPack::RECV_EVENT, AttrPack::GET_TABLE>::name;

    static inline std::unordered_map<int, std::shared_ptr<AttrTableVO>> data;

    static void init();
    // The loader's callback: replaces data with the rows [level, experience]
    // of the table and reports to the table manager. Rows that are not two
    // numbers are left out; a table that is not a list leaves data empty.
    static void onTable(const rt::Value& table);
    // The experience that finishes level lv; 0 for a level without a row.
    static int expOf(int lv);
};
