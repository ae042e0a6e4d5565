#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1200: the partners' trait grooves: unlocking, wearing, moving,
// exchanging with the bag and swallowing by a worn trait; the server pushes
// every groove set at login (9) and single sets as they change (10). Every
// frame is announced as RECV_EVENT followed by its type with its parsed JSON;
// a payload that does not decode is dropped and logged.
class TraitEquipPack {
public:
    static constexpr EventName RECV_EVENT = "pack_trait_equip_recv";
    // The event of one type: RECV_EVENT followed by the type in decimal.
    static std::string eventOf(int type);

    static constexpr int UNLOCK_EQUIP_GROOVE_TRAIT = 1;
    static constexpr int FIX_TRAIT = 2;
    static constexpr int UNFIX_TRAIT = 3;
    static constexpr int EQUIP_MOVE_TRAIT = 4;
    static constexpr int EQUIP_EAT_TRAIT = 5;
    static constexpr int EQUIP_QUICK_EAT_TRAIT = 6;
    static constexpr int EQUIP_SELECT_EAT_TRAIT = 7;
    static constexpr int UPDATE_BAG_TRAIT = 8;
    static constexpr int LOGIN_EQUIP_TRAIT = 9;
    static constexpr int UPDATE_EQUIP_TRAIT = 10;
    static constexpr int MOVE_EQUIP_TO_BAG_TRAIT = 11;
    static constexpr int MOVE_BAG_TO_EQUIP_TRAIT = 12;

    // grooveId is the groove set's id throughout.
    static void unlockEquipGroove(int grooveId);
    static void fixTrait(int grooveId, int traitId);
    static void unFixTrait(int grooveId, int traitId);
    // toIndex counts the grooves from 0.
    static void moveTrait(int grooveId, int traitId, int toIndex);
    static void eatTrait(int grooveId, int traitId);
    static void quickEatTrait(int grooveId, int traitId, int greed, int blue, int purple);
    static void selectEatTrait(int grooveId, int traitId, const rt::Value& victimList);
    // Both moves carry the worn trait first, then the bag trait.
    static void moveEquipToBagTrait(int id, int titleId, int toTitleId);
    static void moveBagToEquipTrait(int id, int titleId, int fromTitleId);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};
