/*
 * Runs the recruiting screen: money figures, desks, gained-partner card and music. Building
 * creates the desks, card and touch from the loaded skin; opening adds the hub listeners, puts the
 * skin on the host, refreshes the money and starts the music, and closing undoes those steps. A
 * desk event brings a server id, which is handed to the card. Clicks go to one handler that tells
 * buttons apart by display name.
 */
#include "game/view/ui/active/hotel/HotelRecruitFrame.h"

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroMemoiristMainFrame.h"
#include "game/view/ui/active/hotelRecruitFrame/Desk.h"
#include "game/view/ui/active/hotelRecruitFrame/RecruitCard.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

// Taken from RecruitCard because build makes the card out of this same skin.
std::string HotelRecruitFrame::URL() {
    return RecruitCard::URL();
}

HotelRecruitFrame::HotelRecruitFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : ActiveSkinFrame(parent, URL(), CLASS_NAME) {
    load();
}

HotelRecruitFrame::~HotelRecruitFrame() {
    hide();
}

void HotelRecruitFrame::build() {
    skin_->setName("recruitMc");
    skin_->setMouseEnabled(false);
    for (const char* name : {"rmbTxt", "goldTxt"})
        if (auto txt = skin_->getChild<rt::TextField>(name)) txt->setMouseEnabled(false);
    // Desks are numbered from 1 to match the skin's children desk1 to desk3. Slot 0 of the array
    // stays null, so loops over it must start at 1.
    for (int type = 1; type <= DESKS; ++type)
        desks[type] = std::make_shared<Desk>(
            skin_->getChild<rt::DisplayObjectContainer>("desk" + std::to_string(type)), type);
    card = std::make_shared<RecruitCard>(skin_);
    bigFrame_ = PublicAsset::bigFrame();
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(bigFrame_)) {
        box->setMouseEnabled(false);
        box->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HotelRecruitFrame::onClick));
}

void HotelRecruitFrame::opened(rt::DisplayObjectContainer& host) {
    EventManager::addEventListener(PlayerData::RMB_UPDATE, rt::listener(this, &HotelRecruitFrame::onMoney));
    EventManager::addEventListener(PlayerData::GOLD_UPDATE, rt::listener(this, &HotelRecruitFrame::onMoney));
    EventManager::addEventListener(Desk::SHOW_CARD, rt::listener(this, &HotelRecruitFrame::onShowCard));
    host.addChild(skin_);
    // The skin must already be on the host, because its index is read here. Adding the big frame
    // at that index pushes the skin up one: with the skin at 2, the frame takes 2 and the skin
    // moves to 3, just in front.
    if (bigFrame_ && QvConfig::isBigFrame()) host.addChildAt(bigFrame_, host.getChildIndex(skin_.get()));
    touch_->start();
    // Money events are heard only while the screen is open, so both fields are filled by hand to
    // catch earlier changes.
    onMoney();
    for (int type = 1; type <= DESKS; ++type) desks[type]->show();
    music_ = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
}

// Each listener is rebuilt from the same object and method to be removed, so these pairs must
// match the ones added in opened.
void HotelRecruitFrame::closed() {
    EventManager::removeEventListener(PlayerData::RMB_UPDATE,
                                      rt::listener(this, &HotelRecruitFrame::onMoney));
    EventManager::removeEventListener(PlayerData::GOLD_UPDATE,
                                      rt::listener(this, &HotelRecruitFrame::onMoney));
    EventManager::removeEventListener(Desk::SHOW_CARD, rt::listener(this, &HotelRecruitFrame::onShowCard));
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bigFrame_ && bigFrame_->parent()) bigFrame_->parent()->removeChild(bigFrame_.get());
    touch_->stop();
    card->hide();
    for (int type = 1; type <= DESKS; ++type) desks[type]->hide();
    if (music_) SoundManager::stop(music_);
    // With the handle dropped, a second close can't stop the same sound again.
    music_.reset();
}

void HotelRecruitFrame::align() {
    if (!skin_) return;
    centre(skin_);
    centre(bigFrame_);
    card->align();
}

void HotelRecruitFrame::onMoney(const rt::Value&) {
    if (auto txt = skin_->getChild<rt::TextField>("rmbTxt"))
        txt->setText(UiConfig::setMoney(PlayerData::rmb()));
    if (auto txt = skin_->getChild<rt::TextField>("goldTxt"))
        txt->setText(UiConfig::setMoney(PlayerData::gold()));
}

void HotelRecruitFrame::onShowCard(const rt::Value& serverId) {
    card->show(serverId.toInt());
}

void HotelRecruitFrame::onClick(const rt::Value& target) {
    // The touched object may be a part inside a button, so the walk climbs its parents up to the
    // skin. A null target, or one outside the named buttons, does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (at->name() == "zhuanjiMc") {
            // CLOSE goes out before OPEN, so that it can't fall on the memoirs frame just asked
            // for.
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<HeroMemoiristMainFrame>());
            return;
        }
    }
}
