#include "game/data/signIn/SignInData.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/LoginRewardPack.h"
#include "runtime/io/Log.h"

namespace {

// The callback of the sign-in waiting for its answer.
std::function<void()>& signCallBack() {
    static std::function<void()> callBack;
    return callBack;
}

void onSigned(const rt::Value&) {
    EventManager::removeEventListener(LoginRewardPack::eventOf(LoginRewardPack::SIGN),
                                      rt::listener(&onSigned));
    auto answered = std::move(signCallBack());
    signCallBack() = nullptr;
    if (answered) answered();
}

}  // namespace

void SignInData::init() {
    // A login starts from nothing signed: what the last role signed, and a
    // callback still waiting on its answer, are not this one's.
    isInit_ = false;
    dateList.clear();
    continuousSign = 0;
    signTime_ = 0;
    hasSignTime_ = false;
    signCallBack() = nullptr;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(LoginRewardPack::eventOf(LoginRewardPack::GET_INFO),
                                   rt::listener(&SignInData::onInfo));
}

void SignInData::onInfo(const rt::Value& arr) {
    if (!arr[0].isArray() || !arr[1].isNumber() || !arr[2].isNumber()) {
        rt::log("data", "SignInData dropped a sign-in state of another form");
    } else {
        for (size_t i = 0; i < arr[0].size(); ++i) {
            const rt::Value& date = arr[0][i];
            if (!TableRows::numbers(date, 3)) continue;
            dateList[date[0].toInt()][date[1].toInt()].insert(date[2].toInt());
        }
        continuousSign = arr[1].toInt();
        signTime_ = arr[2].toNumber();
        hasSignTime_ = true;
    }
    // Counted even when dropped, so the login goes on.
    if (!isInit_) {
        isInit_ = true;
        DataManager::receiveInitData("LoginRewardData");
    }
    EventManager::dispatchEvent(UPDATE_EVENT, true);
}

bool SignInData::isToday() {
    return !hasSignTime_ || !TimeUtils::isPass24(signTime_);
}

void SignInData::sign(std::function<void()> callBack) {
    // One wait at a time, by a listener the hub holds once however often it
    // is added: a sign-in sent again before the first was answered hands
    // its callback to that wait, so a late answer calls back once.
    if (callBack) {
        signCallBack() = std::move(callBack);
        EventManager::addEventListener(LoginRewardPack::eventOf(LoginRewardPack::SIGN),
                                       rt::listener(&onSigned));
    }
    LoginRewardPack::sign();
}

int SignInData::getTargetNum(const std::vector<std::shared_ptr<SignInTableVO>>& list) {
    int best = -1;
    for (const auto& vo : list) {
        if (vo->cumulative > continuousSign && (best == -1 || vo->cumulative < best)) best = vo->cumulative;
    }
    return best;
}
