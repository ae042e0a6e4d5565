/*
 * Packs requests on worn traits into JSON arrays and sends them through the private send, while
 * recvData announces replies and pushes alike. Arguments are not checked here, and their position
 * in the array is all that identifies them, so reordering one changes the request's meaning.
 */
#include "game/server/pack/TraitEquipPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string TraitEquipPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void TraitEquipPack::unlockEquipGroove(int grooveId) {
    send(UNLOCK_EQUIP_GROOVE_TRAIT, rt::Value::array({grooveId}));
}

void TraitEquipPack::fixTrait(int grooveId, int traitId) {
    send(FIX_TRAIT, rt::Value::array({grooveId, traitId}));
}

void TraitEquipPack::unFixTrait(int grooveId, int traitId) {
    send(UNFIX_TRAIT, rt::Value::array({grooveId, traitId}));
}

void TraitEquipPack::moveTrait(int grooveId, int traitId, int toIndex) {
    send(EQUIP_MOVE_TRAIT, rt::Value::array({grooveId, traitId, toIndex}));
}

void TraitEquipPack::eatTrait(int grooveId, int traitId) {
    send(EQUIP_EAT_TRAIT, rt::Value::array({grooveId, traitId}));
}

void TraitEquipPack::quickEatTrait(int grooveId, int traitId, int greed, int blue, int purple) {
    send(EQUIP_QUICK_EAT_TRAIT, rt::Value::array({grooveId, traitId, greed, blue, purple}));
}

// The victims stay one nested element: groove set 5, trait 7 and [3,4] become [5,7,[3,4]].
void TraitEquipPack::selectEatTrait(int grooveId, int traitId, const rt::Value& victimList) {
    send(EQUIP_SELECT_EAT_TRAIT, rt::Value::array({grooveId, traitId, victimList}));
}

// Has the same array shape as moveBagToEquipTrait, so the message type alone gives the direction:
// (5, 1, 2) sends [5,1,2] in both, under 11 here and 12 there.
void TraitEquipPack::moveEquipToBagTrait(int id, int titleId, int toTitleId) {
    send(MOVE_EQUIP_TO_BAG_TRAIT, rt::Value::array({id, titleId, toTitleId}));
}

void TraitEquipPack::moveBagToEquipTrait(int id, int titleId, int fromTitleId) {
    send(MOVE_BAG_TO_EQUIP_TRAIT, rt::Value::array({id, titleId, fromTitleId}));
}

// The table list is empty, so each type is parsed as JSON.
void TraitEquipPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {})) {
        rt::log("pack", "TraitEquipPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

void TraitEquipPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::MATE_TRAIT_EQUIP, type, PackUtil::dataToJsonByte(data));
}
