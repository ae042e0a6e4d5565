#pragma once

#include <memory>

#include "game/view/ui/taskEvent/BaseTaskEvent.h"
#include "runtime/display/DisplayFwd.h"

class Sprite3DGroup;
class Sprite3DTween;
// The cartoon player. Kind 32 plays the pool's composite animation on the
// GPU top layer with layer 7 in front (the world, the HUD and any frame
// leave the screen), then fades it to black and transparent over a second
// before the run ends. Kind 3 rows bring 2D movie clips instead: they play
// one after another on the task-event layer, a tap moving to the next,
// since no composite animation exists for them.
class Cartoon3D : public BaseTaskEvent {
public:
    static constexpr int FADE_MS = 1000;

    Cartoon3D();

    void show() override;
    void hide() override;

    const std::shared_ptr<Sprite3DGroup>& animation() const { return group_; }
    const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }

private:
    void showGroup();
    void onPlayEnd(const rt::Value&);
    void onFaded();
    void showClip();
    void onClipTap(const rt::Value&);

    bool layerOpen_ = false;
    std::shared_ptr<Sprite3DGroup> group_;
    std::shared_ptr<Sprite3DTween> fade_;
    std::shared_ptr<rt::MovieClip> clip_;
};
