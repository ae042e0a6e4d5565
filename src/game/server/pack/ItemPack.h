#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1007, the items. Pushes bring the login's item list (1), the
// learned gem recipes (2), one item record (5) and one newly learned recipe
// (8); requests use (3), sell (4), fuse (6) and change (7) gems and take a
// temporary stack (200); types 10 and 11 fetch the item and gem tables.
//
// Every frame is announced as RECV_EVENT followed by its type, with the parsed
// JSON or, for the table types, the table reply record. A payload that does
// not decode is dropped and logged; ItemData checks the fields.
class ItemPack {
public:
    static constexpr EventName RECV_EVENT = "pack_item_data_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int RECV_ALL_DATA = 1;
    static constexpr int RECV_GEM_LV_UP_DATA = 2;
    static constexpr int USE = 3;
    static constexpr int SELL = 4;
    static constexpr int UPDATE_ONE = 5;
    static constexpr int GEM_LV_UP = 6;
    static constexpr int GEM_CHANGE = 7;
    static constexpr int ADD_GEM_LV_UP = 8;
    static constexpr int GET_TABLE = 10;
    static constexpr int GET_GEM_LV_UP_TABLE = 11;
    static constexpr int GET_ITEM = 200;

    // The table fetches send the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);
    static void getGemLvUpTable(const rt::ByteArray* version);
    // [tableId, value]; value is a count, an id or [partner, count].
    static void use(int tableId, const rt::Value& value);
    static void sell(int tableId, int num, std::string_view state);
    static void gemLvUp(int itemId);
    static void gemChange(int oldId, int newId);
    static void getItem(int tableId, int num);
    static void recvData(int type, rt::ByteArray& payload);
};
