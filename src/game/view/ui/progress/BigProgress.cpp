#include "game/view/ui/progress/BigProgress.h"

#include "engine/manager/GcManager.h"
#include "game/view/ViewManager.h"

void BigProgress::show(double /*value*/, std::string_view bg, std::string_view small, Callback onBgReady) {
    bgUrl = bg;
    smallUrl = small;
    isShow_ = true;
    ViewManager::open(ViewManager::BIG_PROGRESS);
    if (onBgReady) onBgReady();
}

void BigProgress::hide(int gcLevel) {
    if (!isShow_) return;
    isShow_ = false;
    ViewManager::close(ViewManager::BIG_PROGRESS);
    GcManager::gc(gcLevel);
}

void BigProgress::virtualProgress(double lengthMs, Callback callback) {
    auto& loop = rt::RunLoop::instance();
    if (timer_) loop.cancel(timer_);
    timer_ = loop.schedule(lengthMs, rt::listener([callback = std::move(callback)] {
                               timer_ = 0;
                               if (callback) callback();
                           }));
}

void BigProgress::reset() {
    if (timer_) rt::RunLoop::instance().cancel(timer_);
    timer_ = 0;
    isShow_ = false;
    bgUrl.clear();
    smallUrl.clear();
}
