/*
 * Carries the partner requests out and the partner frames in. Orders are encoded by the private
 * send, while the table fetches hand the version pointer straight to ServerManager. Nothing is
 * kept between calls and no request returns a result, so a caller learns the outcome by listening
 * for the event that eventOf names.
 */
#include "game/server/pack/PartnerPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string PartnerPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void PartnerPack::getMateBringupTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::PARTNER, MATE_BRINGUP_TABLE, version);
}

void PartnerPack::getMateRelationTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::PARTNER, MATE_RELATION_TABLE, version);
}

void PartnerPack::getMateTypeTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::PARTNER, MATE_TYPE_TABLE, version);
}

void PartnerPack::will(int mateId) {
    send(WILL, mateId);
}

// data goes out as given, so its shape is the caller's to keep: [[8, 9], 5] for victims 8 and 9
// and host 5.
void PartnerPack::passOn(const rt::Value& data) {
    send(PASS_ON, data);
}

void PartnerPack::washSkill(int serverId) {
    send(WASH_SKILL, serverId);
}

void PartnerPack::saveSkill(int serverId) {
    send(SAVE_SKILL, serverId);
}

void PartnerPack::skillUp(int serverId) {
    send(SKILL_UP, serverId);
}

void PartnerPack::styleUp(int serverId, int styleId) {
    // The shift from 0-based seat to 1-based message happens here, so callers must not add it
    // themselves: seat 0 sends [serverId, 1], seat 2 sends [serverId, 3].
    send(STYLE_UP, rt::Value::array({serverId, styleId + 1}));
}

// Unlike styleId in styleUp, index is sent as passed, with no shift.
void PartnerPack::aid(int serverId, int byServerId, int index) {
    send(AID, rt::Value::array({serverId, byServerId, index}));
}

void PartnerPack::cancelAid(int serverId) {
    send(CANCEL_AID, serverId);
}

void PartnerPack::readyBattle(int serverId) {
    send(READY_BATTLE, serverId);
}

void PartnerPack::cancelReady(int serverId) {
    send(CANCEL_READY, serverId);
}

void PartnerPack::train(int serverId) {
    send(TRAIN, serverId);
}

void PartnerPack::specialTrain(int serverId) {
    send(SPECIAL_TRAIN, serverId);
}

// Type 15, where specialTrain sends type 14. The names are easy to mix up and both take one server
// id, so the compiler would not catch a swap.
void PartnerPack::especialTrain(int serverId) {
    send(ESPECIAL_TRAIN, serverId);
}

void PartnerPack::saveTrain(int serverId) {
    send(SAVE_TRAIN, serverId);
}

void PartnerPack::chooseMyPartner(int idx) {
    send(CHOOSE_PARTNER, idx);
}

void PartnerPack::recvData(int type, rt::ByteArray& payload) {
    // Types 100 to 102 are decoded in the table form; any other type is parsed as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload,
                                 {MATE_BRINGUP_TABLE, MATE_RELATION_TABLE, MATE_TYPE_TABLE})) {
        rt::log("pack", "PartnerPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

void PartnerPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::PARTNER, type, PackUtil::dataToJsonByte(data));
}
