/*
 * Shows an icon from the picture cache unscaled, or clears itself and waits on the event hub until
 * the picture arrives. Cached and loaded pictures both pass through take, which ends the wait
 * before it runs the callback.
 */
#include "game/view/ui/base/IconPic.h"

#include "engine/event/EventManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/BitmapData.h"

IconPic::~IconPic() {
    stopWaiting();
}

void IconPic::update(int iconId, rt::Task onComplete) {
    // The old wait and callback are dropped before the id is looked at, so after id 0 no late
    // picture can appear, and a replaced request's callback is not run.
    stopWaiting();
    fun = {};
    if (iconId == 0) {
        setBitmapData(nullptr);
        return;
    }
    std::string path = IconLoad::getUrl(iconId);
    fun = std::move(onComplete);
    if (auto cached = IconLoad::iconList.find(path); cached != IconLoad::iconList.end()) {
        take(cached->second);
        return;
    }
    setBitmapData(nullptr);
    addEvent = IconLoad::eventOf(path);
    EventManager::addEventListener(addEvent, rt::listener(this, &IconPic::onLoaded));
    IconLoad::loadData(path);
}

void IconPic::setDisable(bool disable) {
    if (disable) {
        setFilters({UiConfig::DISABLE_CMF});
    } else {
        setFilters({});
    }
}

void IconPic::onLoaded(const rt::Value& bitmap) {
    take(bitmap.native<rt::BitmapData>());
}

void IconPic::take(std::shared_ptr<rt::BitmapData> bitmap) {
    stopWaiting();
    setBitmapData(std::move(bitmap));
    setSmoothing(true);
    // The field is emptied first, so an update made inside the callback keeps the one it stores.
    rt::Task done = std::move(fun);
    fun = {};
    done.invoke();
}

void IconPic::stopWaiting() {
    if (addEvent.empty()) return;
    EventManager::removeEventListener(addEvent, rt::listener(this, &IconPic::onLoaded));
    addEvent.clear();
}
