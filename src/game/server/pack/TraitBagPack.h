#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1199: the trait bag: unlocking a cell and swallowing by a trait that
// lies in the bag. Every frame is announced as RECV_EVENT followed by its type
// with its parsed JSON; a payload that does not decode is dropped and logged.
class TraitBagPack {
public:
    static constexpr EventName RECV_EVENT = "pack_trait_bag_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int OPEN_BAG_CELL = 1;
    static constexpr int OPEN_EAT_FRAME = 2;
    static constexpr int ONE_KEY_EAT = 3;
    static constexpr int SELECT_EAT = 4;

    static void openBagCell();
    static void openEatFrame(int traitId);
    // Each colour flag is 1 or 0.
    static void oneKeyEat(int traitId, int green, int blue, int purple);
    static void selectEat(int traitId, const rt::Value& selectList);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};
