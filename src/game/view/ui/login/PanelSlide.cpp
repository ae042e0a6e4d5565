/*
 * Slides a login panel on from the right and off to the left, first deleting the tweens still held
 * for that skin so that a quick show after a hide does not leave two of them moving it.
 */
#include "game/view/ui/login/PanelSlide.h"

#include <cmath>
#include <utility>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/DisplayObjectContainer.h"

void PanelSlide::in(const std::shared_ptr<rt::DisplayObject>& skin, int ms) {
    QvTween::del(skin.get());
    skin->setX((StageManager::width >> 1) + 300);
    skin->setY(0);
    skin->setAlpha(0);
    QvTween::to(skin, ms, {{"x", 0}, {"alpha", 1}});
}

bool PanelSlide::enter(const std::weak_ptr<rt::DisplayObjectContainer>& parent,
                       const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                       const std::shared_ptr<Touch>& touch, int ms) {
    auto host = parent.lock();
    if (!host || !skin) return false;
    host->addChild(skin);
    if (touch) touch->start();
    in(skin, ms);
    return true;
}

void PanelSlide::out(const std::shared_ptr<rt::DisplayObject>& skin, int ms, rt::Callback done) {
    QvTween::del(skin.get());
    // For a stage 960 wide, (-300 - 960) / 2 gives -630, while a panel coming in starts at 480 +
    // 300 = 780.
    const double to = std::floor((-300.0 - StageManager::width) / 2);
    QvTween::to(skin, ms, {{"x", to}, {"alpha", 0}}, std::move(done));
}
