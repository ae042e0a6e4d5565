#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1099: traits in the harvest houses. The login bag state (1) comes at
// login and again after an accepted quick sell or quick pick; the requests
// harvest, pick, sell, open houses; three types fetch the trait tables.
//
// Every frame is announced as RECV_EVENT followed by its type: the table types
// with the table reply record, every other type with its parsed JSON. A payload
// that does not decode is dropped and logged.
class TraitPack {
public:
    static constexpr EventName RECV_EVENT = "pack_trait_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int LOGIN_BAG_TRAIT = 1;
    static constexpr int CLICK_TYPE_TRAIT = 2;
    static constexpr int PICK_TRAIT = 3;
    static constexpr int SALE_TRAIT = 4;
    static constexpr int SELL_TRAIT = 5;
    static constexpr int ALL_PICK_TRAIT = 6;
    static constexpr int OPEN_HOUSE_NUMBER = 7;
    static constexpr int RECV_TRAIT_TABLE = 100;
    static constexpr int RECV_TRAIT_TYPE_TABLE = 101;
    static constexpr int RECV_TRAIT_GROOVE_TABLE = 102;

    static void clickTypeTrait(int type);
    static void pickTrait(int id);
    // flag 2 sells from the bag, 1 from the harvest list.
    static void saleTrait(int id, int flag);
    static void sellTrait();
    static void allPickTrait();
    static void openHouseArr(int type);
    // The table fetches send the cached version raw, or no payload for null.
    static void getTraitTable(const rt::ByteArray* version);
    static void getTraitTypeTable(const rt::ByteArray* version);
    static void getTraitGrooveTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};
