/*
 * Brings a skin from loadSkin() to the screen: onSkin() keeps it, wires its taps to onClick(),
 * lets the subclass bind its parts, hands it to the cover and calls show().
 */
#include "game/view/boss/BossPopup.h"

#include <string>

#include "engine/touch/Touch.h"
#include "game/view/boss/WorldBossFrame.h"
#include "game/view/ui/popup/PopupSkinLoad.h"

BossPopup::BossPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : cover_(parent) {}

BossPopup::~BossPopup() {
    // The load's callback holds a bare this, so the load is dropped before the members go.
    skinLoad_.reset();
}

void BossPopup::loadSkin(std::string_view skinClass) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(WorldBossFrame::skinUrl(), std::string(skinClass),
                                                [this](auto loaded) { onSkin(loaded); });
}

void BossPopup::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) return;
    skin_ = std::move(loaded);
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &BossPopup::onClick));
    // Runs before show(), which may then use the bound parts.
    onSkinIn();
    cover_.attach(skin_, touch);
    show();
}

bool BossPopup::putOn() {
    return cover_.show();
}

void BossPopup::takeOff() {
    cover_.hide();
}

void BossPopup::align() {
    cover_.align();
}
