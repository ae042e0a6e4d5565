#pragma once

#include <memory>
#include <string_view>

#include "game/view/fight/overlay/BossBarPanel.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace fight {

// The boss's avatar, name and long HP bar in the fight overlay's top-right
// corner, shown when the fight has a boss. In a world boss fight the bar
// shows the common pool the server pushes, so this fight's own hits move it
// only as far as the pushes have.
class BossAvatar : public rt::Object {
public:
    static constexpr std::string_view BOSS_BAR_MC = "asset.ui.active.fightMc.BossBarMc";

    explicit BossAvatar(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~BossAvatar() override;

    void show();
    void hide();
    void align();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return panel_->part(); }
    const BossBar& hpBar() const { return panel_->hpBar(); }
    const BossBar& followBar() const { return panel_->followBar(); }

private:
    void redraw(const rt::Value& = {});

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<BossBarPanel> panel_;
};

}  // namespace fight
