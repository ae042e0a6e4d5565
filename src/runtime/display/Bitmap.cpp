/*
 * Keeps this object listed among its data's viewers for as long as it shows that data, so a change
 * to the pixels reaches it. The setters return early on an equal value, so only a real change
 * invalidates.
 */
#include "runtime/display/Bitmap.h"

#include <algorithm>

namespace rt {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, std::string_view pixelSnapping, bool smoothing)
    : bitmapData_(std::move(data)), pixelSnapping_(pixelSnapping), smoothing_(smoothing) {
    watch(true);
}

Bitmap::~Bitmap() {
    watch(false);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == bitmapData_) return;
    invalidate();
    // Must run before the assignment: watch acts on whatever bitmapData_ holds, and the old data
    // would otherwise keep a pointer to this object.
    watch(false);
    bitmapData_ = std::move(data);
    watch(true);
}

void Bitmap::setSmoothing(bool smoothing) {
    if (smoothing == smoothing_) return;
    invalidate();
    smoothing_ = smoothing;
}

void Bitmap::setPixelSnapping(std::string_view mode) {
    if (mode == pixelSnapping_) return;
    invalidate();
    pixelSnapping_ = std::string(mode);
}

Rectangle Bitmap::contentBounds(bool) const {
    return bitmapData_ ? bitmapData_->rect() : Rectangle();
}

void Bitmap::watch(bool on) {
    if (!bitmapData_) return;
    auto& viewers = bitmapData_->viewers_;
    if (on) {
        viewers.push_back(this);
    } else {
        std::erase(viewers, this);
    }
}

}  // namespace rt
