#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/league/PrayDataVO.h"
#include "game/data/league/PrayLogVO.h"
#include "runtime/value/Value.h"

// The guild shrine: the offers of both kinds the server pushes after login,
// and the guild's pray and incense logs it pushes to every member. The
// offering replies are passed on to the shrine page unchanged; the client
// deducts nothing and asks for the member list again after an offering.
class PrayData {
public:
    static constexpr EventName PRAY_LOG_UPDATE = "pray_log_update";
    static constexpr EventName SHANGXIANG_LOG_UPDATE = "shangxiang_log_update";
    static constexpr EventName PRAY_MAKE = "pray_make";
    static constexpr EventName SHANGXIANG_MAKE = "shangxiang_make";
    static constexpr size_t LOG_MAX = 50;

    using Offers = std::vector<std::shared_ptr<PrayDataVO>>;
    using Log = std::vector<std::shared_ptr<PrayLogVO>>;

    // [pray offers, incense offers], each cheapest first.
    static inline std::array<Offers, 2> prayData;
    static inline Log basicPrayData;
    static inline Log basicShangxiangData;

    static void init();
    // The offers of kind 1 or 2; empty for another kind.
    static const Offers& offersOf(int kind);

private:
    static void onOffers(const rt::Value& arr);
    static void onLog(const rt::Value& arr);
    static void onMemberLeft(const rt::Value& uid);
    static void onLeagueGone(const rt::Value&);
    static void onPrayMade(const rt::Value& reply);
    static void onShangxiangMade(const rt::Value& reply);
    static void append(Log& log, std::string_view event, const rt::Value& entries);

    static inline bool isInit_ = false;
};
