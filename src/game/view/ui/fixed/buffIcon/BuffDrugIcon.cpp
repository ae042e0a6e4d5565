/*
 * Shows one icon whose kind, fixed at construction, decides its skin class, its place and its rule
 * for being visible. The constructor starts the skin load, and onSkin() finishes the setup and
 * shows the icon. From show() to hide() it follows the drug model's update event and listens for
 * taps, which open the tooltip.
 */
#include "game/view/ui/fixed/buffIcon/BuffDrugIcon.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/BuffDrugData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/buffIcon/BuffDrugTips.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/io/Log.h"

namespace {

// Puts the drug icon 80 to the right of the HP bag, which stands at BUFFDRUG_X itself.
constexpr int DRUG_OFFSET_X = 80;

}  // namespace

std::string BuffDrugIcon::skinUrl() {
    return Config::ASSET_UI_URL + "buffIcon.skn";
}

// Any type other than HP_BAG becomes DRUG, so 5 is stored as 1. offsetX_ is computed from type_,
// so type_ must stay declared before it.
BuffDrugIcon::BuffDrugIcon(rt::DisplayObjectContainer& parent, int type)
    : parent_(&parent), type_(type == HP_BAG ? HP_BAG : DRUG), offsetX_(type_ == DRUG ? DRUG_OFFSET_X : 0) {
    tips_ = std::make_shared<BuffDrugTips>();
    skinLoad_ =
        std::make_unique<PopupSkinLoad>(skinUrl(), std::string(type_ == DRUG ? DRUG_CLASS : HP_BAG_CLASS),
                                        [this](auto loaded) { onSkin(loaded); });
}

BuffDrugIcon::~BuffDrugIcon() {
    // Released first, because its callback holds this object's address.
    skinLoad_.reset();
    EventManager::removeEventListener(BuffDrugData::UPDATE, rt::listener(this, &BuffDrugIcon::update));
    if (touch_) touch_->stop();
}

void BuffDrugIcon::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the buff icon's skin did not load; the icon stays off the screen");
        return;
    }
    skin_ = std::move(loaded);
    skin_->setName(type_ == DRUG ? "buffDrugIcon" : "hpBagIcon");
    // A tap anywhere on the icon is a tap on the icon.
    skin_->setMouseChildren(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BuffDrugIcon::onClick));
    align();
    // A show() made before the skin was in did nothing, so the icon is shown from here.
    show();
}

void BuffDrugIcon::align() {
    if (!skin_) return;
    skin_->setX(UiConfig::BUFFDRUG_X + offsetX_);
    skin_->setY(UiConfig::BUFFDRUG_Y);
}

void BuffDrugIcon::show() {
    if (!skin_) return;
    // Changes made while hidden were not heard, so the list is read once right after the listener
    // is added.
    EventManager::addEventListener(BuffDrugData::UPDATE, rt::listener(this, &BuffDrugIcon::update));
    update();
    touch_->start();
}

void BuffDrugIcon::hide(const rt::Value&) {
    if (!skin_) return;
    EventManager::removeEventListener(BuffDrugData::UPDATE, rt::listener(this, &BuffDrugIcon::update));
    if (auto* at = skin_->parent()) at->removeChild(skin_.get());
    touch_->stop();
}

void BuffDrugIcon::update(const rt::Value&) {
    const bool shown = type_ == HP_BAG || !BuffDrugData::data.empty();
    if (shown) {
        if (skin_->parent() != parent_) parent_->addChild(skin_);
    } else if (auto* at = skin_->parent()) {
        at->removeChild(skin_.get());
    }
}

void BuffDrugIcon::onClick(const rt::Value& target) {
    if (target.native<rt::DisplayObject>().get() != skin_.get()) return;
    // The tooltip's corner goes to the icon's lower left: with y 100 and height 60 it opens at y
    // 160.
    tips_->show(static_cast<int>(skin_->x()), static_cast<int>(skin_->y() + skin_->height()), type_);
}
