#pragma once

#include <memory>
#include <string_view>

#include "engine/gpu/group/Sprite3DGroup.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"

// The pool of the 3D cartoon (doId 32): no script, but the one composite
// animation every such row shows, set up ahead. It counts as loaded once
// every sprite of the animation has its texture, or at once when the
// animation cannot be read or holds no sprite (logged).
class Cartoon3DPool : public BaseTaskEventPool {
public:
    static constexpr std::string_view URL = "ui3d/xuYan/xuYan.xml";

    Cartoon3DPool() : BaseTaskEventPool("") {}

    std::shared_ptr<Sprite3DGroup> sp3dGroup;

    void start(const Row& row) override;
    void dispose() override;

private:
    void onSetupEnd(const rt::Value&);
    void onDescription(const rt::Value&);
    // Ends the loading when the group has settled without any sprite to
    // wait for.
    void endIfEmpty();
};
