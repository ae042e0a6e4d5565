#include "game/server/pack/ItemPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

void ItemPack::getGemLvUpTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ITEM, GET_GEM_LV_UP_TABLE, version);
}

void ItemPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_GEM_LV_UP_TABLE})) {
        rt::log("pack", "ItemPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
