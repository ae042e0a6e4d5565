#include "game/data/league/PrayData.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/LeaguePack.h"
#include "runtime/io/Log.h"

namespace {

void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(LeaguePack::eventOf(type), rt::listener(fn));
}

void drop(const std::string& what) {
    rt::log("pack", "PrayData dropped " + what);
}

}  // namespace

void PrayData::init() {
    for (auto& offers : prayData) offers.clear();
    basicPrayData.clear();
    basicShangxiangData.clear();
    isInit_ = false;
    DataManager::addReceiveInitData();
    listen(LeaguePack::PRAY_GET_DATA, &PrayData::onOffers);
    listen(LeaguePack::LOG, &PrayData::onLog);
    listen(LeaguePack::LOG_ONE, &PrayData::onLog);
    listen(LeaguePack::PRAY_MAKE, &PrayData::onPrayMade);
    listen(LeaguePack::SHANGXIANG_MAKE, &PrayData::onShangxiangMade);
    EventManager::addEventListener(LeagueData::PRAY_EXIT_UPDATE_LOG, rt::listener(&PrayData::onMemberLeft));
    EventManager::addEventListener(LeagueData::LEAGUE_DISAPPEAR, rt::listener(&PrayData::onLeagueGone));
}

const PrayData::Offers& PrayData::offersOf(int kind) {
    static const Offers none;
    return kind == 1 ? prayData[0] : kind == 2 ? prayData[1] : none;
}

void PrayData::onOffers(const rt::Value& arr) {
    if (arr.isArray()) {
        std::array<Offers, 2> fresh;
        for (size_t i = 0; i < arr.size(); ++i) {
            if (auto vo = PrayDataVO::serverDataToVO(arr[i]))
                fresh[vo->type == 1 ? 0 : 1].push_back(std::move(vo));
            else
                drop("offer " + std::to_string(i) + " of another form");
        }
        // Stable, so offers of one price keep the server's order.
        for (auto& offers : fresh)
            std::stable_sort(offers.begin(), offers.end(),
                             [](const auto& a, const auto& b) { return a->gold < b->gold; });
        prayData = std::move(fresh);
    } else {
        drop("an offer list that is not a list");
    }
    // The barrier hears of the first push whatever its form, so a shrine the
    // client cannot read does not hold the login back.
    if (!isInit_) {
        isInit_ = true;
        DataManager::receiveInitData("PrayData");
    }
}

// New entries go to the end of their log, the oldest giving way beyond the
// limit, for the full list and the single pushes alike: the log view follows
// the end, and a new entry must not be the one a full log drops.
void PrayData::onLog(const rt::Value& arr) {
    if (!arr.isArray()) {
        drop("a log push that is not a list");
        return;
    }
    for (size_t i = 0; i < arr.size(); ++i) {
        if (i == 0)
            append(basicPrayData, PRAY_LOG_UPDATE, arr[i]);
        else
            append(basicShangxiangData, SHANGXIANG_LOG_UPDATE, arr[i]);
    }
}

void PrayData::append(Log& log, std::string_view event, const rt::Value& entries) {
    if (!entries.isArray()) {
        drop("a log list that is not a list");
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        auto vo = PrayLogVO::serverDataToVO(entries[i]);
        if (!vo) {
            drop("log entry " + std::to_string(i) + " of another form");
            continue;
        }
        log.push_back(std::move(vo));
        if (log.size() > LOG_MAX) log.erase(log.begin());
        EventManager::dispatchEvent(event, true);
    }
}

void PrayData::onMemberLeft(const rt::Value& uid) {
    if (!uid.isNumber()) return;
    const int who = uid.toInt();
    if (who == PlayerData::uid()) {
        onLeagueGone(uid);
        return;
    }
    for (auto [log, event] : {std::pair{&basicPrayData, PRAY_LOG_UPDATE},
                              std::pair{&basicShangxiangData, SHANGXIANG_LOG_UPDATE}}) {
        std::erase_if(*log, [who](const auto& entry) { return entry->userId == who; });
        EventManager::dispatchEvent(event, true);
    }
}

void PrayData::onLeagueGone(const rt::Value&) {
    basicPrayData.clear();
    basicShangxiangData.clear();
}

void PrayData::onPrayMade(const rt::Value& reply) {
    EventManager::dispatchEvent(PRAY_MAKE, reply);
}

void PrayData::onShangxiangMade(const rt::Value& reply) {
    EventManager::dispatchEvent(SHANGXIANG_MAKE, reply);
}
