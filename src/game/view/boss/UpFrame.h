#pragma once

#include <memory>
#include <string_view>

#include "game/view/boss/BossPopup.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// The boost popup of the world boss: unlimited inner power (MP) and
// unlimited chains (skills) for the player's fights, each priced in gold
// ingots per round at the player's level. Switching one on is sent at once
// and the flag set without waiting: the server charges each round, and the
// check before each throw switches both off when a round can no longer be
// paid. Opened from the boss screen and from the fight's boost button.
class UpFrame : public BossPopup {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.worldBossMc.UpMc";
    static constexpr int NO_RMB_MSG = 99995;
    static constexpr int RMB_MSG = 273;
    static constexpr int ROUND_MSG = 1222;

    explicit UpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void show() override;
    void hide() override;

private:
    void onClick(const rt::Value& target) override;
    void draw();
};
