/*
 * Sends the attribute requests and keeps the claim state of the level prizes. The listener set by
 * init stores each well-formed level-prize message, reports the first one to the start-up barrier
 * and dispatches LV_PRIZE_UPDATE. Requests that want an answer register a one-time wait on the
 * event of their reply type and then send. Prices, limits and refusals are worked out from the
 * tables and the player's record without asking the server.
 */
#include "game/data/player/AttrData.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/BuyVitTbale.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/LvPrizeTableVO.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AttrPack.h"
#include "runtime/io/Log.h"

namespace {

std::string replyEvent(int type) {
    return AttrPack::eventOf(type);
}

void once(int type, std::function<void(const rt::Value&)> fn) {
    ReplyWait::once(replyEvent(type), std::move(fn));
}

// A level without a row adds no purchases.
int vitBuyOf(int vipLv) {
    auto it = VipTable::data.find(vipLv);
    return it != VipTable::data.end() && it->second ? it->second->vitBuy : 0;
}

}  // namespace

void AttrData::init() {
    received_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(replyEvent(AttrPack::LV_PRIZE_UPDATE), rt::listener(&AttrData::onLvPrize));
}

void AttrData::reset() {
    received_ = false;
    lvPrizeStartTime = 0;
    lvPrizeData.clear();
}

// The barrier hears of the first message before its fields are stored, and a
// message not of the form [start time, [level, ...]] is dropped whole.
void AttrData::onLvPrize(const rt::Value& reply) {
    const rt::Value& levels = reply[1];
    bool ok = reply[0].isNumber() && levels.isArray();
    // One bad element spoils the message; received_ then stays as it was, so before the first good
    // message the barrier goes on waiting.
    for (size_t i = 0; ok && i < levels.size(); ++i) ok = levels[i].isNumber();
    if (!ok) {
        rt::log("data", "AttrData dropped message 1005 type 1006: not a start time and a list of levels");
        return;
    }
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("AttrData");
    }
    lvPrizeStartTime = reply[0].toInt();
    lvPrizeData.clear();
    for (size_t i = 0; i < levels.size(); ++i) lvPrizeData.push_back(levels[i].toInt());
    EventManager::dispatchEvent(LV_PRIZE_UPDATE, true);
}

void AttrData::getChoosePrize(int id, std::function<void(const rt::Value&)> callBack) {
    // Registered before the request goes out, so the wait is in place whenever the reply comes.
    once(AttrPack::GET_CHOOSE_PRIZE, std::move(callBack));
    AttrPack::getChoosePrize(id);
}

// Registered after init's own listener, so the callback finds the new state
// already stored.
void AttrData::getLvPrize(int lv, std::function<void()> callBack) {
    // callBack is called without a test, so it must not be empty.
    once(AttrPack::LV_PRIZE_UPDATE, [callBack = std::move(callBack)](const rt::Value&) { callBack(); });
    AttrPack::getLvPrize(lv);
}

std::optional<std::string> AttrData::getErrorInfo(const LvPrizeTableVO& row) {
    // startTime counts days: with 2 days and a start of 1000, the prize opens at 2 * 86400 + 1000
    // = 173800 seconds. The double factor keeps a large number of days from overflowing an int.
    const double open = row.startTime * 86400.0 + lvPrizeStartTime;
    const double now = TimeUtils::getTime() / 1000;
    if (now < open) return LanguageConfig::getMsg(32);
    if (PlayerData::lv() < row.lv) return LanguageConfig::getMsg(22);
    return std::nullopt;
}

void AttrData::buyVit(std::function<void(const rt::Value&)> callBack) {
    if (callBack) once(AttrPack::BUY_VIT, std::move(callBack));
    AttrPack::buyVit();
}

int AttrData::getBuyVitRmb() {
    // The table is keyed by the number of the purchase: after 2 purchases, row 3 gives the price
    // of the next.
    auto it = BuyVitTbale::data.find(PlayerData::buyVitNum() + 1);
    return it != BuyVitTbale::data.end() && it->second ? it->second->rmb : 0;
}

// Row 0 is the base and a VIP level adds its own number to it: with 2 in row 0 and 3 in the
// player's row, the limit is 5. Level 0 is handled apart so that the base is not counted twice.
int AttrData::getBuyMaxNum() {
    const int v = VipData::lv;
    return v == 0 ? vitBuyOf(0) : vitBuyOf(v) + vitBuyOf(0);
}

void AttrData::getVitBy12() {
    AttrPack::getVitBy12();
}

void AttrData::getVitBy18() {
    AttrPack::getVitBy18();
}
