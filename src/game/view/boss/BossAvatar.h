#pragma once

#include <memory>

#include "game/view/fight/overlay/BossBarPanel.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The world boss's portrait on the boss screen: name, picture and the HP
// bar of the common pool, redrawn on every HP push while shown. Built over
// the screen skin's part "avatarMc", which it owns while shown and puts back
// on top of the skin on each show.
class BossAvatar : public rt::Object {
public:
    BossAvatar(std::shared_ptr<rt::DisplayObjectContainer> parent,
               std::shared_ptr<rt::DisplayObjectContainer> part);
    ~BossAvatar() override;

    void show();
    void hide();
    void align();
    void draw();

    const BossBar& hpBar() const { return panel_->hpBar(); }
    const BossBar& followBar() const { return panel_->followBar(); }

private:
    void onHp(const rt::Value&) { draw(); }

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<BossBarPanel> panel_;
};
