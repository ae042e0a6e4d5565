#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/LeagueShopVO.h"
#include "runtime/value/Value.h"

// The guild shop's goods: fetched once per login, keyed by item id, and
// shown while their sale has not ended. Expiry is applied here on the
// scheduler at the earliest end date still ahead; nothing is fetched again.
class LeagueShopData {
public:
    static constexpr EventName LEAGUE_SHOP_UPDATE = "league_shop_update";
    static constexpr EventName LEAGUE_SHOP_DATA = "league_shop_data";

    using Goods = std::map<int, std::shared_ptr<LeagueShopVO>>;

    // Every goods of this login's list, by item id.
    static inline Goods leagueShopServerIdKey;
    // The goods on show, by item id.
    static inline Goods leagueShopKey;
    // The goods on show whose end date comes first; blank (end 0) for none.
    static inline std::shared_ptr<LeagueShopVO> timeVO = std::make_shared<LeagueShopVO>();
    static inline bool isInit = false;

    static void init();
    static void getData();
    static void sellerBuy(int id, int num, std::function<void(const rt::Value& reply)> back);
    static void getTimeVO();
    static void addTimeListen();
    static void getDataAgain();

private:
    static void onList(const rt::Value& arr);
};
