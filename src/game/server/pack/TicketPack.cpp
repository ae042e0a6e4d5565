/*
 * Sends lottery requests, some with no payload and some with a one-element array, and announces
 * replies as events through PackUtil::dispatchReply.
 */
#include "game/server/pack/TicketPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string TicketPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void TicketPack::isShow() {
    ServerManager::send(PackConfig::TICKET, IS_SHOW);
}

// GET_DATA is a table type despite its low number, so recvData must list it.
void TicketPack::getTicketTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::TICKET, GET_DATA, version);
}

// The id is wrapped in an array: getTicket(2) sends [2], not 2.
void TicketPack::getTicket(int iType) {
    ServerManager::send(PackConfig::TICKET, GET_TICKET, PackUtil::dataToJsonByte(rt::Value::array({iType})));
}

void TicketPack::openTicket(int iType) {
    ServerManager::send(PackConfig::TICKET, OPEN_TICKET, PackUtil::dataToJsonByte(rt::Value::array({iType})));
}

void TicketPack::open() {
    ServerManager::send(PackConfig::TICKET, OPEN);
}

void TicketPack::updateData() {
    ServerManager::send(PackConfig::TICKET, UPDATE_DATA);
}

// Types other than GET_DATA are parsed as JSON.
void TicketPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_DATA})) {
        rt::log("pack", "TicketPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
