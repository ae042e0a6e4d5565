#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/data/vo/LeagueVO.h"

// stand-in: subsystem 17 (league)
// The guild model. So far what the guild rank list reads: the player's own
// guild, the list of all guilds and its strength order. The guild messages
// that fetch the list come with the guild screens; until then the list is
// whatever is held and the fetch answers at once.
class LeagueData {
public:
    static inline std::shared_ptr<LeagueVO> selfLeagueVO;
    static inline std::vector<std::shared_ptr<LeagueVO>> leagueListData;

    static void sendGetLeague(const std::function<void()>& callBack) {
        if (callBack) callBack();
    }

    // By strength, ascending when isUp else descending; equal strengths by id
    // in the same direction.
    static void softLeagueStrength(bool isUp) {
        std::stable_sort(leagueListData.begin(), leagueListData.end(), [isUp](const auto& a, const auto& b) {
            if (a->leagueStrength != b->leagueStrength) {
                return isUp ? a->leagueStrength < b->leagueStrength : a->leagueStrength > b->leagueStrength;
            }
            return isUp ? a->leagueId < b->leagueId : a->leagueId > b->leagueId;
        });
    }
};
