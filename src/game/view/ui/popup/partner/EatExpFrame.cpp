/*
 * Loads the popup's skin asynchronously and ties three parts together: the partner list, the item
 * taken from the tooltip and the tap handling. The constructor starts the load; onSkin() builds
 * the mark, the list and the touch, then calls show(). From there item updates run onItems(),
 * which rewrites the count or closes the popup, while taps run onClick(), which closes it or
 * enters use(). The list's vo is the current choice, read at the moment of use. Until the skin
 * arrives, show() and hide() return early because touch_ and list do not exist yet.
 */
#include "game/view/ui/popup/partner/EatExpFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/UseExpDrug.h"
#include "game/view/ui/popup/partner/PartnerByEatList.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

std::string EatExpFrame::URL() {
    return Config::ASSET_UI_URL + "eatExp.skn";
}

EatExpFrame::EatExpFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(std::move(parent)) {
    bg_ = std::make_shared<rt::Shape>();
    SmallLoading::show(0);
    skinWait_ = true;
    // Listening starts before the load, so a skin that is ready at once is still heard.
    EventManager::addEventListener(UiLoader::eventOf(URL()), rt::listener(this, &EatExpFrame::onSkin));
    UiLoader::load(URL());
}

EatExpFrame::~EatExpFrame() {
    EventManager::removeEventListener(UiLoader::eventOf(URL()), rt::listener(this, &EatExpFrame::onSkin));
    // onSkin() hides the loading sign itself and clears skinWait_, so the sign is taken down here
    // only if the popup dies while still waiting.
    if (skinWait_) SmallLoading::hide();
    hide();
}

void EatExpFrame::onSkin(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(URL()), rt::listener(this, &EatExpFrame::onSkin));
    skinWait_ = false;
    SmallLoading::hide();
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    skin->setName("eatExpMc");
    // shared_from_this() needs an owning shared_ptr, which does not exist yet while the
    // constructor runs, so current_ is set here. It is weak and does not keep the popup alive.
    current_ = std::static_pointer_cast<EatExpFrame>(shared_from_this());
    skin->setMouseEnabled(false);
    if (auto txt = skin->getChild<rt::TextField>("numTxt")) txt->setMouseEnabled(false);
    selected_ = PublicAsset::iconSelected();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) {
        // The mark lies on top of a portrait, so it must take no touches, or it would catch taps
        // meant for the icon. It stands still until a partner is chosen.
        clip->stop();
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    list =
        std::make_shared<PartnerByEatList>(skin->getChild<rt::DisplayObjectContainer>("listMc"), selected_);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &EatExpFrame::onClick));
    align();
    show();
}

void EatExpFrame::show() {
    if (!skin) return;
    EventManager::addEventListener(ItemData::UPDATE, rt::listener(this, &EatExpFrame::onItems));
    if (auto parent = parent_.lock()) {
        // The backdrop goes in before the skin, so it is drawn beneath it.
        parent->addChild(bg_);
        parent->addChild(skin);
    }
    touch_->start();
    list->show();
    // The item is read anew at each showing and before onItems(), which counts the stock by its
    // tableId.
    itemVO = ItemTips::getInstance() ? ItemTips::getInstance()->itemVO : nullptr;
    onItems();
}

void EatExpFrame::hide() {
    EventManager::removeEventListener(ItemData::UPDATE, rt::listener(this, &EatExpFrame::onItems));
    if (!skin) return;
    if (skin->parent()) skin->parent()->removeChild(skin.get());
    if (bg_->parent()) bg_->parent()->removeChild(bg_.get());
    touch_->stop();
    list->hide();
}

void EatExpFrame::align() {
    if (skin) {
        skin->setX(StageManager::width >> 1);
        // Half the stage size puts the skin's origin at the centre: a stage 960 wide gives x =
        // 480.
        skin->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg_, 0.4);
}

void EatExpFrame::onItems(const rt::Value&) {
    // Having no item counts as having none left, so both cases close the popup.
    const int n = itemVO ? ItemData::getItemNum(itemVO->tableId) : 0;
    if (n <= 0) {
        PopupLayer::hide(FrameClass::of<EatExpFrame>());
        return;
    }
    if (auto txt = skin->getChild<rt::TextField>("numTxt")) txt->setText(std::to_string(n));
}

void EatExpFrame::onClick(const rt::Value& target) {
    // Climbs from the touched object towards the skin, so a tap on something inside a button still
    // finds the button by name.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            PopupLayer::hide(FrameClass::of<EatExpFrame>());
            return;
        }
        if (at->name() == "useBtn") {
            use();
            return;
        }
    }
}

void EatExpFrame::use() {
    // The checks run in order and the first that fails shows its message: no partner, level cap,
    // no pill. With MAX_LV at 99, a partner of level 98 passes and one of 99 is refused.
    const auto& partner = list->vo;
    if (!partner) return Message::show(LanguageConfig::getMsg(MSG_CHOOSE));
    if (partner->fightPlayerVO->lv() >= MAX_LV) return Message::show(LanguageConfig::getMsg(MSG_FULL_LV));
    if (!itemVO || ItemData::getItemNum(itemVO->tableId) <= 0)
        return Message::show(LanguageConfig::getMsg(MSG_NO_PILL));
    if (auto popup = std::dynamic_pointer_cast<UseExpDrug>(PopupLayer::show(FrameClass::of<UseExpDrug>())))
        popup->setData(partner, UseExpDrug::PARTNER);
}
