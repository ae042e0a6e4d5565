/*
 * Plays the card movie of one gained partner and takes it down by touch, by timer or at its
 * owner's call. show() finds the partner's row, starts the icon load and the movie, and from then
 * on onFrame() refills the content and chooses how the card can be dismissed. Touch and timer both
 * end in hideWithMessage(), while a plain hide() says nothing. When the skin class is not
 * registered yet, show() stores its arguments, and onSkin() builds the card and calls show()
 * again.
 */
#include "game/view/ui/active/hotelRecruitFrame/RecruitCard.h"

#include <charconv>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// A missing box or clip is passed over, so a skin without one of the marks still shows the rest.
void goTo(const std::shared_ptr<rt::DisplayObjectContainer>& box, std::string_view part, int frame) {
    auto clip = box ? box->getChild<rt::MovieClip>(part) : nullptr;
    if (clip) clip->gotoAndStop(frame);
}

}  // namespace

std::string RecruitCard::URL() {
    return Config::ASSET_UI_URL + "hotelRecruit.skn";
}

RecruitCard::RecruitCard(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    // The backdrop and portrait exist before build() and without a skin: build() puts the portrait
    // into the card, and align() and hide() use the backdrop untested.
    bg_ = std::make_shared<rt::Shape>();
    portrait_ = std::make_shared<rt::Bitmap>();
    build();
}

RecruitCard::~RecruitCard() {
    stopListening();
    EventManager::removeEventListener(UiLoader::eventOf(URL()), rt::listener(this, &RecruitCard::onSkin));
    if (timer_) rt::cancelDelay(timer_);
}

void RecruitCard::build() {
    // Called from the constructor and again from onSkin(); once a skin exists the second call
    // changes nothing.
    if (skin_) return;
    skin_ = rt::ClassRegistry::instance().create<rt::MovieClip>(CLASS_NAME);
    if (!skin_) return;
    skin_->setName(SKIN_NAME);
    skin_->stop();
    skin_->setMouseChildren(false);
    cardMc_ = skin_->getChild<rt::DisplayObjectContainer>("cardMc");
    if (auto holder = cardMc_ ? cardMc_->getChild<rt::DisplayObjectContainer>("iconMc") : nullptr)
        holder->addChild(portrait_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RecruitCard::onClick));
}

void RecruitCard::onSkin(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(URL()), rt::listener(this, &RecruitCard::onSkin));
    skinWait_ = false;
    build();
    if (!skin_) {
        // skinWait_ is already false here, so a later show() may ask for the movie again.
        rt::log("RecruitCard", "the card's class is missing from " + URL());
        return;
    }
    align(alignNum_);
    show(pendingId_, pendingB_);
}

bool RecruitCard::isShow() const {
    return skin_ && skin_->parent();
}

void RecruitCard::show(int serverId, bool b) {
    if (!skin_) {
        // The scripted choice may come before the inn was ever opened.
        pendingId_ = serverId;
        // Only the latest request is kept: two calls before the movie arrives show the second
        // partner alone.
        pendingB_ = b;
        if (!skinWait_) {
            skinWait_ = true;
            EventManager::addEventListener(UiLoader::eventOf(URL()),
                                           rt::listener(this, &RecruitCard::onSkin));
            UiLoader::load(URL());
        }
        return;
    }
    auto partner = PartnerData::getPartner(serverId);
    // The lookup is done before hide(), so an id without a partner or row leaves the card now on
    // the stage untouched.
    auto found = partner ? MateRecruitTable::data.find(partner->tableId) : MateRecruitTable::data.end();
    if (!partner || found == MateRecruitTable::data.end() || !found->second) {
        rt::log("RecruitCard", "no card for partner " + std::to_string(serverId));
        return;
    }
    // Clears the timer and listeners of the card before, so that its timer can't close this one. A
    // card replaced this way gives no message.
    hide();
    row_ = found->second;
    name_ = row_->name;
    messageShown_ = false;
    // Must run while iconUrl_ still names the old picture; otherwise a late load for the previous
    // partner could land on this card.
    if (!iconUrl_.empty())
        EventManager::removeEventListener(IconLoad::eventOf(iconUrl_),
                                          rt::listener(this, &RecruitCard::onIcon));
    portrait_->setBitmapData(nullptr);
    iconUrl_ = UiConfig::SELECT_BOSS_ICON_URL + std::to_string(row_->icon) + Config::ICON_TYPE;
    EventManager::addEventListener(IconLoad::eventOf(iconUrl_), rt::listener(this, &RecruitCard::onIcon));
    IconLoad::loadData(iconUrl_);

    fill();
    skin_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RecruitCard::onFrame));
    if (auto parent = parent_.lock()) {
        // The backdrop is added first so that it lies under the card.
        parent->addChild(bg_);
        parent->addChild(skin_);
    }
    // Only a timed card is centred here; otherwise the position is left to the owner.
    if (b) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
        timer_ = rt::delay(AUTO_HIDE_MS, rt::listener(this, &RecruitCard::onTimer));
    }
    // Sets the way of dismissal at once instead of waiting for the next frame.
    onFrame(true);
}

