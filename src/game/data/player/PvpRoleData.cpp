/*
 * Follows one duel from invitation to end, keeping the server reply that describes it in data.
 * inviteData() stores an incoming invitation and books delPvp() for its expiry; answer() or an
 * accepting reply cancels that booking. An accepted duel then ends on one of two paths:
 * onDuelOver() when the fight finishes, or winData() when the server's win message comes. uid()
 * reads data, so a step that sends the uid must do so before clear().
 */
#include "game/data/player/PvpRoleData.h"

#include <cstdint>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/server/pack/PvpRolePack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int INVITED = 4, PENDING = 3;
constexpr size_t INVITE_SIZE = 6;
constexpr int MSG_REFUSED = 263, MSG_FLED = 1283;

// Toasts of the invite reply by code, -2 to 6; 0 for the codes 4 (handled
// apart) and the unknown ones.
int inviteToast(int code) {
    switch (code) {
        case -2:
            return 605;
        case -1:
            return 259;
        case 0:
            return 260;
        case 1:
            return 261;
        case 2:
            return 262;
        case 3:
            return 1282;
        case 5:
            return 435;
        case 6:
            return 1277;
        default:
            return 0;
    }
}

void toast(int msg) {
    Message::show(LanguageConfig::getMsg(msg));
}

// Checks the types of the six elements before the reply is stored, so that later reads can convert
// them directly; further elements are allowed.
bool isIncoming(const rt::Value& reply) {
    if (!reply.isArray() || reply.size() < INVITE_SIZE) return false;
    for (size_t i : {0, 1, 3, 4, 5}) {
        if (!reply[i].isNumber()) return false;
    }
    return reply[2].isString();
}

// A reply without a numeric first element gives INT32_MIN, which matches no case, so it changes
// nothing and shows no toast.
int codeOf(const rt::Value& reply) {
    return reply.isArray() && reply.size() > 0 && reply[0].isNumber() ? reply[0].toInt() : INT32_MIN;
}

}  // namespace

void PvpRoleData::init() {
    EventManager::addEventListener(PvpRolePack::eventOf(PvpRolePack::INVITE),
                                   rt::listener(&PvpRoleData::inviteData));
    EventManager::addEventListener(PvpRolePack::eventOf(PvpRolePack::IS_AGREE),
                                   rt::listener(&PvpRoleData::isAgreeData));
    EventManager::addEventListener(PvpRolePack::eventOf(PvpRolePack::WIN),
                                   rt::listener(&PvpRoleData::winData));
}

// data may also be empty or hold a pending invitation, so form and code are checked again. With
// start 1000, 30 seconds to answer and the clock at 1012, 30 - 12 leaves 18; at 1040 the -10
// becomes 0.
double PvpRoleData::secondsLeft() {
    if (!isIncoming(data) || data[0].toInt() != INVITED) return 0;
    const double left = data[5].toNumber() - (TimeUtils::getTime() / 1000 - data[4].toNumber());
    return left > 0 ? left : 0;
}

int PvpRoleData::uid() {
    return data.isArray() && data.size() > 1 && data[1].isNumber() ? data[1].toInt() : 0;
}

void PvpRoleData::clear() {
    data = rt::Value::array();
}

void PvpRoleData::delPvp() {
    TimeManager::remove(rt::listener(&PvpRoleData::delPvp));
    if (uid() != 0) PvpRolePack::del(uid());
    clear();
}

// Keeps data, because onDuelOver() still needs the uid after an accepted duel.
void PvpRoleData::answer(int flag) {
    TimeManager::remove(rt::listener(&PvpRoleData::delPvp));
    PvpRolePack::isAgree(uid(), flag);
}

void PvpRoleData::inviteData(const rt::Value& reply) {
    const int code = codeOf(reply);
    if (code == INVITED) {
        if (!isIncoming(reply)) {
            rt::log("pack", "PvpRoleData dropped an invitation of another form");
            return;
        }
        data = reply;
        EventManager::dispatchEvent(PvpRolePack::eventOf(RIGHTFRAME), true);
        // A newer invitation replaces the record, so the older one's timer must go, or delPvp()
        // would withdraw the new one too early.
        TimeManager::remove(rt::listener(&PvpRoleData::delPvp));
        TimeManager::add(rt::listener(&PvpRoleData::delPvp),
                         (reply[4].toNumber() + reply[5].toNumber()) * 1000);
        return;
    }
    // Stored without the six-element check, which is why uid() tests the form itself. Code 3 also
    // goes on to its toast.
    if (code == PENDING) data = reply;
    if (const int msg = inviteToast(code)) toast(msg);
}

void PvpRoleData::isAgreeData(const rt::Value& reply) {
    switch (codeOf(reply)) {
        case 0:
            clear();
            toast(MSG_REFUSED);
            break;
        case 1:
            TimeManager::remove(rt::listener(&PvpRoleData::delPvp));
            // Meant for this duel alone: onDuelOver() and winData() both take the listener off
            // again.
            EventManager::addEventListener(FightData::FIGHT_OVER, rt::listener(&PvpRoleData::onDuelOver));
            break;
        case 2:
            toast(MSG_REFUSED);
            break;
        default:
            break;
    }
}

void PvpRoleData::onDuelOver(const rt::Value&) {
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(&PvpRoleData::onDuelOver));
    EventManager::dispatchEvent(FIGHT_CLOSE, true);
    PvpRolePack::end(uid());
    clear();
}

void PvpRoleData::winData(const rt::Value& reply) {
    if (codeOf(reply) != 1) return;
    EventManager::dispatchEvent(FIGHT_AUTO_OVER, 1);
    // A later FIGHT_OVER must not run onDuelOver(), which would call end() with uid 0 after the
    // clear() below.
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(&PvpRoleData::onDuelOver));
    EventManager::dispatchEvent(FIGHT_CLOSE, true);
    clear();
    toast(MSG_FLED);
}
