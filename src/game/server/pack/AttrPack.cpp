/*
 * Sends the attribute, vitality, prize and lookup requests and sorts the replies by type. Table
 * replies go straight to PackUtil::dispatchReply; the others are decoded as JSON here, must be
 * arrays, and then go out whole or through dispatchRole and dispatchOnline. Those two build the
 * event name from the uid or name inside the reply, so a listener has to be registered under the
 * same key.
 */
#include "game/server/pack/AttrPack.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

namespace {

// Returns void so that the void handlers can log and leave in one statement, return dropped(...).
void dropped(int type, std::string_view why) {
    rt::log("pack", "AttrPack dropped type " + std::to_string(type) + ": " + std::string(why));
}

// The key's text must equal the suffix the listener used: a reply for uid 42 has to end in 42, as
// roleFromUidEvent(42) does, or nobody hears it.
std::string keyed(std::string_view event, const rt::Value& key) {
    std::string type(event);
    type += key.toString();
    return type;
}

}  // namespace

std::string AttrPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

std::string AttrPack::roleFromUidEvent(int uid) {
    return std::string(SELECT_BASE_ROLE_RROM_UID_EVENT) + std::to_string(uid);
}

std::string AttrPack::roleFromNameEvent(std::string_view name) {
    // The name is appended as given, so it must match the name in the reply byte for byte, case
    // and spaces included.
    return std::string(SELECT_BASE_ROLE_RROM_NAME_EVENT).append(name);
}

std::string AttrPack::onlineFromUidEvent(int uid) {
    return std::string(IS_ONLINE_FROM_UID_EVENT) + std::to_string(uid);
}

void AttrPack::getVitBy12() {
    ServerManager::send(PackConfig::ATTR, GET_VIT_12);
}

void AttrPack::getVitBy18() {
    ServerManager::send(PackConfig::ATTR, GET_VIT_18);
}

void AttrPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ATTR, GET_TABLE, version);
}

void AttrPack::getBuyVitTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ATTR, GET_BUY_VIT_TABLE, version);
}

void AttrPack::getLvPrizeTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ATTR, GET_LV_PRIZE_TABLE, version);
}

void AttrPack::selectBaseRoleFromUid(int uid) {
    // The uid is sent bare, 42 and not [42].
    send(GET_BASE_ROLE_FROM_UID, uid);
}

void AttrPack::selectBaseRoleFromName(std::string_view name) {
    send(GET_BASE_ROLE_FROM_NAME, rt::Value(name));
}

void AttrPack::isOnlineFromUid(int uid) {
    send(IS_ONLINE_FROM_UID, uid);
}

void AttrPack::isOnlineFromName(std::string_view name) {
    send(IS_ONLINE_FROM_NAME, rt::Value(name));
}

void AttrPack::buyVit() {
    ServerManager::send(PackConfig::ATTR, BUY_VIT);
}

void AttrPack::getLvPrize(int lv) {
    send(LV_PRIZE_UPDATE, lv);
}

void AttrPack::getChoosePrize(int id) {
    send(GET_CHOOSE_PRIZE, id);
}

void AttrPack::recvData(int type, rt::ByteArray& payload) {
    // The first switch settles how a payload is read, before anything touches it: tables are
    // finished here, known JSON types go on below, the rest leave. A new JSON type must be added
    // here as well as below, or it is dropped.
    switch (type) {
        case GET_TABLE:
        case GET_BUY_VIT_TABLE:
        case GET_LV_PRIZE_TABLE:
            // The list holds just the current type, which is enough because this branch is reached
            // by table types alone.
            if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {type}))
                dropped(type, "not a table reply");
            return;
        case UPDATE_ALL:
        case GET_BASE_ROLE_FROM_UID:
        case GET_BASE_ROLE_FROM_NAME:
        case IS_ONLINE_FROM_UID:
        case IS_ONLINE_FROM_NAME:
        case BUY_VIT:
        case LV_PRIZE_UPDATE:
        case GET_CHOOSE_PRIZE:
            break;
        default:
            // Types 12 and 18 end here too, without a log line.
            return;
    }
    rt::Result<rt::Value> decoded = PackUtil::byteToJson(payload);
    if (!decoded) return dropped(type, "payload is not JSON");
    const rt::Value& reply = decoded.value();
    // Every reply of these types is a positional array; the record's own
    // fields are checked by the player model that applies it.
    if (!reply.isArray()) return dropped(type, "payload is not an array");

    switch (type) {
        case UPDATE_ALL:
            // The one event here without the type appended, so a listener on eventOf(UPDATE_ALL)
            // would not hear it.
            EventManager::dispatchEvent(RECV_EVENT, reply);
            return;
        case GET_BASE_ROLE_FROM_UID:
        case GET_BASE_ROLE_FROM_NAME:
            dispatchRole(type, reply);
            return;
        case IS_ONLINE_FROM_UID:
            dispatchOnline(type, IS_ONLINE_FROM_UID_EVENT, reply);
            return;
        case IS_ONLINE_FROM_NAME:
            dispatchOnline(type, IS_ONLINE_FROM_NAME_EVENT, reply);
            return;
        default:
            // Left for here are 1004, 1006 and 1007; a purchase reply goes out as
            // "pack_attr_recv1004".
            EventManager::dispatchEvent(eventOf(type), reply);
            return;
    }
}

// A summary answers both waits, uid first; a one-element reply is the name
// or uid asked for, found nowhere, and only the name-keyed wait hears it.
void AttrPack::dispatchRole(int type, const rt::Value& reply) {
    // Tested before the minimum length, so that a lookup without a result is answered with null
    // and not treated as a short summary.
    if (reply.size() == 1) {
        EventManager::dispatchEvent(keyed(SELECT_BASE_ROLE_RROM_NAME_EVENT, reply[0]), rt::Value::null());
        return;
    }
    if (reply.size() < BaseRoleVO::SERVER_MIN_SIZE) return dropped(type, "the role summary is short");
    // Both keys are checked before either event is raised, so a bad name does not leave the uid
    // wait answered and the name wait open.
    if (!reply[0].isNumber()) return dropped(type, "the summary's uid is not a number");
    if (!reply[1].isString()) return dropped(type, "the summary's name is not text");
    EventManager::dispatchEvent(keyed(SELECT_BASE_ROLE_RROM_UID_EVENT, reply[0]), reply);
    EventManager::dispatchEvent(keyed(SELECT_BASE_ROLE_RROM_NAME_EVENT, reply[1]), reply);
}

void AttrPack::dispatchOnline(int type, std::string_view event, const rt::Value& reply) {
    if (reply.size() < 2) return dropped(type, "the online answer is short");
    // A reply of [42,1] raises the event ending in 42 with 1 as its argument; elements after the
    // second are ignored.
    EventManager::dispatchEvent(keyed(event, reply[0]), reply[1]);
}

void AttrPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::ATTR, type, PackUtil::dataToJsonByte(data));
}
