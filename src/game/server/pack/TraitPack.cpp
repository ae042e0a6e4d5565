/*
 * Sends harvest house requests as JSON arrays through the private send, and fetches tables by
 * giving the version straight to ServerManager. Both kinds of reply meet in recvData, which tells
 * them apart by type.
 */
#include "game/server/pack/TraitPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string TraitPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void TraitPack::clickTypeTrait(int type) {
    send(CLICK_TYPE_TRAIT, rt::Value::array({type}));
}

void TraitPack::pickTrait(int id) {
    send(PICK_TRAIT, rt::Value::array({id}));
}

// The flag is sent unchecked as the second element: saleTrait(8, 2) sends [8,2] under SALE_TRAIT,
// a different message type from sellTrait's SELL_TRAIT.
void TraitPack::saleTrait(int id, int flag) {
    send(SALE_TRAIT, rt::Value::array({id, flag}));
}

// Carries no ids, only an empty array.
void TraitPack::sellTrait() {
    send(SELL_TRAIT, rt::Value::array({}));
}

void TraitPack::allPickTrait() {
    send(ALL_PICK_TRAIT, rt::Value::array({}));
}

void TraitPack::openHouseArr(int type) {
    send(OPEN_HOUSE_NUMBER, rt::Value::array({type}));
}

void TraitPack::getTraitTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MATE_TRAIT, RECV_TRAIT_TABLE, version);
}

void TraitPack::getTraitTypeTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MATE_TRAIT, RECV_TRAIT_TYPE_TABLE, version);
}

void TraitPack::getTraitGrooveTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MATE_TRAIT, RECV_TRAIT_GROOVE_TABLE, version);
}

// The three types listed must match those the table fetches send, or a table reply would be parsed
// as JSON.
void TraitPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload,
                                 {RECV_TRAIT_TABLE, RECV_TRAIT_TYPE_TABLE, RECV_TRAIT_GROOVE_TABLE})) {
        rt::log("pack", "TraitPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

void TraitPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::MATE_TRAIT, type, PackUtil::dataToJsonByte(data));
}
