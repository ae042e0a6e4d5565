/*
 * Scales a sprite horizontally to show a value, set at once or moved by QvTween, which reads and
 * writes it by name. Each new value passes through setValue to apply, and the sprite's SETUP_END
 * runs apply again, so a value set before the picture came still takes effect.
 */
#include "engine/ui/progressBar/ProgressBarStretch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/Frame.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/ui/tweenStyle/QvTween.h"

namespace {

constexpr std::string_view VALUE = "value";

// The frame the sprite shows now, or null while it has no picture.
const Frame* shownFrame(const Sprite3D& sprite) {
    const auto& data = sprite.getTextureData();
    if (!data || data->frames().empty()) return nullptr;
    const auto& frames = data->frames();
    // A negative frame counts as 0 and one past the end as the last, so frame 5 of 3 gives index
    // 2.
    const size_t index =
        std::clamp<size_t>(static_cast<size_t>(std::max(0, sprite.currentFrame())), 0, frames.size() - 1);
    return frames[index].get();
}

}  // namespace

ProgressBarStretch::~ProgressBarStretch() {
    if (skin_)
        skin_->removeEventListener(Sprite3D::SETUP_END, rt::listener(this, &ProgressBarStretch::onSetupEnd));
}

void ProgressBarStretch::setup(std::shared_ptr<Sprite3D> sprite) {
    // The listener moves with the sprite, so the bar stops reacting to the old one. The new sprite
    // is not scaled here but at the next value or SETUP_END.
    if (skin_)
        skin_->removeEventListener(Sprite3D::SETUP_END, rt::listener(this, &ProgressBarStretch::onSetupEnd));
    skin_ = std::move(sprite);
    if (skin_)
        skin_->addEventListener(Sprite3D::SETUP_END, rt::listener(this, &ProgressBarStretch::onSetupEnd));
}

void ProgressBarStretch::setProgress(double v) {
    // 0 / 0 (a figure with no hit points at all) shows an empty bar rather
    // than a sprite of no number size.
    v = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
    if (tweenTime == 0) {
        setValue(v);
    } else {
        QvTween::to(shared_from_this(), tweenTime, {{std::string(VALUE), v}});
    }
}

void ProgressBarStretch::setValue(double v) {
    value_ = v;
    apply();
}

void ProgressBarStretch::apply() {
    if (!skin_) return;
    if (barLength == -1) {
        skin_->scaleX = value_;
        return;
    }
    const Frame* frame = shownFrame(*skin_);
    if (!frame || frame->width == 0) return;
    // A barLength of 57 over a picture 114 wide at value 0.5 gives a scale of 0.25, which shows
    // 28.5 pixels.
    skin_->scaleX = static_cast<double>(barLength) / frame->width * value_;
}

void ProgressBarStretch::onSetupEnd(const rt::Value&) {
    apply();
}

bool ProgressBarStretch::getTweenValue(std::string_view name, double& v) const {
    // QvTween asks this when a tween starts and leaves the property out on false.
    if (name != VALUE) return false;
    v = value_;
    return true;
}

void ProgressBarStretch::setTweenValue(std::string_view name, double v) {
    if (name == VALUE) setValue(v);
}
