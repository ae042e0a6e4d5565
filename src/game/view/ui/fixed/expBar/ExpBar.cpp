/*
 * Fills a progress bar, inherited from BaseProgressBar, with the player's share of the experience
 * needed. The skin and the parent may arrive in either order, so both start and onSkin add the one
 * to the other when they find it there.
 */
#include "game/view/ui/fixed/expBar/ExpBar.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/io/Log.h"

std::string ExpBar::skinUrl() {
    return Config::ASSET_UI_URL + "expBar.skn";
}

ExpBar::ExpBar(rt::DisplayObjectContainer&) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(CLASS_NAME),
                                                [this](auto loaded) { onSkin(loaded); });
}

ExpBar::~ExpBar() {
    skinLoad_.reset();
    EventManager::removeEventListener(PlayerData::EXP_UPDATE, rt::listener(this, &ExpBar::update));
}

void ExpBar::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the exp bar's skin did not load; the bar stays off the screen");
        return;
    }
    skin_ = std::move(loaded);
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    // The width is set first and the size read back afterwards, since align works with the size
    // the skin really has after stretching.
    skin_->setWidth(StageManager::width);
    skinW_ = skin_->width();
    skinH_ = skin_->height();
    if (auto bar = skin_->getChildByName("bar")) setup(bar, TWEEN_MS);
    if (auto parent = parent_.lock()) parent->addChild(skin_);
    EventManager::addEventListener(PlayerData::EXP_UPDATE, rt::listener(this, &ExpBar::update));
    align();
    update();
}

void ExpBar::start(const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    // Kept for onSkin, which uses it if the skin is not there yet.
    parent_ = parent;
    if (skin_ && parent) parent->addChild(skin_);
}

void ExpBar::update(const rt::Value&) {
    if (!skin_) return;
    const int max = PlayerData::maxExp();
    // With 250 of 1000 the bar stands at 0.25. A need of 0 gives an empty bar instead of a
    // division by zero, and a surplus is held at full.
    const double v = max > 0 ? static_cast<double>(PlayerData::exp()) / max : 0;
    setProgress(std::clamp(v, 0.0, 1.0));
}

void ExpBar::align() {
    if (!skin_) return;
    skin_->setX((StageManager::width - skinW_) / 2);
    skin_->setY(StageManager::height - skinH_);
}
