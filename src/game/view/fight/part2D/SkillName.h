#pragma once

#include <memory>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt {
class Bitmap;
class BitmapData;
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

// stand-in: subsystem 8 (fights)
// The skill-name badge: the skill's name picture centred in the badge skin,
// grown from nothing to full size over five display frames, on the parent
// given at construction until hidden.
class SkillName : public rt::Object {
public:
    static constexpr int GROW_FRAMES = 5;

    explicit SkillName(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SkillName() override;

    void show(const std::shared_ptr<rt::BitmapData>& bitmap, double x, double y);
    void hide();

    std::shared_ptr<rt::MovieClip> skin;

private:
    void onEnterFrame(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::Bitmap> picture_;
    int grown_ = 0;
};
