/*
 * Puts up the busy indicator, listens for the movie's event and starts the load. The first answer,
 * or destruction before it, undoes the wait once through stopWaiting(), and an answer then passes
 * on the skin or null.
 */
#include "game/view/ui/popup/PopupSkinLoad.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/skin/ClassRegistry.h"

PopupSkinLoad::PopupSkinLoad(std::string url, std::string skinClass, Ready ready)
    : url_(std::move(url)), skinClass_(std::move(skinClass)), ready_(std::move(ready)) {
    SmallLoading::show(0);
    // Raised before the load starts: an answer from inside that call would otherwise find it down,
    // and stopWaiting() would leave the indicator up.
    waiting_ = true;
    EventManager::addEventListener(UiLoader::eventOf(url_), rt::listener(this, &PopupSkinLoad::onLoaded));
    // A movie already in answers at once, from inside this call.
    UiLoader::load(url_);
}

PopupSkinLoad::~PopupSkinLoad() {
    stopWaiting();
}

void PopupSkinLoad::stopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    SmallLoading::hide();
    EventManager::removeEventListener(UiLoader::eventOf(url_), rt::listener(this, &PopupSkinLoad::onLoaded));
}

void PopupSkinLoad::onLoaded(const rt::Value& ok) {
    stopWaiting();
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    if (ok.toBool()) skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(skinClass_);
    if (ready_) ready_(std::move(skin));
}
