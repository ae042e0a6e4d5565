/*
 * Sends requests about single layer records as bare JSON numbers through the private send, and
 * fetches the layer table with raw version bytes. Replies of both kinds return through recvData,
 * which turns them into events.
 */
#include "game/server/pack/LayerPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string LayerPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LayerPack::lookMateLayer(int id) {
    send(LOOK_MATE_LAYER, id);
}

void LayerPack::upgradeMateLayer(int id) {
    send(UPGRADE_MATE_LAYER, id);
}

void LayerPack::getMateLayerTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MATE_LAYER, MATE_LAYER_TABLE, version);
}

// A table type left out of this list would be treated as JSON, so a new table must be added here
// too.
void LayerPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {MATE_WILL_TABLE, MATE_LAYER_TABLE})) {
        rt::log("pack", "LayerPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

void LayerPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::MATE_LAYER, type, PackUtil::dataToJsonByte(data));
}
