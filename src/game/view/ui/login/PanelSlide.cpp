#include "game/view/ui/login/PanelSlide.h"

#include <cmath>
#include <utility>

#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/DisplayObject.h"

void PanelSlide::in(const std::shared_ptr<rt::DisplayObject>& skin, int ms) {
    QvTween::del(skin.get());
    skin->setX((StageManager::width >> 1) + 300);
    skin->setY(0);
    skin->setAlpha(0);
    QvTween::to(skin, ms, {{"x", 0}, {"alpha", 1}});
}

void PanelSlide::out(const std::shared_ptr<rt::DisplayObject>& skin, int ms, rt::Callback done) {
    QvTween::del(skin.get());
    const double to = std::floor((-300.0 - StageManager::width) / 2);
    QvTween::to(skin, ms, {{"x", to}, {"alpha", 0}}, std::move(done));
}
