/*
 * Raises a notice for a waiting duel invitation and times its expiry. The invitation is read from
 * PvpRoleData::data: init picks up a stored one that still has time, onInvite reacts to a new one,
 * and both go through raise, which sets the delPvp timer and raises the button. From there either
 * the timer runs delPvp or a tap runs onClick, and both cancel the timer first.
 */
#include "game/view/ui/fixed/notice/Pvp.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PvpRoleData.h"
#include "game/server/pack/PvpRolePack.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/popup/pvp/PvpAgreeFrame.h"

namespace {

constexpr size_t INVITE_SIZE = 6;

// [code, inviter uid, name, camp, start seconds, seconds to answer]
bool isInvite(const rt::Value& data) {
    return data.isArray() && data.size() >= INVITE_SIZE && data[2].isString() && data[3].isNumber() &&
           data[4].isNumber() && data[5].isNumber();
}

}  // namespace

void Pvp::init() {
    TimeManager::remove(rt::listener(&Pvp::delPvp));
    btn = NoticeBtn::make("asset.ui.rightFrame.PvpBtn", rt::listener(&Pvp::onClick));
    EventManager::addEventListener(PvpRolePack::eventOf(PvpRoleData::RIGHTFRAME),
                                   rt::listener(&Pvp::onInvite));
    if (PvpRoleData::data.isArray() && PvpRoleData::data.size() > 0) {
        if (isInvite(PvpRoleData::data) && secondsLeft() > 0) {
            raise();
        } else {
            PvpRoleData::clear();
        }
    }
}

double Pvp::secondsLeft() {
    const rt::Value& data = PvpRoleData::data;
    if (!isInvite(data)) return 0;
    // Whole seconds, rounded toward zero: started at 1000 with 60 to answer, 49 are left at
    // 1010.5, and a last half second gives 0, which onClick treats as expired.
    return std::trunc(data[5].toNumber() - (TimeUtils::getTime() / 1000 - data[4].toNumber()));
}

void Pvp::onInvite(const rt::Value&) {
    if (isInvite(PvpRoleData::data)) raise();
}

void Pvp::raise() {
    // Timed for every invitation, so that an expired one never leaves its
    // notice behind.
    const rt::Value& data = PvpRoleData::data;
    TimeManager::remove(rt::listener(&Pvp::delPvp));
    // The timer is given milliseconds: a start of 1000 and 60 seconds to answer make 1060000.
    TimeManager::add(rt::listener(&Pvp::delPvp), (data[4].toNumber() + data[5].toNumber()) * 1000);
    btn->raise();
}

void Pvp::delPvp() {
    TimeManager::remove(rt::listener(&Pvp::delPvp));
    PvpRoleData::delPvp();
    // btn is null until init has run, and delPvp is public.
    if (btn) btn->lower();
}

void Pvp::onClick(const rt::Value&) {
    TimeManager::remove(rt::listener(&Pvp::delPvp));
    btn->lower();
    const double left = secondsLeft();
    if (left > 0) {
        const rt::Value& data = PvpRoleData::data;
        PvpAgreeFrame::show(data[2].toString(), data[3].toInt(), static_cast<int>(left));
    } else {
        PvpRoleData::delPvp();
        Message::show(LanguageConfig::getMsg(EXPIRED_MSG));
    }
    NoticeBtn::closePanel();
}
