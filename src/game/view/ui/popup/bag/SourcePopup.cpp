/*
 * Takes a popup from the loading of its skin to its display. load() raises the busy indicator and
 * listens for the movie; onSkin() ends the wait, creates the skin and then builds, aligns and
 * shows it. If the class yields no skin, later calls to show() do nothing. pending links requests
 * to drawing: show() draws it and hide() resets it to 0.
 */
#include "game/view/ui/popup/bag/SourcePopup.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

std::string SourcePopup::URL() {
    return Config::ASSET_UI_URL + "source.skn";
}

SourcePopup::SourcePopup(std::shared_ptr<rt::DisplayObjectContainer> parent, std::string className)
    : parent_(std::move(parent)), className_(std::move(className)) {
    backdrop = std::make_shared<rt::Sprite>();
}

SourcePopup::~SourcePopup() {
    EventManager::removeEventListener(UiLoader::eventOf(URL()), rt::listener(this, &SourcePopup::onSkin));
    // Hidden only if the wait is still on, since onSkin() has otherwise taken the indicator down
    // already.
    if (skinWait_) SmallLoading::hide();
}

void SourcePopup::load() {
    SmallLoading::show(0);
    skinWait_ = true;
    EventManager::addEventListener(UiLoader::eventOf(URL()), rt::listener(this, &SourcePopup::onSkin));
    UiLoader::load(URL());
}

void SourcePopup::onSkin(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(URL()), rt::listener(this, &SourcePopup::onSkin));
    skinWait_ = false;
    SmallLoading::hide();
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(className_);
    if (!skin) return;
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &SourcePopup::onClick));
    // Building comes before showing because show() may draw the pending item at once, using the
    // controls made here.
    build();
    align();
    show();
}

void SourcePopup::show() {
    if (!skin) return;
    if (auto parent = parent_.lock()) {
        // Added before the skin, so the backdrop lies beneath it and does not cover its buttons.
        parent->addChild(backdrop);
        parent->addChild(skin);
    }
    touch->start();
    if (pending != 0) draw(pending);
}

void SourcePopup::hide() {
    // Reset before the skin is tested, so hiding during the load also drops the item waiting for
    // it.
    pending = 0;
    if (!skin) return;
    for (const std::shared_ptr<rt::DisplayObject>& part :
         {std::static_pointer_cast<rt::DisplayObject>(skin),
          std::static_pointer_cast<rt::DisplayObject>(backdrop)}) {
        if (part->parent()) part->parent()->removeChild(part.get());
    }
    touch->stop();
}

void SourcePopup::align() {
    StageCover::draw(*backdrop);
    if (!skin) return;
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
}
