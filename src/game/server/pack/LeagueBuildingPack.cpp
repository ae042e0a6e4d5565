/*
 * Sends the requests for guild buildings, guardian animals and workshop plots under one message
 * id, and announces the replies. Actions carry a JSON number or pair, while the three table
 * fetches carry raw version bytes. Changes are not applied here; listeners learn of them from the
 * events.
 */
#include "game/server/pack/LeagueBuildingPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string LeagueBuildingPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LeagueBuildingPack::getBuildingTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LEAGUE_BUILDING, BUILDING_TABLE, version);
}

void LeagueBuildingPack::getAnimalTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LEAGUE_BUILDING, ANIMAL_TABLE, version);
}

void LeagueBuildingPack::getLeagueMinealTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LEAGUE_BUILDING, WORKSHOP_TABLE, version);
}

void LeagueBuildingPack::seedGiveUpMine(int index) {
    ServerManager::send(PackConfig::LEAGUE_BUILDING, GIVE_UP_MINE,
                        PackUtil::dataToJsonByte(rt::Value(index)));
}

// The parameter is the body, not the message type: a call with 4 sends message type 3 with the
// body 4.
void LeagueBuildingPack::sendLeagueBuildingUp(int type) {
    ServerManager::send(PackConfig::LEAGUE_BUILDING, LEAGUE_BUILDING_LEVEL_UP,
                        PackUtil::dataToJsonByte(rt::Value(type)));
}

// As with the building upgrade, the argument travels as the body under a fixed message type.
void LeagueBuildingPack::sendTameAnimal(int type) {
    ServerManager::send(PackConfig::LEAGUE_BUILDING, TAME_ANIMAL, PackUtil::dataToJsonByte(rt::Value(type)));
}

void LeagueBuildingPack::sendFeedAnimal(int guardId, int itemId) {
    ServerManager::send(PackConfig::LEAGUE_BUILDING, FEED_ANIMAL,
                        PackUtil::dataToJsonByte(rt::Value::array({guardId, itemId})));
}

// The body has the same shape as for feeding, guard id first, so only the message type tells the
// two actions apart.
void LeagueBuildingPack::sendTreatAnimal(int guardId, int itemId) {
    ServerManager::send(PackConfig::LEAGUE_BUILDING, TREAT_ANIMAL,
                        PackUtil::dataToJsonByte(rt::Value::array({guardId, itemId})));
}

// The list has to match the three table fetches above.
void LeagueBuildingPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {BUILDING_TABLE, ANIMAL_TABLE, WORKSHOP_TABLE})) {
        rt::log("pack",
                "LeagueBuildingPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
