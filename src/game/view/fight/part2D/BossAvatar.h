#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/fight/part2D/BossBar.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt

namespace fight {

// The boss's avatar, name and long HP bar in the fight overlay's top-right
// corner, shown when the fight has a boss. The HP fill jumps, a trailing
// fill follows over twenty frame times. In a world boss fight the bar shows
// the common pool the server pushes, so this fight's own hits move it only
// as far as the pushes have. A boss without maximum HP shows an empty bar.
class BossAvatar : public rt::Object {
public:
    static constexpr std::string_view BOSS_BAR_MC = "asset.ui.active.fightMc.BossBarMc";

    explicit BossAvatar(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~BossAvatar() override;

    void show();
    void hide();
    void align();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const BossBar& hpBar() const { return hpBar_; }
    const BossBar& followBar() const { return followBar_; }

private:
    void redraw(const rt::Value& = {});
    void onIcon(const rt::Value& bitmap);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::DisplayObject> edgeMc_;
    std::shared_ptr<rt::MovieClip> fireMc_;
    std::shared_ptr<rt::Bitmap> picture_;
    BossBar hpBar_;
    BossBar followBar_;
    std::string waiting_;
};

}  // namespace fight
