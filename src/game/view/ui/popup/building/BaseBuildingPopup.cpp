/*
 * Loads the popup's skin, keeps it across hides, and passes taps and data updates on to the
 * current page. The skin, the page and the wish to be shown can come in different orders, so
 * setPage, setType and show all go through setUp, which acts only when the three are present.
 * touch_ is created together with skin_, so code that has checked skin_ uses touch_ without a test
 * of its own. Hiding undoes what showing started but keeps skin and page for the next time.
 */
#include "game/view/ui/popup/building/BaseBuildingPopup.h"

#include <cctype>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/MyRegData.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/building/BuildingPopup.h"
#include "game/view/ui/popup/building/PlayerBuildingPopup.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

std::string BaseBuildingPopup::skinUrl() {
    return Config::ASSET_UI_URL + "buildingUp.skn";
}

void BaseBuildingPopup::open(int type, bool isMy) {
    if (type == ELDER) {
        PopupLayer::show(FrameClass::of<ElderDialogFrame>());
        return;
    }
    const auto& cls = isMy ? FrameClass::of<BuildingPopup>() : FrameClass::of<PlayerBuildingPopup>();
    auto popup = std::dynamic_pointer_cast<BaseBuildingPopup>(PopupLayer::show(cls));
    if (!popup) return;
    // Recorded before the page is chosen, because hideSelf tells the popup host which class to
    // hide by it.
    popup->c = cls;
    popup->setType(type);
}

void BaseBuildingPopup::hideBuildingPopup() {
    // Callers need not know whose building is open, so both classes are hidden.
    PopupLayer::hide(FrameClass::of<BuildingPopup>());
    PopupLayer::hide(FrameClass::of<PlayerBuildingPopup>());
}

BaseBuildingPopup::BaseBuildingPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent,
                                     std::string url, std::string className)
    : parent_(parent), url_(std::move(url)), className_(std::move(className)) {
    cover_ = std::make_shared<rt::Sprite>();
    // Counts as shown from construction on, so onSkin puts the popup on screen even if show was
    // not called meanwhile.
    showing_ = true;
    load();
}

BaseBuildingPopup::~BaseBuildingPopup() {
    skinLoad_.reset();
    if (touch_) touch_->stop();
    EventManager::removeEventListener(MyRegData::UPDATE, rt::listener(this, &BaseBuildingPopup::onUpdate));
}

void BaseBuildingPopup::load() {
    skinLoad_ = std::make_unique<PopupSkinLoad>(url_, className_, [this](auto loaded) { onSkin(loaded); });
}

void BaseBuildingPopup::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // An empty skinLoad_ means no load is under way; if the cast below fails, the next show
    // therefore starts a new one.
    skinLoad_.reset();
    skin_ = std::dynamic_pointer_cast<rt::MovieClip>(loaded);
    if (!skin_) return;
    skin_->stop();
    // Named after its class, so a road finds its parts by path.
    const size_t dot = className_.rfind('.');
    // For example "ui.BuildingUp" gives "buildingUp", and a name without a dot is taken whole. The
    // cast to unsigned char is needed because tolower is undefined for negative values.
    std::string name = className_.substr(dot == std::string::npos ? 0 : dot + 1);
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    skin_->setName(name);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BaseBuildingPopup::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &BaseBuildingPopup::onBegin));
    // An align call made before the skin came could only draw the cover, so the skin is placed
    // now.
    align();
    if (showing_) show();
}

void BaseBuildingPopup::setType(int) {
    setUp();
}

void BaseBuildingPopup::setPage(std::shared_ptr<IBuildPopupPage> page) {
    // The old page lets go of its listeners and effect before the new one takes over the same
    // skin.
    if (page_) page_->clear();
    page_ = std::move(page);
    setUp();
}

// Only once both the skin and the page are there: whichever comes last sets
// the page up.
void BaseBuildingPopup::setUp() {
    if (!skin_ || !page_ || !showing_) return;
    page_->setup(skin_);
    EventManager::addEventListener(MyRegData::UPDATE, rt::listener(this, &BaseBuildingPopup::onUpdate));
}

void BaseBuildingPopup::show() {
    showing_ = true;
    if (!skin_) {
        // Hidden before its skin came: wait for it anew.
        if (!skinLoad_) load();
        return;
    }
    setUp();
    auto host = parent_.lock();
    if (!host) return;
    // The cover goes in before the skin so that it lies beneath it.
    host->addChild(cover_);
    host->addChild(skin_);
    touch_->start();
}

void BaseBuildingPopup::hide() {
    showing_ = false;
    if (!skin_) {
        skinLoad_.reset();
        return;
    }
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    if (auto* owner = cover_->parent()) owner->removeChild(cover_.get());
    // The page is cleared but not dropped, so the next show runs its setup again through setUp.
    if (page_) page_->clear();
    touch_->stop();
    EventManager::removeEventListener(MyRegData::UPDATE, rt::listener(this, &BaseBuildingPopup::onUpdate));
}

void BaseBuildingPopup::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*cover_);
}

void BaseBuildingPopup::hideSelf() {
    PopupLayer::hide(c ? c : FrameClass::of<BuildingPopup>());
}

void BaseBuildingPopup::onClick(const rt::Value& target) {
    clickTouch(target.native<rt::DisplayObject>().get());
}

void BaseBuildingPopup::onBegin(const rt::Value& target) {
    if (page_) page_->beginTouch(target.native<rt::DisplayObject>().get());
}

void BaseBuildingPopup::clickTouch(const rt::DisplayObject* target) {
    if (!target) return;
    // Handled ahead of the page, which therefore never sees a tap on the close button.
    if (target->name() == "closeBtn") {
        hideSelf();
        return;
    }
    if (page_) page_->clickTouch(target);
}

void BaseBuildingPopup::onUpdate(const rt::Value&) {
    if (page_) page_->update();
}
