#pragma once

#include <memory>
#include <string_view>

#include "game/view/fight/overlay/realTime/InfoFrame.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The frame over a real-time duel while both clients load it: this player's
// panel and the rival's side by side, each with its bar and percentage.
// When both sides have reached 100 % the frame closes and the fight starts.
//
// Completion is kept per side, not as a count of announcements: the server
// may relay the rival's 100 % more than once, and two relays must not stand
// in for this player's own completion.
//
// The fight overlay makes it once, on the tips layer, and shows it for each
// real-time fight; hiding the overlay hides it without starting the fight.
class RealTimeLoadFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.fightMc.RealTimeLoadMc";
    static constexpr double BACKDROP_ALPHA = 0.4;

    explicit RealTimeLoadFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RealTimeLoadFrame() override;

    void show() override;
    void hide() override;
    void align() override;

    bool isShow() const;

    std::shared_ptr<rt::Sprite> skin;
    std::shared_ptr<rt::Sprite> backdrop;
    // Panel 1 is this player, panel 2 the rival.
    std::shared_ptr<InfoFrame> selfInfo;
    std::shared_ptr<InfoFrame> rivalInfo;
    bool selfComplete = false;
    bool rivalComplete = false;

private:
    void fill();
    void onSelfProgress(const rt::Value& fraction);
    void onRivalProgress(const rt::Value& percent);
    void onComplete(const rt::Value&);
    void listen(bool on);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
