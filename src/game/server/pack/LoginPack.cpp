#include "game/server/pack/LoginPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

void LoginPack::sendBugInfo(std::string_view str) {
    ServerManager::send(PackConfig::LOGIN, SEND_BUG_INFO,
                        PackUtil::dataToJsonByte(rt::Value::array({rt::Value(str)})));
}

void LoginPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "LoginPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
