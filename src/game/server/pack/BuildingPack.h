#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1004: the building table "building_table" (type 1) and the building
// level table "building_up_table" (type 10), both versioned static-table
// fetches answered in the table reply form, and the level-up of a home
// building (type 3). Replies are announced as "pack_building_recv" + type.
class BuildingPack {
public:
    static constexpr EventName RECV_EVENT = "pack_building_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int GET_TABLE_TYPE = 1;
    static constexpr int LV_UP = 3;
    static constexpr int GET_ATTR_TABLE_TYPE = 10;

    static void getTable(const rt::ByteArray* version);
    static void getAttrTable(const rt::ByteArray* version);
    // type: the building type, sent bare.
    static void upLv(int type);

    static void recvData(int type, rt::ByteArray& payload);
};
