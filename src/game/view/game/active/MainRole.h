#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/server/RecvEvent.h"
#include "game/server/pack/LeagueFightPack.h"
#include "game/view/game/active/BaseRole.h"
#include "runtime/display/Point.h"
#include "runtime/loop/Listener.h"

namespace rt {
class Timer;
}

// The player's own figure in the world; one for the process, reached as
// `instance`. It walks either along a found path (a tap, a task, the
// minimap) or by the direction pad, re-centres the camera within the
// current scene after every move, and about once a second reports its trail
// to the server as a short path.
//
//     MainRole::instance->searchPath(x, y, "task_12");  // "MAIN_ROLE_MOVE_OVER" ("task_12") on arrival
//
// The direction pad sends "center_action" with its facing (1 to 9) every
// frame while held and null on release; the facing's step vectors come from
// MoveData.
//
// The path is kept goal first: walking runs from the last element down to
// element 0. Speeds are MoveData::A and B pixels per millisecond of the
// runtime's clock.
class MainRole : public BaseRole {
public:
    static constexpr EventName MOVE_OVER = "MAIN_ROLE_MOVE_OVER";
    static constexpr std::string_view XY_CHANGE = "MainRole_XY_CHANGE";
    static constexpr EventName TP_OVER = "main_role_tp_over";
    static constexpr double REPORT_DELAY = 1000;
    // A report needs a move of at least this much on one axis and never
    // covers a jump above JUMP.
    static constexpr int REPORT_MIN = 30;
    static constexpr int REPORT_JUMP = 2000;
    static constexpr size_t REPORT_MAX_POINTS = 10;
    static constexpr double PAD_MAX_STEP = 50;
    static constexpr EventName GO_HOME = "main_role_go_home";
    static constexpr EventName GO_HOME_UI = "main_role_go_home_ui";
    static constexpr EventName HIDE_GO_HOME_UI = "main_role_go_home_ui_hide";
    // The cast bar's length in display frames.
    static constexpr int GO_HOME_FRAMES = 150;
    // The loading screen after a cast runs this long once the server placed
    // the player, and gives up after GO_HOME_TIME_OUT without a placement.
    static constexpr double GO_HOME_LOADING = 2000;
    static constexpr double GO_HOME_TIME_OUT = 15000;
    static constexpr int GO_HOME_TIME_OUT_MSG = 1111;
    static constexpr EventName LEAGUE_FIGHT_OFFLINE =
        RecvEvent<LeagueFightPack::RECV_EVENT, LeagueFightPack::ONE_FIGHT_OVER>::name;

    static inline std::shared_ptr<MainRole> instance;
    // Makes the role and sets it as instance.
    static std::shared_ptr<MainRole> create();

    MainRole();
    ~MainRole() override;

    std::optional<std::vector<rt::Point>> wArr;
    int wIndex = -1;
    double wTime = 0;
    double trueX = 0;
    double trueY = 0;
    double walkTime = 0;
    bool isWalkStart = true;
    int32_t previousX = 0;
    int32_t previousY = 0;
    int32_t lostX = 0;
    int32_t lostY = 0;
    std::optional<std::string> moveOverEvent;

    void searchPath(int32_t tx, int32_t ty, std::optional<std::string> event = std::nullopt);
    void stop();
    void updateXYtoMapData();

    // The go-home cast: an animation on the role after which the player is
    // carried home. A cancellable cast ends at the next touch on the screen;
    // walking ends any cast.
    void goHome(bool cancellable);
    void goHomeEnd(bool finished);
    bool isGoHomeIng() const;
    // The glow under the role: the side in the guild war, else the VIP glow.
    void refreshAperture();
    const std::shared_ptr<Sprite3D>& goHomeCast() const { return goHomeMc_; }

    bool isPathWalking() const { return wIndex >= 0 && wArr; }

private:
    static double now();

    void updateInfo();
    void placeAtCentre();
    void setDisplay(double tx, double ty);
    void onPlayerData(const rt::Value&);
    void onTp(const rt::Value&);
    void onGuildName(const rt::Value&);
    void onWeaponStyle(const rt::Value&);
    void onCenterAction(const rt::Value& payload);
    void onPathStep(const rt::Value&);
    void onReport();
    void stopPathStep();
    void sortIntoScene();
    void cancelGoHome() { goHomeEnd(false); }
    void onGoHome(const rt::Value& payload);
    void onGoHomePlayEnd(const rt::Value&);
    void onCancelTouch(const rt::Value&);
    void onHomePlaced(const rt::Value&);
    void onHomeTimeOut();
    void onHomeLoaded();
    void onVip(const rt::Value&);
    void applyVipGlow();

    // The guild war: touching an enemy starts a real-time fight, whose end
    // (or the end of the war) may send the player home.
    void onRoleCrash(const rt::Value& payload);
    void onWarFightStart(const rt::Value&);
    void onWarFightOver(const rt::Value& result);
    void onWarFightOffline(const rt::Value& reply);
    void onWarFightLoadTimeOut(const rt::Value& reply);
    void onLeagueWarOver(const rt::Value&);
    void endWarFight(int result, int message);
    void stopWarFightListening();

    std::unique_ptr<rt::Timer> reportTimer_;
    std::shared_ptr<Sprite3D> goHomeMc_;
    uint64_t homeTimeOut_ = 0;
    rt::Callback onPlayerData_;
    rt::Callback onTp_;
    rt::Callback onGuildName_;
    rt::Callback onWeaponStyle_;
    rt::Callback onCenterAction_;
    rt::Callback onPathStep_;
    rt::Callback onGoHome_;
    rt::Callback onGoHomePlayEnd_;
    rt::Callback onCancelTouch_;
    rt::Callback onHomePlaced_;
    rt::Callback onVip_;
    rt::Callback onRoleCrash_;
    rt::Callback onWarFightStart_;
    rt::Callback onWarFightOver_;
    rt::Callback onWarFightOffline_;
    rt::Callback onWarFightLoadTimeOut_;
    rt::Callback onLeagueWarOver_;
};
