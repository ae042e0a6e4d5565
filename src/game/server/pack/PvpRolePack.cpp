#include "game/server/pack/PvpRolePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/value/Value.h"

void PvpRolePack::updateFlag(int flag) {
    ServerManager::send(PackConfig::PVP_ROLE, FLAG, PackUtil::dataToJsonByte(rt::Value::array({flag})));
}
