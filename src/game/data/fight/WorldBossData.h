#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/BossVO.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Value.h"

class BossFunctionTableVO;

// The world boss as the server tells it: the bosses of the event by type,
// the one that runs now, the revive and boost state of the player, and the
// start timers of bosses still ahead. The server decides everything; the
// model mirrors its pushes (message 1300), arms the start of each boss from
// the first boss list of a login, and announces every change on the hub.
//
// init runs at each login and resets only what belongs to one login: the
// records, the running flag, a revive time not yet used and the start
// timers. The boost flags, the revive prices and the waiting flag of the
// boss screen live on, as the server keeps the boosts across logins.
class WorldBossData {
public:
    static constexpr EventName BOSS_START = "boss_start";
    static constexpr EventName BOSS_FIGHT_OVER = "boss_Fight_Over";
    static constexpr EventName BOSS_HP_UPDATE = "boss_hp_update";
    static constexpr EventName BOSS_HARM_UPDATE = "boss_harm_update";
    static constexpr EventName BOSS_REVIVE_TIME_UPDATE = "boss_revive_time_update";
    static constexpr EventName BOSS_OUT_FRAME = "boss_out_frame";

    static constexpr int NOT_ENOUGH_FOR_BOOST_MSG = 1216;

    static inline std::map<int, std::shared_ptr<BossVO>> data;
    static inline int currBossType = 0;
    static inline bool isStart = false;
    static inline int fireNum = 0;
    static inline int reviveRmb = 0;
    static inline int fireReviveRmb = 0;
    static inline int reviveTime = 0;
    static inline bool isRecvReviveTime = false;
    static inline bool mpState = false;
    static inline bool skillState = false;
    // Written by the boss screen: while set, the walk tests of the boss map
    // keep the player below the fence.
    static inline bool isWaiting = false;

    static void init();

    static void fight();
    static void revive();
    // callBack hears the whole reply [code, VIP level]; a success has
    // already lowered fireNum when it runs.
    static void fireRevive(std::function<void(const rt::Value&)> callBack);

    static std::shared_ptr<BossVO> getCurrBossVO();
    static void outFrame();
    static void setIsRecvReviveTime(bool b) { isRecvReviveTime = b; }
    // Before each throw of a boss fight: boosts the player can no longer pay
    // a round of are switched off here, with message 1216.
    static void upCost();

    // The boost prices for the player's level: the row of that level, else
    // the row of the highest level below it (the table may list only the
    // levels where prices change); null when none is at or below it.
    static const BossFunctionTableVO* priceRow();
    // Whole server seconds now.
    static int now();

    // Forgets everything, boosts and prices included; for tests.
    static void reset();

private:
    static void onList(const rt::Value& arr);
    static void onHp(const rt::Value& arr);
    static void onHarm(const rt::Value& arr);
    static void onReviveTime(const rt::Value& arr);
    static void onOver(const rt::Value&);
    static void arm(const std::shared_ptr<BossVO>& vo);
    static void start(const std::shared_ptr<BossVO>& vo);
    static void endEvent();
    static void cancelTimers();

    static inline bool listReceived_ = false;
    static inline std::map<int, rt::RunLoop::Id> startTimers_;
};
