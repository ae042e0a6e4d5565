/*
 * Asks for the price table by cached version and passes the answer to the shared reply dispatcher,
 * with no state of its own.
 */
#include "game/server/pack/ConsumerCreditPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string ConsumerCreditPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void ConsumerCreditPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::CONSUMER_CREDIT, GET_DATA, version);
}

void ConsumerCreditPack::recvData(int type, rt::ByteArray& payload) {
    // The list names the types decoded in table form; without GET_DATA in it, type 1 would be
    // treated as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_DATA})) {
        rt::log("pack",
                "ConsumerCreditPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
