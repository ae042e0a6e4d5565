/*
 * Sends the steps of an instance run, the sweeps and the instant wins, and announces the server's
 * answers. Requests that name an instance share one helper for their body, while those that
 * continue a run or collect from it carry only their type. Such bare requests name no instance,
 * and no current instance is kept here either.
 */
#include "game/server/pack/InstancePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

// The id comes before the mode in the array: autoInstance(12, 2) sends type 7 with [12,2], and
// winInstance(12, 2) sends the same body under type 11.
void sendPair(int type, int instanceId, int mode) {
    ServerManager::send(PackConfig::INSTANCE, type,
                        PackUtil::dataToJsonByte(rt::Value::array({instanceId, mode})));
}

}  // namespace

std::string InstancePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void InstancePack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::INSTANCE, GET_INSTANCE_TABLE, version);
}

void InstancePack::inInstance(int instanceId, int mode) {
    sendPair(IN_INSTANCE, instanceId, mode);
}

void InstancePack::nextFight() {
    ServerManager::send(PackConfig::INSTANCE, NEXT_FIGHT);
}

void InstancePack::prizeDice() {
    ServerManager::send(PackConfig::INSTANCE, PRIZE_DICE);
}

void InstancePack::getPrize() {
    ServerManager::send(PackConfig::INSTANCE, GET_PRIZE);
}

void InstancePack::autoInstance(int instanceId, int mode) {
    sendPair(AUTO_INSTANCE, instanceId, mode);
}

void InstancePack::getDrop() {
    ServerManager::send(PackConfig::INSTANCE, GET_DROP);
}

// The body is the bare number, not an array of one.
void InstancePack::buySweepPoint(int point) {
    ServerManager::send(PackConfig::INSTANCE, BUY_SWEEP_POINT, PackUtil::dataToJsonByte(rt::Value(point)));
}

void InstancePack::winInstance(int instanceId, int mode) {
    sendPair(WIN_INSTANCE, instanceId, mode);
}

void InstancePack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_INSTANCE_TABLE})) {
        rt::log("pack", "InstancePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
