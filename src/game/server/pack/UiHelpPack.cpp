/*
 * Sends the help table request through ServerManager and passes incoming replies to
 * PackUtil::dispatchReply with RECV_EVENT as the event prefix.
 */
#include "game/server/pack/UiHelpPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string UiHelpPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void UiHelpPack::getUiHelpTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::UI_HELP, RECV_UIHELP_TABLE, version);
}

void UiHelpPack::recvData(int type, rt::ByteArray& payload) {
    // Type 100 is listed as the table-form reply; a false result is logged here and not reported
    // to the caller.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {RECV_UIHELP_TABLE})) {
        rt::log("pack", "UiHelpPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
