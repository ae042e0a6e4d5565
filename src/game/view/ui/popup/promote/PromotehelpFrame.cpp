/*
 * Joins the goal list and the way list into one popup whose skin is loaded separately. The
 * constructor starts the load; onSkin then builds both lists, hands the skin and a recogniser to
 * cover_, and completes a show that came early. From there show and hide run the cover and the
 * lists together, and a tap on the close button goes out through PopupLayer.
 */
#include "game/view/ui/popup/promote/PromotehelpFrame.h"

#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/promote/PromoteChooseList.h"
#include "game/view/ui/popup/promote/PromoteNameList.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/io/Log.h"

std::string PromotehelpFrame::skinUrl() {
    return Config::ASSET_UI_URL + "help.skn";
}

PromotehelpFrame::PromotehelpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : cover_(parent) {
    // The host shows the popup right after making it; that show waits for
    // the skin (the cover starts out shown).
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

PromotehelpFrame::~PromotehelpFrame() {
    // The load's callback holds a bare this, so the load goes before the other members do.
    skinLoad_.reset();
}

void PromotehelpFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the get-stronger guide has no skin; it stays closed");
        return;
    }
    skin_ = std::move(loaded);
    auto promoteList = skin_->getChild<rt::DisplayObjectContainer>("promoteList");
    auto chooseList = skin_->getChild<rt::DisplayObjectContainer>("chooseList");
    if (!promoteList || !chooseList) {
        rt::log("ui", "the get-stronger guide's skin lacks its lists; it stays closed");
        skin_.reset();
        return;
    }
    nameList_ = std::make_shared<PromoteNameList>(promoteList);
    chooseList_ = std::make_shared<PromoteChooseList>(chooseList);
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &PromotehelpFrame::onClick));
    cover_.attach(skin_, touch);
    if (cover_.showing()) show();
}

void PromotehelpFrame::show() {
    // Both lists are null until onSkin makes them, so they are used only once the cover has agreed
    // to show.
    if (!cover_.show()) return;
    nameList_->show();
    chooseList_->show();
}

void PromotehelpFrame::hide() {
    // Without a skin there are no lists to stop; the cover is told to hide in either case.
    if (skin_ && skin_->parent()) {
        nameList_->hide();
        chooseList_->hide();
    }
    cover_.hide();
}

void PromotehelpFrame::align() {
    cover_.align();
}

void PromotehelpFrame::onClick(const rt::Value& target) {
    const rt::DisplayObject* at = target.native<rt::DisplayObject>().get();
    // Climbs from the tapped object, so a tap on a part inside the close button counts too. A null
    // target skips the loop.
    for (; at && at != skin_.get(); at = at->parent())
        if (at->name() == CLOSE_BTN) {
            PopupLayer::hide(FrameClass::of<PromotehelpFrame>());
            return;
        }
}