void RecruitCard::fill() {
    if (!row_ || !skin_) return;
    // Quality frames start one lower than the quality: quality 3 shows frame 2.
    goTo(skin_, "cardMc", row_->quality - 1);
    goTo(cardMc_, "weaponStyleMc", row_->skill);
    int attr = 0;
    if (!row_->attr.empty()) {
        const std::string& first = row_->attr.front();
        // Reads the leading number of the first attribute only. Text that doesn't begin with a
        // number leaves attr at 0, and a value absent from ATTR_FRAME shows frame 1.
        std::from_chars(first.data(), first.data() + first.size(), attr);
    }
    auto frame = RecruitData::ATTR_FRAME.find(attr);
    goTo(cardMc_, "attrMc", frame != RecruitData::ATTR_FRAME.end() ? frame->second : 1);
    if (auto name = cardMc_ ? cardMc_->getChild<rt::TextField>("nameTxt") : nullptr) name->setText(name_);
}

void RecruitCard::onIcon(const rt::Value& bitmap) {
    EventManager::removeEventListener(IconLoad::eventOf(iconUrl_), rt::listener(this, &RecruitCard::onIcon));
    portrait_->setBitmapData(bitmap.native<rt::BitmapData>());
    portrait_->setSmoothing(true);
}

// Each frame decides how the card may be dismissed: during a scripted event
// only a tap on the card does it (the script owns the rest of the stage),
// otherwise any touch that begins anywhere.
void RecruitCard::onFrame(const rt::Value&) {
    if (!skin_) return;
    const int frame = skin_->currentFrame();
    for (int at : FILL_FRAMES)
        if (frame == at) fill();
    // Stops the movie from looping. The frame listener stays on, so dismissal still follows isBusy
    // while the card stands on its last frame.
    if (frame >= skin_->totalFrames()) {
        skin_->stop();
        fill();
    }
    if (TaskEventMain::isBusy) {
        skin_->setMouseEnabled(true);
        touch_->start();
        // The flag limits adding and removing the stage listener to the frames where the mode
        // changes, since isBusy may switch while the card is up.
        if (listeningStage_) {
            EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                              rt::listener(this, &RecruitCard::onStageBegin));
            listeningStage_ = false;
        }
    } else {
        skin_->setMouseEnabled(false);
        touch_->stop();
        if (!listeningStage_) {
            EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                           rt::listener(this, &RecruitCard::onStageBegin));
            listeningStage_ = true;
        }
    }
}

void RecruitCard::onStageBegin(const rt::Value&) {
    hideWithMessage();
}

void RecruitCard::onClick(const rt::Value&) {
    hideWithMessage();
}

void RecruitCard::onTimer() {
    // The delay has fired, so its handle is cleared and hide() has nothing to cancel.
    timer_ = 0;
    hideWithMessage();
}

void RecruitCard::getHide() {
    // timer_ is set only for a card shown with b true, so an untimed card is left alone.
    if (timer_) hideWithMessage();
}

void RecruitCard::hideWithMessage() {
    hide();
    // The flag starts as true and show() clears it, so a card that was never filled gives no
    // message and a shown one gives it once.
    if (messageShown_) return;
    messageShown_ = true;
    Message::show(StringUtil::compose(LanguageConfig::markup(MSG_GAINED), "【", name_, "】"));
}

void RecruitCard::stopListening() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RecruitCard::onFrame));
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &RecruitCard::onStageBegin));
    listeningStage_ = false;
}

// Can be called with no card up or no skin loaded, as each step tests what it takes down.
void RecruitCard::hide() {
    if (timer_) rt::cancelDelay(timer_);
    timer_ = 0;
    stopListening();
    if (touch_) touch_->stop();
    if (skin_) {
        skin_->stop();
        if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    }
    if (bg_->parent()) bg_->parent()->removeChild(bg_.get());
}

void RecruitCard::align(int num) {
    alignNum_ = num;
    rt::Graphics& g = bg_->graphics();
    g.clear();
    g.beginFill(0x000000, 0.5);
    g.drawRect(0, 0, StageManager::width + 2, StageManager::height + 2);
    g.endFill();
    // With num 0 the parent's origin is taken as the middle of the stage, otherwise as its top
    // left corner. On a 960 wide stage the 962 wide rectangle starts at -481 or at -1, one unit
    // beyond the stage on both sides.
    bg_->setX(num == 0 ? -(StageManager::width / 2.0) - 1 : -1);
    bg_->setY(num == 0 ? -(StageManager::height / 2.0) - 1 : -1);
}
