#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The burst that plays over a building's panel when its level-up was
// answered, with the building sound. The clip is a fresh one each time; it
// is watched on every display frame until it shows its last frame, then it
// stops, leaves its holder and done runs. Dropping the effect (the popup
// hides, the panel is gone) takes the clip off at once without done.
//
//     effect_ = std::make_shared<BuildingLvUpEffect>();
//     effect_->play(*skin, 0, 0, [this] { redraw(); });
class BuildingLvUpEffect : public rt::Object {
public:
    static constexpr const char* SOUND = "sound/buildingUp.mp3";

    ~BuildingLvUpEffect() override;

    void play(rt::DisplayObjectContainer& holder, double x, double y, std::function<void()> done = {});
    void stop();
    bool isPlaying() const { return clip_ != nullptr; }

private:
    void onEnterFrame(const rt::Value&);

    std::shared_ptr<rt::MovieClip> clip_;
    std::function<void()> done_;
};
