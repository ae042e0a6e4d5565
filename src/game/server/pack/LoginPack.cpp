#include "game/server/pack/LoginPack.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/login/LoginData.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void sendJson(int type, const rt::Value& payload) {
    ServerManager::send(PackConfig::LOGIN, type, PackUtil::dataToJsonByte(payload));
}

std::string updatePassEvent() {
    return LoginPack::eventOf(LoginPack::UPDATE_PASS_NEW);
}

}  // namespace

std::string LoginPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LoginPack::getServerPost() {
    ServerManager::send(PackConfig::LOGIN, GET_SERVER_DATA);
}

void LoginPack::connectListServer(std::string_view name, std::string_view pass) {
    sendJson(LOGIN_TO_SERVER, rt::Value::array({rt::Value(name), rt::Value(pass)}));
}

void LoginPack::platformLogin(std::string_view platformUid, std::string_view sessionId) {
    sendJson(LOGIN_PLATFORM_TYPE_NEW, rt::Value::array({rt::Value(platformUid), rt::Value(sessionId)}));
}

void LoginPack::getServerList() {
    ServerManager::send(PackConfig::LOGIN, GET_SERVER_LIST);
}

void LoginPack::reg(std::string_view name, std::string_view pass) {
    sendJson(REG_TYPE_NEW, rt::Value::array({rt::Value(name), rt::Value(pass)}));
}

void LoginPack::checkName(std::string_view name) {
    sendJson(CHECK_NAME_NEW, rt::Value::array({rt::Value(name)}));
}

void LoginPack::updatePass(std::string_view name, std::string_view pass, std::string_view truepass) {
    EventManager::addEventListener(updatePassEvent(), rt::listener(&LoginPack::onUpdatePass));
    sendJson(UPDATE_PASS_NEW, rt::Value::array({rt::Value(name), rt::Value(pass), rt::Value(truepass)}));
}

void LoginPack::cancelUpdatePass() {
    EventManager::removeEventListener(updatePassEvent(), rt::listener(&LoginPack::onUpdatePass));
}

void LoginPack::onUpdatePass(const rt::Value& answer) {
    EventManager::removeEventListener(updatePassEvent(), rt::listener(&LoginPack::onUpdatePass));
    EventManager::dispatchEvent(LoginData::UPDATE_PASSWORD_BACK, answer);
}

void LoginPack::login(int32_t uid, const rt::Value& random) {
    sendJson(LOGIN_TYPE, rt::Value::array({rt::Value(static_cast<double>(uid)), random}));
}

void LoginPack::loginSelectOver(uint32_t uid, std::string_view name, std::string_view pass, int random) {
    sendJson(LOGIN_SELECT_OVER, rt::Value::array({rt::Value(static_cast<double>(uid)), rt::Value(name),
                                                  rt::Value(pass), rt::Value(random)}));
}

void LoginPack::seedQueueUp() {
    ServerManager::send(PackConfig::LOGIN, QUEUE_UP);
}

void LoginPack::sendBugInfo(std::string_view str) {
    sendJson(SEND_BUG_INFO, rt::Value::array({rt::Value(str)}));
}

void LoginPack::recvData(int type, rt::ByteArray& payload) {
    // Ids and types only: these payloads carry account names and session
    // values.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "LoginPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
