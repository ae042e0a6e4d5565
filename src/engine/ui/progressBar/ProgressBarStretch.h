#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Sprite3D;

// A bar on the GPU sprite tree that shows a value from 0 to 1 by stretching
// a sprite horizontally: the health and energy bars above fight figures.
//
//     hpBar = std::make_shared<ProgressBarStretch>();
//     hpBar->barLength = 57;
//     hpBar->tweenTime = 500;
//     hpBar->setup(barSprite);
//     hpBar->setProgress(hp / maxHp);
//
// With barLength -1 the sprite's own width is the full bar; otherwise the
// full bar is barLength pixels whatever the width of its picture, which is
// why a sprite still waiting for its picture is scaled at its "setup_end".
// "value" is a tween property, so a tweened change runs on QvTween, which
// holds the bar until it ends. Held by shared_ptr; it holds its sprite.
class ProgressBarStretch : public rt::Object, public ITweenTarget {
public:
    ~ProgressBarStretch() override;

    void setup(std::shared_ptr<Sprite3D> sprite);
    // Clamped to 0..1; tweened over tweenTime ms unless that is 0.
    void setProgress(double v);

    double value() const { return value_; }
    // Applies the value to the sprite at once.
    void setValue(double v);

    bool getTweenValue(std::string_view name, double& v) const override;
    void setTweenValue(std::string_view name, double v) override;

    const std::shared_ptr<Sprite3D>& skin() const { return skin_; }

    int32_t barLength = -1;
    int32_t tweenTime = 0;

private:
    void apply();
    void onSetupEnd(const rt::Value& payload);

    std::shared_ptr<Sprite3D> skin_;
    double value_ = 1;
};
