/*
 * Turns the type of an error notice into an event and leaves the body unread.
 */
#include "game/server/pack/ErrorPack.h"

#include <string>

#include "engine/event/EventManager.h"

std::string ErrorPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void ErrorPack::recvData(int type, rt::ByteArray&) {
    EventManager::dispatchEvent(eventOf(type), true);
}
