#include "game/data/login/LoginData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/server/pack/LoginPack.h"

namespace {

std::string bugInfoEvent() {
    return std::string(LoginPack::RECV_EVENT) + std::to_string(LoginPack::SEND_BUG_INFO);
}

}  // namespace

void LoginData::init() {
    isCanLogin = false;
}

void LoginData::loginPlatform(std::string_view platformUid, std::string_view, std::string_view) {
    name = platformUid;
    password.clear();
}

void LoginData::sendBugInfo(std::string_view text, BugInfoBack callBack) {
    bugInfoBacks_.push_back(std::move(callBack));
    // Listening before sending: the answer can only come after the request,
    // and the hub keeps one registration however often this runs.
    EventManager::addEventListener(bugInfoEvent(), rt::listener(&LoginData::onBugInfo));
    LoginPack::sendBugInfo(text);
}

void LoginData::onBugInfo(const rt::Value& answer) {
    EventManager::removeEventListener(bugInfoEvent(), rt::listener(&LoginData::onBugInfo));
    // Taken out first: a callback may send the next report.
    std::vector<BugInfoBack> backs = std::move(bugInfoBacks_);
    bugInfoBacks_.clear();
    for (const BugInfoBack& back : backs) {
        if (back) back(answer);
    }
}
