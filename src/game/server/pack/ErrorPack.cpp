#include "game/server/pack/ErrorPack.h"

#include <string>

#include "engine/event/EventManager.h"

void ErrorPack::recvData(int type, rt::ByteArray&) {
    EventManager::dispatchEvent(std::string(RECV_EVENT) + std::to_string(type), true);
}
