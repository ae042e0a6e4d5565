/*
 * Serves three rank lists from a cache and announces them with UPDATE. A demand for a list still
 * valid dispatches at once; otherwise it sends a request, and onPlayerList() or onLeagues() fills
 * the list, stamps its validity and dispatches. The dispatch can thus come from inside the demand,
 * so a caller must be listening before it asks. The validity rests on the refresh hour, which
 * arrives in a message of its own.
 */
#include "game/data/player/RankData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/LeagueData.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/RankPack.h"
#include "runtime/io/Log.h"

void RankData::init() {
    // Dropping the lists makes the first demand after login fetch anew, whatever validity times
    // are left over.
    strengthRank.reset();
    practiceRank.reset();
    geRank.reset();
    EventManager::addEventListener(RankPack::eventOf(RankPack::NEXTUPDATETIME),
                                   rt::listener(&RankData::onRefreshHour));
}

void RankData::onRefreshHour(const rt::Value& hour) {
    if (!hour.isArray() || !hour[0].isInt() || hour[0].toInt() < 0 || hour[0].toInt() > 23) {
        rt::log("data", "RankData dropped message 1029 type 4: not an hour of the day");
        return;
    }
    // One valid hour is enough. A malformed message returns above and leaves the listener waiting
    // for the next.
    EventManager::removeEventListener(RankPack::eventOf(RankPack::NEXTUPDATETIME),
                                      rt::listener(&RankData::onRefreshHour));
    refreshHour_ = hour[0].toInt();
}

// Until the next time the UTC+8 clock shows the refresh hour.
double RankData::validUntil() {
    return TimeUtils::getTime() + TimeUtils::getTo(refreshHour_);
}

void RankData::getStrengthRank() {
    if (strengthRank && TimeUtils::getTime() <= strengthTime_) {
        EventManager::dispatchEvent(UPDATE, true);
        return;
    }
    ReplyWait::once(RankPack::eventOf(RankPack::STRENGTH),
                    [](const rt::Value& reply) { onPlayerList(RankPack::STRENGTH, reply); });
    RankPack::getStrengthRank();
}

void RankData::getPracticeRank() {
    if (practiceRank && TimeUtils::getTime() <= practiceTime_) {
        EventManager::dispatchEvent(UPDATE, true);
        return;
    }
    ReplyWait::once(RankPack::eventOf(RankPack::PRACTICE),
                    [](const rt::Value& reply) { onPlayerList(RankPack::PRACTICE, reply); });
    RankPack::getPracticeRank();
}

void RankData::onPlayerList(int type, const rt::Value& reply) {
    const bool strength = type == RankPack::STRENGTH;
    // A dropped reply leaves list and validity untouched and dispatches nothing, so the next
    // demand asks the server again.
    if (!reply.isArray() || !reply[0].isArray() || !reply[1].isNumber()) {
        rt::log("data",
                "RankData dropped message 1029 type " + std::to_string(type) + ": not [rows, own place]");
        return;
    }
    auto& list = strength ? strengthRank : practiceRank;
    (strength ? strengthTime_ : practiceTime_) = validUntil();
    if (!list) list.emplace();
    const rt::Value& rows = reply[0];
    std::vector<std::shared_ptr<RankVO>> filled;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row i is offered record i of the old list for reuse, or null past its end. Filling a
        // separate vector keeps the old list whole meanwhile, so a dropped row, which moves the
        // later ones up a place, does not disturb this pairing.
        auto vo = RankVO::serverDataToVO(rows[i], i < list->size() ? (*list)[i] : nullptr);
        if (!vo) {
            rt::log("data",
                    "RankData dropped row " + std::to_string(i) + " of a rank list: not a ranked player");
            continue;
        }
        filled.push_back(std::move(vo));
    }
    *list = std::move(filled);
    const int own = reply[1].toInt();
    if (strength) {
        // Place 50 is kept and 51 becomes 0; the practice place is taken as sent.
        myStrengthRank = own > MAX_RANK ? 0 : own;
    } else {
        myPracticeRank = own;
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void RankData::getGeRank() {
    if (geRank && TimeUtils::getTime() <= geTime_) {
        EventManager::dispatchEvent(UPDATE, true);
        return;
    }
    LeagueData::sendGetLeague(&RankData::onLeagues);
}

void RankData::onLeagues() {
    geTime_ = validUntil();
    LeagueData::softLeagueStrength(false);
    // The places below are positions in this list, so it is read after softLeagueStrength() has
    // run.
    const auto& leagues = LeagueData::leagueListData;
    // Stays 0 for a player without a guild or with one that is not in the list. Index 49 gives
    // place 50; index 50 gives 51, which is set back to 0.
    myGeRank = 0;
    if (const auto& self = LeagueData::selfLeagueVO) {
        for (size_t i = 0; i < leagues.size(); ++i) {
            if (leagues[i]->leagueId == self->leagueId) {
                myGeRank = static_cast<int>(i) + 1;
                break;
            }
        }
        if (myGeRank > MAX_RANK) myGeRank = 0;
    }
    if (!geRank) geRank.emplace();
    geRank->clear();
    for (size_t i = 0; i < leagues.size() && i < MAX_RANK; ++i) {
        auto vo = std::make_shared<RankGuildVO>();
        vo->rank = static_cast<int>(i) + 1;
        vo->leagueVO = leagues[i];
        geRank->push_back(std::move(vo));
    }
    EventManager::dispatchEvent(UPDATE, true);
}
