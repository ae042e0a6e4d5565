/*
 * Turns a value into a place for the bar clip and either sets that place or tweens to it. setup
 * must come first, as it records the full place from which positionFor counts. Without a clip
 * nothing is moved.
 */
#include "engine/ui/progressBar/BaseProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Conversions.h"

void BaseProgressBar::setup(std::shared_ptr<rt::DisplayObject> bar, double time, int32_t direction) {
    barDisplayObject = std::move(bar);
    tweenTime = time;
    dir = direction;
    if (!barDisplayObject) return;
    // Read before the jump to empty below. The clip must stand at its full place here: a second
    // setup on a moved clip would take the moved place as full.
    initLocation = rt::numberToInt32(dir == DIRECTION_y ? barDisplayObject->y() : barDisplayObject->x());
    moveTo(positionFor(0), {}, false);
}

void BaseProgressBar::setProgress(double v, rt::Callback onComplete) {
    value = v;
    moveTo(positionFor(v), std::move(onComplete), tweenTime != 0);
}

void BaseProgressBar::setFastProgress(double v) {
    value = v;
    moveTo(positionFor(v), {}, false);
}

void BaseProgressBar::addProgress(double v) {
    // The clamp in positionFor makes any v from 0.5 up a full bar.
    moveTo(positionFor(v * 2), {}, tweenTime != 0);
}

void BaseProgressBar::clearTween() {
    if (barDisplayObject) QvTween::del(barDisplayObject);
}

void BaseProgressBar::destroy() {
    if (!barDisplayObject) return;
    if (auto* parent = barDisplayObject->parent()) parent->removeChild(barDisplayObject.get());
    barDisplayObject.reset();
}

double BaseProgressBar::positionFor(double v) const {
    if (!barDisplayObject) return 0;
    // A value that is no number counts as full, as the runtime's integer
    // conversion of it is 0.
    v = std::isnan(v) ? 1 : std::clamp(v, 0.0, 1.0);
    // A clip 100 high at 0.25 lies 75 below its full place; on the other axis one 200 wide at 0.25
    // lies 150 to the left.
    if (dir == DIRECTION_y) return initLocation + rt::numberToInt32(barDisplayObject->height() * (1 - v));
    return initLocation + rt::numberToInt32(barDisplayObject->width() * (v - 1));
}

void BaseProgressBar::moveTo(double position, rt::Callback onComplete, bool tween) {
    if (!barDisplayObject) return;
    const char* axis = dir == DIRECTION_y ? "y" : "x";
    if (tween) {
        QvTween::to(barDisplayObject, static_cast<int32_t>(tweenTime), {{axis, position}},
                    std::move(onComplete));
    } else if (dir == DIRECTION_y) {
        barDisplayObject->setY(position);
    } else {
        barDisplayObject->setX(position);
    }
}
