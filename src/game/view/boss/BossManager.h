#pragma once

#include <string_view>

#include "runtime/loop/RunLoop.h"
#include "runtime/value/Value.h"

// The player's road through the world boss event: entering the boss map
// (behind the busy indicator, then two seconds of the loading screen, then
// layer 8 with the boss screen), fights against the boss (each one marked as
// a boss fight when it starts), the revive popup after a fight not won, and
// the return home with a notice when the event ends. All boss state is in
// WorldBossData; this keeps only the wait of the fight request.
//
// A fight request ends its wait on the fight start, on a refusal (a 1300/1
// reply whose code is not 0), on a lost connection or after FIGHT_TIME_OUT
// ms; every end but the start tells the player why and drops the one-shot
// listeners, so a refused fight never leaves the busy indicator up.
class BossManager {
public:
    static constexpr int WORLD_BOSS_FUN_ID = 40112;
    static constexpr int OPEN_TASK_ID = 102300;
    static constexpr int BOSS_BUILDING_TYPE = 19;
    static constexpr double ENTER_LOADING_MS = 2000;
    static constexpr double FIGHT_TIME_OUT = 15000;

    static constexpr int OVER_MSG = 373;
    static constexpr int WAITING_MSG = 374;
    static constexpr int NOT_OUT_MSG = 377;
    static constexpr int ENDED_MSG = 378;
    static constexpr int NO_ANSWER_MSG = 1111;

    static void init();
    // The tap on the boss building or the boss notice: a fight on the boss
    // map, else the way onto it.
    static void clickBoss(int type = 0);
    static void fight();

    static bool isFightWaiting() { return waiting_; }
    // Forgets the wait and the listeners; for tests.
    static void reset();

private:
    static void enter(int type);
    static void onEnterReply(const rt::Value& reply);
    static void onEntered();
    static void onFightStart(const rt::Value&);
    static void onFightReply(const rt::Value& reply);
    static void onLinkLost(const rt::Value&);
    static void onFightOver(const rt::Value& result);
    static void onBossFightOver(const rt::Value&);
    // Ends the wait of a fight request; refusal > 0 names the message told.
    static void endWait(int refusal);

    static inline bool waiting_ = false;
    static inline rt::RunLoop::Id timeOut_ = 0;
};
