/*
 * Sends a resource request as a JSON array and hands replies to PackUtil::dispatchReply, with no
 * table types listed.
 */
#include "game/server/pack/ResourcePack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

void ResourcePack::getSource(std::string_view url, std::string_view str) {
    rt::Value data = rt::Value::array({rt::Value(url)});
    // An empty str shortens the array instead of adding an empty element, so the array's length
    // tells both forms apart.
    if (!str.empty()) data.push(rt::Value(str));
    ServerManager::send(PackConfig::SOURCE, GET_SOURCE, PackUtil::dataToJsonByte(data));
}

void ResourcePack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "ResourcePack dropped type " + std::to_string(type) + ": payload is not JSON");
    }
}
