#pragma once

#include <memory>
#include <string_view>

#include "runtime/value/Value.h"

class QvSound;
class RecruitCard;

// The reactions that belong to no single screen: the task reward popup and
// its finish light, the busy indicator while a task is removed, the region
// name banner, the HP-bag notices, the fight-power popup, the dialog that
// tells the player the guild is gone, the card of a partner won in a
// scripted choice and the guild-war music. It keeps no model: each reaction
// reads the models when its event arrives and shows now, hands the reaction
// to the component that shows it later, or does nothing.
//
//     InfoEvent::init();          // once per run, by ViewManager::init
//     InfoEvent::start();         // at every world entry
//     InfoEvent::showDeadInfo();  // after a lost fight, once its layer closed
//
// The listeners stay for the whole run, across logouts; only the partner
// card's ends after its first event and the wait for a drama chat's end
// after its one use.
class InfoEvent {
public:
    static constexpr std::string_view LEAGUE_WAR_MUSIC = "sound/leagueFight.mp3";
    static constexpr int DISBANDED_MSG = 401;
    static constexpr int KICKED_MSG = 402;
    static constexpr int HP_BAG_RESTORE_MSG = 403;
    static constexpr int HP_BAG_POINTS_MSG = 404;

    // The guild-war music; kept after it is stopped, so later returns to
    // the world stop the same handle again.
    static inline std::shared_ptr<QvSound> sound;

    static void init();
    static void start();
    static void showDeadInfo();

    // Whether a reward check waits for the drama chat to end; for tests.
    static bool waitsForChatOver() { return waitingChat_; }
    // The listeners off and the statics back, as a new process would; for tests.
    static void reset();

private:
    static bool isFixedShowing();
    static bool isChatting();

    static void onGetPrize(const rt::Value& payload);
    static void onTaskDel(const rt::Value& tableId);
    static void onTaskDelOver(const rt::Value& payload);
    static void onRegChange(const rt::Value& payload);
    static void onHpBagUpdate(const rt::Value& payload);
    static void onHpBagReduce(const rt::Value& amount);
    static void onStrengthUpdate(const rt::Value& payload);
    static void onBeKicked(const rt::Value& disbanded);
    static void onShowCard(const rt::Value& serverId);
    static void onLeagueWarEnter(const rt::Value& payload);
    static void onStateChangeMusic(const rt::Value& payload);
    static void onChatOver(const rt::Value& payload);

    static void showTaskPopupWhenFree();
    static void onLeagueLossOk();

    static inline bool waitingChat_ = false;
    static inline std::shared_ptr<RecruitCard> card_;
};
