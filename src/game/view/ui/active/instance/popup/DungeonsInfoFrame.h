#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class InstanceTableVO;
class ModeScroll;
namespace mail {
class PrizeFrame;
}
class Touch;

// The detail of one instance in one mode over the chapter map: description,
// level, vitality cost, boss picture, a force rating and the prizes it can
// drop, with the mode switch once the instance is passed. Its three starts
// (a run fought fight by fight, a sweep, an instant win) test every limit the
// client knows before anything is sent, offering vitality, sweep points or a
// recharge when something is short. Built once with the chapter window, on
// the window's own host.
class DungeonsInfoFrame : public rt::Object {
public:
    static constexpr std::string_view CAMPAIGN_INFO_NAME = "asset.ui.active.instanceMc.PopupMc";
    static constexpr EventName MAIN_FRAME_START_OR_STOP = "main_frame_start_or_stop";
    static constexpr int NORMAL_MODE = 0;
    static constexpr int ELITE_MODE = 1;
    static constexpr std::array<int, 2> SWEEP_POINT_SPEND = {1, 2};
    static constexpr std::array<int, 2> WIN_ITEM_NUM = {1, 2};
    static constexpr int WINI_TEMID = 131000;
    static constexpr int FIGHT = 0, SWEEP = 1, WIN = 2;

    // Ingots an instant win costs without scrolls, normal and elite: price
    // rows 37 and 38.
    static inline int rmb1 = 0;
    static inline int rmb2 = 0;
    static inline std::shared_ptr<InstanceTableVO> instanceTableVO;
    static inline bool isSweep = false;
    static inline bool isNotPrompt = false;
    static inline bool isNotPrompt1 = false;

    explicit DungeonsInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~DungeonsInfoFrame() override;

    static std::string iconUrl(int bossIcon);
    // Message id and colour of the force rating of team strength t against
    // the recommended r.
    struct Rating {
        int msg;
        std::string_view colour;
    };
    static Rating rate(double t, double r);

    void show(const std::shared_ptr<InstanceTableVO>& row);
    void hide();
    void unShowDungeonsInfo();
    void showInfo();
    void goOnSweep(bool b);
    void updataVit(bool b);
    void align();

    bool isShow() const { return isShow_; }
    bool onStage() const;
    int autoOrWin() const { return autoOrWin_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<ModeScroll>& modeScroll() const { return mode_; }
    const std::shared_ptr<mail::PrizeFrame>& prizes() const { return prizes_; }
    size_t prizeCount() const;

    void tap(std::string_view name);

private:
    void fill();
    bool passedIn(int mode) const;
    bool passedAny() const;
    bool vitShort() const;
    void sweepChecks(int kind);
    void buyVit(std::function<void()> then, int kind);
    void startFight();
    void startSweep();
    void startWin();
    void waitOutcome();
    void onOutcome(const rt::Value&);
    void onClick(const rt::Value& target);
    void onModeChange(const rt::Value& normal);
    void onVit(const rt::Value&);
    void onBossIcon(const rt::Value& bitmap);
    void loadBoss();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> under_;
    std::shared_ptr<rt::DisplayObjectContainer> boss_;
    std::shared_ptr<ModeScroll> mode_;
    std::shared_ptr<mail::PrizeFrame> prizes_;
    std::shared_ptr<Touch> touch_;
    std::string bossUrl_;
    int autoOrWin_ = FIGHT;
    bool isShow_ = false;
};
