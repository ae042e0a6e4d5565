#pragma once

#include <memory>
#include <string>

#include "game/view/fight/part2D/BossBar.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt {
class Bitmap;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt

// The world boss's portrait on the boss screen: name, picture and the HP
// bar of the common pool, redrawn on every HP push while shown. The HP fill
// jumps; a trailing fill follows in a tween of twenty frame times, so each
// loss shows for a moment. Built over the screen skin's part "avatarMc",
// which it owns while shown and puts back on top of the skin on each show.
class BossAvatar : public rt::Object {
public:
    BossAvatar(std::shared_ptr<rt::DisplayObjectContainer> parent,
               std::shared_ptr<rt::DisplayObjectContainer> part);
    ~BossAvatar() override;

    void show();
    void hide();
    void align();
    void draw();

    const BossBar& hpBar() const { return hpBar_; }
    const BossBar& followBar() const { return followBar_; }

private:
    void onHp(const rt::Value&) { draw(); }
    void onIcon(const rt::Value& bitmap);
    void loadIcon(int icon);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> part_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::DisplayObject> edgeMc_;
    std::shared_ptr<rt::MovieClip> fireMc_;
    std::shared_ptr<rt::Bitmap> picture_;
    BossBar hpBar_;
    BossBar followBar_;
    std::string waiting_;
};
