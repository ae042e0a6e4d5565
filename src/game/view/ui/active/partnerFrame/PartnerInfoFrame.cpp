/*
 * Loads a page skin, shows it centred and closes it through an event. build prepares the parts
 * once the skin is there, opened and closed put them on the host and take them off, and align
 * centres both. The big frame is made only when QvConfig asks for it, so bigFrame_ may be null for
 * the whole life of the page.
 */
#include "game/view/ui/active/partnerFrame/PartnerInfoFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

std::string PartnerInfoFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

PartnerInfoFrame::PartnerInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN) {
    load();
}

PartnerInfoFrame::~PartnerInfoFrame() {
    if (touch_) touch_->stop();
}

void PartnerInfoFrame::build() {
    skin_->setMouseEnabled(false);
    if (QvConfig::isBigFrame()) {
        bigFrame_ = PublicAsset::bigFrame();
        if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(bigFrame_))
            clickable->setMouseEnabled(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PartnerInfoFrame::onClick));
}

void PartnerInfoFrame::opened(rt::DisplayObjectContainer& host) {
    // The frame is added before the skin, as later children are drawn on top.
    if (bigFrame_) host.addChild(bigFrame_);
    host.addChild(skin_);
    touch_->start();
}

void PartnerInfoFrame::closed() {
    // Each part is taken from whatever parent it has now, and a part without a parent is skipped.
    for (const auto& part : {bigFrame_, std::static_pointer_cast<rt::DisplayObject>(skin_)})
        if (part && part->parent()) part->parent()->removeChild(part.get());
    touch_->stop();
}

void PartnerInfoFrame::align() {
    centre(bigFrame_);
    centre(skin_);
}

void PartnerInfoFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // The tap may land on a part inside the button, so the search climbs from the target to the
    // skin: a label within closeBtn closes the page too. The skin itself is not tested.
    for (const rt::DisplayObject* at = object.get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
    }
}
