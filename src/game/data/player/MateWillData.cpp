/*
 * Keeps the will-stone counts from the server's pushes and sends the resignation of a partner.
 * onSoulList fills soulData, which getSoulNum reads.
 */
#include "game/data/player/MateWillData.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/PartnerPack.h"
#include "runtime/io/Log.h"

namespace {

std::string replyEvent(int type) {
    return PartnerPack::eventOf(type);
}

}  // namespace

void MateWillData::init() {
    soulData.clear();
    EventManager::addEventListener(replyEvent(PartnerPack::SOUL_LIST),
                                   rt::listener(&MateWillData::onSoulList));
}

void MateWillData::onSoulList(const rt::Value& payload) {
    if (!payload.isArray()) {
        rt::log("data", "MateWillData dropped message 1100 type 18: not a list");
        return;
    }
    for (size_t i = 0; i < payload.size(); ++i) {
        const rt::Value& entry = payload[i];
        // Checking the count here is what lets getSoulNum convert it without a further test.
        if (!entry.isArray() || !entry[0].isInt() || !entry[1].isNumber()) {
            rt::log("data", "MateWillData dropped will-stone entry " + std::to_string(i));
            continue;
        }
        soulData[entry[0].toInt()] = entry;
    }
    // The event goes out once per list, even when entries were skipped; a payload that is no list
    // raises none.
    EventManager::dispatchEvent(UPDATE_SOUL_LIST, false);
}

int MateWillData::getSoulNum(int colour) {
    auto found = soulData.find(colour);
    return found == soulData.end() ? 0 : found->second[1].toInt();
}

// The gain is only reported: soulData stays as it is until a push brings the new count. The reply
// [0, 4, 10] calls back with true, 4 and 10.
void MateWillData::mateWill(int serverId, std::function<void(bool, int, int)> callBack) {
    ReplyWait::once(replyEvent(PartnerPack::WILL), [callBack = std::move(callBack)](const rt::Value& reply) {
        const bool ok =
            reply[0].isNumber() && reply[0].toInt() == 0 && reply[1].isInt() && reply[2].isNumber();
        if (callBack) callBack(ok, ok ? reply[1].toInt() : 0, ok ? reply[2].toInt() : 0);
    });
    PartnerPack::will(serverId);
}
