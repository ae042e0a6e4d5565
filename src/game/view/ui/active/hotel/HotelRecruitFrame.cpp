#include "game/view/ui/active/hotel/HotelRecruitFrame.h"

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ActiveSkinLoad.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroMemoiristMainFrame.h"
#include "game/view/ui/active/hotelRecruitFrame/Desk.h"
#include "game/view/ui/active/hotelRecruitFrame/RecruitCard.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

std::string HotelRecruitFrame::URL() {
    return RecruitCard::URL();
}

HotelRecruitFrame::HotelRecruitFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : parent_(std::move(parent)) {
    skinLoad_ = ActiveSkinLoad::start(URL(), CLASS_NAME, [this](auto loaded) { onSkin(std::move(loaded)); });
}

HotelRecruitFrame::~HotelRecruitFrame() {
    hide();
}

void HotelRecruitFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skin = std::move(loaded);
    skin->setName("recruitMc");
    skin->setMouseEnabled(false);
    for (const char* name : {"rmbTxt", "goldTxt"})
        if (auto txt = skin->getChild<rt::TextField>(name)) txt->setMouseEnabled(false);
    for (int type = 1; type <= DESKS; ++type)
        desks[type] = std::make_shared<Desk>(
            skin->getChild<rt::DisplayObjectContainer>("desk" + std::to_string(type)), type);
    card = std::make_shared<RecruitCard>(skin);
    bigFrame_ = PublicAsset::bigFrame();
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(bigFrame_)) {
        box->setMouseEnabled(false);
        box->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HotelRecruitFrame::onClick));
    align();
    show();
}

void HotelRecruitFrame::show() {
    if (!skin) return;
    EventManager::addEventListener(PlayerData::RMB_UPDATE, rt::listener(this, &HotelRecruitFrame::onMoney));
    EventManager::addEventListener(PlayerData::GOLD_UPDATE, rt::listener(this, &HotelRecruitFrame::onMoney));
    EventManager::addEventListener(Desk::SHOW_CARD, rt::listener(this, &HotelRecruitFrame::onShowCard));
    if (auto parent = parent_.lock()) {
        parent->addChild(skin);
        if (bigFrame_ && QvConfig::isBigFrame())
            parent->addChildAt(bigFrame_, parent->getChildIndex(skin.get()));
    }
    touch_->start();
    onMoney();
    for (int type = 1; type <= DESKS; ++type) desks[type]->show();
    music_ = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
}

void HotelRecruitFrame::hide() {
    EventManager::removeEventListener(PlayerData::RMB_UPDATE,
                                      rt::listener(this, &HotelRecruitFrame::onMoney));
    EventManager::removeEventListener(PlayerData::GOLD_UPDATE,
                                      rt::listener(this, &HotelRecruitFrame::onMoney));
    EventManager::removeEventListener(Desk::SHOW_CARD, rt::listener(this, &HotelRecruitFrame::onShowCard));
    if (!skin) return;
    if (skin->parent()) skin->parent()->removeChild(skin.get());
    if (bigFrame_ && bigFrame_->parent()) bigFrame_->parent()->removeChild(bigFrame_.get());
    touch_->stop();
    card->hide();
    for (int type = 1; type <= DESKS; ++type) desks[type]->hide();
    if (music_) SoundManager::stop(music_);
    music_.reset();
}

void HotelRecruitFrame::align() {
    if (!skin) return;
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
    if (bigFrame_) {
        bigFrame_->setX(StageManager::width >> 1);
        bigFrame_->setY(StageManager::height >> 1);
    }
    card->align();
}

void HotelRecruitFrame::onMoney(const rt::Value&) {
    if (auto txt = skin->getChild<rt::TextField>("rmbTxt"))
        txt->setText(UiConfig::setMoney(PlayerData::rmb()));
    if (auto txt = skin->getChild<rt::TextField>("goldTxt"))
        txt->setText(UiConfig::setMoney(PlayerData::gold()));
}

void HotelRecruitFrame::onShowCard(const rt::Value& serverId) {
    card->show(serverId.toInt());
}

void HotelRecruitFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (at->name() == "zhuanjiMc") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<HeroMemoiristMainFrame>());
            return;
        }
    }
}
