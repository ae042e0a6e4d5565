/*
 * Recruits partners at the desks and keeps the desks' times and the free count. recruit() and
 * rmbRecruit() register for the reply, then send the request, and hand the callback the new
 * partner's id, or 0 on failure. Both check the reply through newPartner(), which looks the
 * partner up in the roster, so the roster has to be updated before the recruit reply is handled.
 * time holds moments in seconds on the server clock, indexed by desk from 1.
 */
#include "game/data/player/RecruitData.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/partner/MateRecruitNumTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/RecruitPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_RMB_RECRUIT = 206;
// No message names a refused recruit; the generic "failed" text stands in,
// unless the roster is full, which says why.
constexpr int MSG_REFUSED = 691;

std::string replyEvent(int type) {
    return RecruitPack::eventOf(type);
}

void dropped(int type, std::string_view why) {
    rt::log("data",
            "RecruitData dropped message 1101 type " + std::to_string(type) + ": " + std::string(why));
}

bool isDesk(int type) {
    return type >= 1 && type <= RecruitData::DESKS;
}

}  // namespace

void RecruitData::init() {
    time.fill(0);
    received_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(replyEvent(RecruitPack::INIT), rt::listener(&RecruitData::onInit));
    EventManager::addEventListener(replyEvent(RecruitPack::MATE_TRAIN_NUM),
                                   rt::listener(&RecruitData::onTrainNum));
}

// Clears the state without touching the listeners; with received_ false the next valid INIT
// message reports to the start-up barrier again.
void RecruitData::reset() {
    time.fill(0);
    count = 0;
    trainNum = 0;
    received_ = false;
}

void RecruitData::onInit(const rt::Value& payload) {
    for (size_t i = 0; i < 4; ++i) {
        // All four elements are tested before the first write, so a bad message changes nothing.
        if (!payload[i].isNumber()) return dropped(RecruitPack::INIT, "not [desk 1, desk 2, desk 3, free]");
    }
    // Desks count from 1 and the payload from 0: its element 0 goes to time[1].
    for (int desk = 1; desk <= DESKS; ++desk) time[desk] = payload[desk - 1].toNumber();
    count = payload[3].toInt();
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("RecruitData");
    }
}

void RecruitData::onTrainNum(const rt::Value& payload) {
    if (!payload.isNumber()) return dropped(RecruitPack::MATE_TRAIN_NUM, "the count is not a number");
    trainNum = payload.toInt();
    EventManager::dispatchEvent(UPDATE_TRAIN_NUM, true);
}

// The partner a recruit reply names, or 0 with a toast when the roster does
// not hold it: a null card is never shown.
int RecruitData::newPartner(int type, const rt::Value& reply) {
    const int serverId = reply[0].isInt() ? reply[0].toInt() : 0;
    if (serverId > 0 && PartnerData::getPartner(serverId)) return serverId;
    dropped(type, "the reply names no partner the roster holds");
    Message::show(getError().value_or(LanguageConfig::getMsg(MSG_REFUSED)));
    return 0;
}

void RecruitData::recruit(int type, std::function<void(int)> callBack) {
    // The number later indexes time, so one outside the desks ends here with callBack(0) and no
    // request.
    if (!isDesk(type)) {
        if (callBack) callBack(0);
        return;
    }
    ReplyWait::once(replyEvent(RecruitPack::RECRUIT),
                    [type, callBack = std::move(callBack)](const rt::Value& reply) {
                        // Taken over before the partner is checked, so the desk's new time and the
                        // free count are kept even when the reply names no partner of the roster.
                        if (reply[1].isNumber()) time[type] = reply[1].toNumber();
                        if (type == 1 && reply[2].isNumber()) count = reply[2].toInt();
                        const int serverId = newPartner(RecruitPack::RECRUIT, reply);
                        if (callBack) callBack(serverId);
                    });
    RecruitPack::recruit(type);
}

void RecruitData::rmbRecruit(int type, std::function<void(int)> callBack) {
    if (!isDesk(type)) {
        if (callBack) callBack(0);
        return;
    }
    ReplyWait::once(
        replyEvent(RecruitPack::RMB_RECRUIT), [callBack = std::move(callBack)](const rt::Value& reply) {
            const int serverId = newPartner(RecruitPack::RMB_RECRUIT, reply);
            // Element 1 is the amount paid here, not a time as in recruit(); it is reported just
            // for a recruit that succeeded.
            if (serverId && reply[1].isNumber()) {
                if (auto* statistics = QvConfig::dataStatistics.get())
                    statistics->useRmb(LanguageConfig::getMsg(MSG_RMB_RECRUIT), 1, reply[1].toInt());
            }
            if (callBack) callBack(serverId);
        });
    RecruitPack::rmbRecruit(type);
}

std::optional<std::string> RecruitData::getError() {
    // A level without a table row counts as full. With num 5, four partners pass and five give the
    // message.
    auto row = MateRecruitNumTable::data.find(PlayerData::lv());
    if (row == MateRecruitNumTable::data.end() ||
        static_cast<int>(PartnerData::data.size()) >= row->second->num)
        return LanguageConfig::getMsg(MSG_FULL);
    return std::nullopt;
}

int RecruitData::getTime(int type) {
    if (!isDesk(type)) return 0;
    // Not held at 0: with time 1000 and the clock at 1010 the result is -10.
    return rt::Value(time[type] - TimeUtils::getTime() / 1000).toInt();
}
