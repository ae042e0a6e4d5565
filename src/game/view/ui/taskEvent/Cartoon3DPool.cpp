/*
 * Sets up one fixed 3D animation from URL and reports the pool loaded through loadOver. The usual
 * path is the group's SETUP_END event into onSetupEnd. When there is no sprite to wait for,
 * endIfEmpty closes the loading instead, either straight from start or after the description's
 * load event.
 */
#include "game/view/ui/taskEvent/Cartoon3DPool.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "runtime/io/Log.h"

void Cartoon3DPool::start(const Row&) {
    beginLoading();
    sp3dGroup = std::make_shared<Sprite3DGroup>();
    sp3dGroup->addEventListener(Sprite3D::SETUP_END, rt::listener(this, &Cartoon3DPool::onSetupEnd));
    sp3dGroup->setupUrl(std::string(URL), false);
    // The setup may already have ended inside setupUrl, with onSetupEnd calling loadOver; going on
    // could end the loading twice.
    if (!isLoading) return;
    if (LoadManager::isLoading(URL)) {
        // Heard after the group's own listener, which registered first.
        EventManager::addEventListener(LoadManager::eventOf(URL),
                                       rt::listener(this, &Cartoon3DPool::onDescription));
        return;
    }
    endIfEmpty();
}

void Cartoon3DPool::onDescription(const rt::Value&) {
    EventManager::removeEventListener(LoadManager::eventOf(URL),
                                      rt::listener(this, &Cartoon3DPool::onDescription));
    endIfEmpty();
}

void Cartoon3DPool::endIfEmpty() {
    if (!isLoading || sp3dGroup->loadingChildren() > 0) return;
    rt::log("taskEvent", std::string(URL) + " gave no cartoon to set up");
    // Dropped before loadOver, so a late SETUP_END cannot end the same loading again.
    sp3dGroup->removeEventListener(Sprite3D::SETUP_END, rt::listener(this, &Cartoon3DPool::onSetupEnd));
    loadOver();
}

void Cartoon3DPool::onSetupEnd(const rt::Value&) {
    sp3dGroup->removeEventListener(Sprite3D::SETUP_END, rt::listener(this, &Cartoon3DPool::onSetupEnd));
    loadOver();
}

void Cartoon3DPool::dispose() {
    // The description may still be loading at this point; its event must not reach a disposed
    // pool.
    EventManager::removeEventListener(LoadManager::eventOf(URL),
                                      rt::listener(this, &Cartoon3DPool::onDescription));
    if (sp3dGroup) sp3dGroup->dispose();
}
