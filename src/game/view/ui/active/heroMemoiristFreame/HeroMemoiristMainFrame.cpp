/*
 * Joins the memoir list and the detail panel in one window. The constructor only starts the
 * loading of the skin; build makes the parts from it, and opened and closed then switch them on
 * and off together. The two parts do not know each other: the list sends the chosen entry as an
 * event and the panel listens for it. The window itself handles taps on fates, the close button
 * and the help button.
 */
#include "game/view/ui/active/heroMemoiristFreame/HeroMemoiristMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroFrame.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroMsgFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

std::string HeroMemoiristMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

HeroMemoiristMainFrame::HeroMemoiristMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), SKIN) {
    load();
}

HeroMemoiristMainFrame::~HeroMemoiristMainFrame() {
    // The touch handler is made in build, so it is null if the skin never loaded.
    if (touch_) touch_->stop();
}

void HeroMemoiristMainFrame::build() {
    skin_->setMouseEnabled(false);
    // The button then takes taps as a whole instead of through its parts.
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) help->setMouseChildren(false);
    heroFrame_ = std::make_shared<HeroFrame>();
    heroFrame_->init(skin_->getChild<rt::DisplayObjectContainer>("skillListMc"));
    msgFrame_ = std::make_shared<HeroMsgFrame>(skin_->getChild<rt::DisplayObjectContainer>("msgMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HeroMemoiristMainFrame::onClick));
}

void HeroMemoiristMainFrame::opened(rt::DisplayObjectContainer& host) {
    host.addChild(skin_);
    touch_->start();
    HelpLight::placeOnce(SKIN, *skin_, isLight_, lightMc_);
    // The list chooses its first icon before the panel listens, so the panel
    // opens on the model's first entry.
    heroFrame_->show();
    msgFrame_->show();
    if (auto tag = skin_->getChild<rt::MovieClip>("tagBtn")) tag->gotoAndStop(2);
}

// Undoes opened, but keeps the skin and both parts for the next showing.
void HeroMemoiristMainFrame::closed() {
    removeLight();
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
    heroFrame_->hide();
    msgFrame_->hide();
}

void HeroMemoiristMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // Fates are tried first; a tap that opened a tip ends here and does not go on to the buttons.
    if (msgFrame_ && msgFrame_->showFateTip(object.get())) return;
    // A tap may land on a part inside a button, so the names are tested upwards from it until the
    // skin is reached.
    for (const rt::DisplayObject* at = object.get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            // The window does not take itself down but asks the active layer to close it.
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (at->name() == "helpBtn") {
            if (auto help =
                    std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
                help->update(HELP_ID);
            if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
            // Once help has been opened, the light that points to it has done its work.
            removeLight();
            return;
        }
    }
}

void HeroMemoiristMainFrame::removeLight() {
    // The pointer is reset below, so a second call, such as closing after help was opened, does
    // nothing.
    if (!lightMc_) return;
    // The clip is stopped as well as removed, since leaving the display does not by itself end a
    // movie clip's playing.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lightMc_)) clip->stop();
    if (auto* owner = lightMc_->parent()) owner->removeChild(lightMc_.get());
    lightMc_.reset();
}
