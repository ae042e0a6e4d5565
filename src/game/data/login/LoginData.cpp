#include "game/data/login/LoginData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/server/pack/LoginPack.h"

namespace {

std::string bugInfoEvent() {
    return std::string(LoginPack::RECV_EVENT) + std::to_string(LoginPack::SEND_BUG_INFO);
}

}  // namespace

void LoginData::sendBugInfo(std::string_view text, BugInfoBack callBack) {
    bugInfoBack_ = std::move(callBack);
    // Listening before sending: the answer can only come after the request,
    // and the hub keeps one registration however often this runs.
    EventManager::addEventListener(bugInfoEvent(), rt::listener(&LoginData::onBugInfo));
    LoginPack::sendBugInfo(text);
}

void LoginData::onBugInfo(const rt::Value& answer) {
    EventManager::removeEventListener(bugInfoEvent(), rt::listener(&LoginData::onBugInfo));
    // Taken out first: the callback may send the next report.
    BugInfoBack back = std::move(bugInfoBack_);
    bugInfoBack_ = nullptr;
    if (back) back(answer);
}
