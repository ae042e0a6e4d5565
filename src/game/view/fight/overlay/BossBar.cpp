#include "game/view/fight/overlay/BossBar.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/value/Conversions.h"

void BossBar::setProgress(double v, rt::Callback onComplete) {
    value = v;
    if (!barDisplayObject) return;
    // No fraction (a boss without maximum HP) shows an empty bar.
    const double shown = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
    const double x = rt::numberToInt32(barDisplayObject->width() * (1 - shown)) + initLocation;
    moveTo(x, std::move(onComplete), tweenTime != 0);
}
