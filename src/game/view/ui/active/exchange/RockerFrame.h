#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
namespace rt {
class Event;
}

// The qi-circulation tilt game inside the exchange window: for twenty
// seconds the player steers a ball left and right, picks up an orb at one
// side and carries it to the centre, at most five times; the ball must stay
// between the borders. The device's tilt steers where there is an
// accelerometer; elsewhere the two buttons (and the arrow keys) set a drift.
// The game ends once, on time, on the fifth orb's absorb, or on a lost
// ball, and reports the run's learn points (LearnData::runEend).
class RockerFrame : public rt::Object {
public:
    static constexpr EventName ROCKER_OVER = "rocker_frame_over";
    static constexpr EventName SHOW_POPUP = "show_popup";
    static constexpr std::string_view SKIN = "asset.ui.active.exchangeMc.RockerMc";
    static constexpr int LEFT_BORDER = -300;
    static constexpr int RIGHT_BORDER = 277;
    static constexpr int COUNT_DOWN = 20;
    static constexpr int LEARN_NUM = 5;
    static constexpr double BUTTON_DRIFT = 0.1;
    static constexpr int KEY_LEFT = 37;
    static constexpr int KEY_RIGHT = 39;

    explicit RockerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RockerFrame() override;

    void show();
    void hide();

    // The learn points of a run of income n with `orbs` brought, lost or not.
    static int result(int n, int orbs, bool lost);

    bool isShowing() const;
    const std::shared_ptr<rt::MovieClip>& ballMc() const { return ballMc_; }
    const std::shared_ptr<rt::MovieClip>& learnMc() const { return learnMc_; }
    int learnNum = 0;
    int countDown = 0;
    bool isLose = false;
    double accX = 0;

private:
    void onFrame(const rt::Value&);
    void onTime(const rt::Value&);
    void onAcc(const rt::Value& x);
    void onClick(const rt::Value& target);
    void onKey(rt::Event& event);
    void placeOrb();
    void deliver();
    void onAbsorb(const rt::Value&);
    void timerStep();
    void gameOver();
    void stopFrames();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> ballMc_;
    std::shared_ptr<rt::MovieClip> learnMc_;
    std::shared_ptr<rt::MovieClip> absorbMc_;
    std::shared_ptr<Touch> touch_;
    std::optional<std::string> event;
    bool running_ = false;
    bool over_ = false;
    bool listeningKeys_ = false;
};
