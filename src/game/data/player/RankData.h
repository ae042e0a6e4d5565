#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/RankGuildVO.h"
#include "game/data/vo/RankVO.h"
#include "runtime/value/Value.h"

// The rank lists by strength and by practice, which the server sends ready
// made, and the guild list by strength, built here from the guild model's
// list; each with the player's own place (0 not ranked). Lists are fetched
// on demand and kept until the server's daily refresh hour (UTC+8) comes
// round; a demand for a list still valid answers at once. The model takes no
// part in the start-up data barrier.
class RankData {
public:
    static constexpr EventName UPDATE = "rank_data_update";
    static constexpr int MAX_RANK = 50;

    // Absent until first fetched after login.
    static inline std::optional<std::vector<std::shared_ptr<RankVO>>> strengthRank;
    static inline std::optional<std::vector<std::shared_ptr<RankVO>>> practiceRank;
    static inline std::optional<std::vector<std::shared_ptr<RankGuildVO>>> geRank;
    static inline int myStrengthRank = 0;
    static inline int myPracticeRank = 0;
    static inline int myGeRank = 0;

    static void init();
    static void getStrengthRank();
    static void getPracticeRank();
    static void getGeRank();

private:
    static void onRefreshHour(const rt::Value& hour);
    static void onPlayerList(int type, const rt::Value& reply);
    static void onLeagues();
    static double validUntil();

    static inline double strengthTime_ = 0;
    static inline double practiceTime_ = 0;
    static inline double geTime_ = 0;
    static inline int refreshHour_ = 0;
};
