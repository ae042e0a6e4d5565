/*
 * Hands drag requests to the stage, which keeps the drag state; off the stage both do nothing.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Stage.h"

namespace rt {

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    if (Stage* s = stage()) s->beginDrag(*this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (Stage* s = stage()) s->endDrag(*this);
}

}  // namespace rt
