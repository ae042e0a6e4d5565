#include "game/server/pack/WildPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

void WildPack::openMateEquBox(int x, int y) {
    ServerManager::send(PackConfig::WILD, OPEN_MATE_EQU_BOX,
                        PackUtil::dataToJsonByte(rt::Value::array({x, y})));
}

void WildPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "WildPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
