/*
 * The first accepted list fills the full goods map, from which getTimeVO derives the goods on show
 * and the next one to expire. addTimeListen then schedules getDataAgain for that end date, which
 * derives both anew and schedules the following one, until no dated goods are left. getTimeVO has
 * to run before addTimeListen, which reads timeVO.
 */
#include "game/data/league/LeagueShopData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueShopPack.h"
#include "runtime/io/Log.h"

void LeagueShopData::init() {
    leagueShopServerIdKey.clear();
    leagueShopKey.clear();
    timeVO = std::make_shared<LeagueShopVO>();
    isInit = false;
}

void LeagueShopData::getData() {
    ReplyWait::once(LeagueShopPack::eventOf(LeagueShopPack::GET_DATA), &LeagueShopData::onList);
    LeagueShopPack::getData();
}

// Only the first list of a login is taken in; later replies wait for the
// next login.
void LeagueShopData::onList(const rt::Value& arr) {
    if (isInit) return;
    if (!arr.isArray()) {
        rt::log("pack", "LeagueShopData dropped a goods list that is not a list");
        return;
    }
    // Set only once the reply has proved to be a list, so after a malformed one a later reply is
    // still taken in.
    isInit = true;
    leagueShopServerIdKey.clear();
    for (size_t i = 0; i < arr.size(); ++i) {
        if (auto vo = LeagueShopVO::serverDataToVO(arr[i]))
            leagueShopServerIdKey[vo->itemId] = std::move(vo);
        else
            rt::log("pack", "LeagueShopData dropped goods " + std::to_string(i) + " of another form");
    }
    getTimeVO();
    addTimeListen();
    EventManager::dispatchEvent(LEAGUE_SHOP_DATA, true);
}

void LeagueShopData::sellerBuy(int id, int num, std::function<void(const rt::Value&)> back) {
    ReplyWait::once(LeagueShopPack::eventOf(LeagueShopPack::LEAGUE_SHOP_BUY),
                    [back = std::move(back)](const rt::Value& reply) {
                        if (back) back(reply);
                    });
    LeagueShopPack::sellerBuy(id, num);
}

void LeagueShopData::getTimeVO() {
    const double now = TimeUtils::getTime() / 1000;
    leagueShopKey.clear();
    // A new blank object is needed, since the old timeVO may be one of the goods themselves.
    timeVO = std::make_shared<LeagueShopVO>();
    for (const auto& [itemId, vo] : leagueShopServerIdKey) {
        // At time 100, goods ending at 0, 90, 150 and 200 leave three on show: 0 has no end, 90 is
        // over, and 150 becomes timeVO.
        if (vo->endDate > now) {
            leagueShopKey[itemId] = vo;
            if (timeVO->endDate == 0 || timeVO->endDate > vo->endDate) timeVO = vo;
        } else if (vo->endDate == 0) {
            leagueShopKey[itemId] = vo;
        }
    }
}

void LeagueShopData::addTimeListen() {
    if (timeVO->endDate > 0)
        TimeManager::add(rt::listener(&LeagueShopData::getDataAgain), timeVO->endDate * 1000);
}

void LeagueShopData::getDataAgain() {
    // Goods ending exactly now already drop out, so the next timer is set for a later date.
    getTimeVO();
    EventManager::dispatchEvent(LEAGUE_SHOP_UPDATE, true);
    addTimeListen();
}
