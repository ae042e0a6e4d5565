#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/fight/FightData.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/value/Value.h"

class QvSound;

// The fight controller: sets a fight up when the model announces it, places
// the eighteen roles when loading is over, plays each round's attacks in
// report order as their roles come free, and ends the fight. The feature
// that started the fight closes layer 3 on "fight_main_fight_over", which
// runs close here.
//
// A fight closed mid-round, or replaced by a new start, leaves nothing
// behind: close and every set-up empty the busy registry and clear the
// roles and the numbers and words still flying over them, so the next
// fight's first attack is never held up by the last fight's roles, and no
// hit of a fight shows over the screen after it.
class FightMain {
public:
    static constexpr EventName FIGHT_LOAD_OVER = FightData::FIGHT_LOAD_OVER;
    // Payload false: a new round; true: something finished within the round.
    static constexpr EventName ATK = "fight_main_atk";
    static constexpr EventName FIGHT_ROUND_OVER = FightData::FIGHT_ROUND_OVER;
    static constexpr EventName FIGHT_OVER = FightData::FIGHT_OVER;
    static constexpr std::string_view TEAM_A = "a";

    static constexpr std::string_view FIGHT_MUSIC = "sound/fight.mp3";
    static constexpr std::string_view ARENA_MUSIC = "sound/arena.mp3";

    using Roles = std::array<std::shared_ptr<FightRole>, 10>;

    static inline std::shared_ptr<Fight2D> fight2D;
    static inline std::shared_ptr<Fight3D> fight3D;
    static inline Roles roleVecterA;
    static inline Roles roleVecterB;
    static inline size_t atkCountPerRound = 0;
    // Chat and social screens refuse duels and challenges while it is true.
    static inline bool isFightIng = false;
    // HP taken from team b by hits in this fight.
    static inline int harmValue = 0;
    // [total, average per round], set when a fight ends normally.
    static inline std::array<int, 2> harmArray{};

    static void init();
    static void onFightLoadOver();
    static void close();
    static void forceOver(int result);
    static void autoOver(int result);
    static void fightBeginOrPause(bool b);

    // The role of team and seat 1 to 9, or null.
    static FightRole* getRole(std::string_view team, int seat);
    // Forgets every fight, role and listener; for tests.
    static void reset();

private:
    static void onFightStart(const rt::Value&);
    static void setUp();
    static void deliverLoadOver();
    static void onReport(const rt::Value&);
    static void onRealDice(const rt::Value& face);
    static void useAtk(const rt::Value& payload);
    static bool isEnableAtk(const AttackerReportVO& report);
    static void roundEnd();
    static void endFight(int result);
    static void clearRoles();
    static void stopListening();
    static void playMusic();

    // Set up and not yet closed.
    static inline bool isOpen_ = false;
    // Tells a load-over that was posted for a fight since closed from one
    // of the fight being loaded now.
    static inline uint64_t loadGeneration_ = 0;
    static inline std::shared_ptr<QvSound> music_;
};
