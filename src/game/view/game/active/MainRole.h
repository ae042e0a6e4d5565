#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    static constexpr std::string_view MOVE_OVER = "MAIN_ROLE_MOVE_OVER";
    static constexpr std::string_view XY_CHANGE = "MainRole_XY_CHANGE";
    static constexpr std::string_view TP_OVER = "main_role_tp_over";
    static constexpr std::string_view CENTER_ACTION = "center_action";
    static constexpr double REPORT_DELAY = 1000;
    // A report needs a move of at least this much on one axis and never
    // covers a jump above JUMP.
    static constexpr int REPORT_MIN = 30;
    static constexpr int REPORT_JUMP = 2000;
    static constexpr size_t REPORT_MAX_POINTS = 10;
    static constexpr double PAD_MAX_STEP = 50;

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

    // The go-home cast that a walk cancels; the cast itself comes with the
    // go-home screen.
    virtual void cancelGoHome() {}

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

    std::unique_ptr<rt::Timer> reportTimer_;
    rt::Callback onPlayerData_;
    rt::Callback onTp_;
    rt::Callback onGuildName_;
    rt::Callback onWeaponStyle_;
    rt::Callback onCenterAction_;
    rt::Callback onPathStep_;
};
