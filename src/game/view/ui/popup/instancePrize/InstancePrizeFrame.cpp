/*
 * Drives the popup from the skin's load to the closing of the window. A tap runs through tapDice
 * to throwDice, which asks the model for a face and starts the skin's timeline together; onFace
 * and onFrame can then finish in either order, and the later one leads to showResult. lotteryNum_,
 * num_, point_ and throwId_ carry a throw's state between these callbacks. show and hide may come
 * before the skin is in, so the opening can be completed from onSkin, and the closing steps run
 * only after a completed opening.
 */
#include "game/view/ui/popup/instancePrize/InstancePrizeFrame.h"

#include <optional>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/instancePrize/PrizeCard.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

std::string InstancePrizeFrame::skinUrl() {
    return Config::ASSET_UI_URL + "instancePrize.skn";
}

InstancePrizeFrame::InstancePrizeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : cover_(parent, BACKDROP_ALPHA) {
    // The callback holds a bare this, so it must not run once the frame is gone; the destructor
    // drops the loader before anything else.
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

InstancePrizeFrame::~InstancePrizeFrame() {
    skinLoad_.reset();
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &InstancePrizeFrame::onFrame));
}

void InstancePrizeFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    skin_ = std::dynamic_pointer_cast<rt::MovieClip>(loaded);
    // A failed load and a skin that is no MovieClip both end here as null, and the popup takes
    // itself down instead of leaving an empty backdrop.
    if (!skin_) {
        PopupLayer::hide(FrameClass::of<InstancePrizeFrame>());
        return;
    }
    skin_->setName("instancePrizeMc");
    // Set only after the cast has succeeded, so made() gives null during the load and after a
    // failed one.
    made_ = std::static_pointer_cast<InstancePrizeFrame>(shared_from_this());
    skin_->gotoAndStop(1);
    // Cards sit at index 1 to 6, so a face indexes its card directly. Slot 0 stays null, which is
    // why the array has CARDS + 1 places.
    for (int k = 1; k <= CARDS; ++k)
        prizeVec_[static_cast<size_t>(k)] =
            std::make_shared<PrizeCard>(skin_->getChild<rt::MovieClip>("prizeMc" + std::to_string(k)), k);
    auto& classes = rt::ClassRegistry::instance();
    // One clip serves every throw: it is put on the skin while a face is awaited and taken off
    // again. If the class is missing the pointer stays null, and the users of it check for that.
    waitingDice_ = classes.create<rt::MovieClip>(DICE_CLASS);
    if (waitingDice_) {
        waitingDice_->setMouseEnabled(false);
        waitingDice_->setMouseChildren(false);
    }
    throwMc_ = classes.create<rt::DisplayObjectContainer>(THROW_CLASS);
    if (throwMc_) {
        throwMc_->setName("throwDiceMc");
        throwMc_->setY(96);
    }
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &InstancePrizeFrame::onClick));
    cover_.attach(skin_, touch);
    // An opening asked for while the skin was loading is completed here, since show() could not
    // lay out the cards then.
    if (cover_.showing()) show();
}

// Can be called again while the popup is open: shown_ lets the reset and the busy flag through
// once per opening, so a repeated call does not wipe a throw in progress. reset() uses skin_
// unchecked and so relies on cover_.show() being false until the skin is attached.
void InstancePrizeFrame::show() {
    if (!cover_.show()) return;
    if (!shown_) {
        shown_ = true;
        reset();
        PlayerData::changeFlag(BUSY_FLAG);
    }
}

void InstancePrizeFrame::hide() {
    cover_.hide();
    // Closed before the skin came: the load is dropped, and as nothing was opened there is no
    // prize to claim and no flag to clear.
    if (!skin_) {
        skinLoad_.reset();
        return;
    }
    // Keeps a second hide() from claiming the prize and closing the fight layer twice.
    if (!shown_) return;
    shown_ = false;
    // A throw still under way has no one to show its face to any more.
    ++throwId_;
    throwing_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &InstancePrizeFrame::onFrame));
    // Runs on every completed opening that closes, even when no throw was made; num_ plays no part
    // in it.
    InstanceData::getPrize();
    ViewManager::close(ViewManager::FIGHT_LAYER);
    // The cast gives null when another window, or none, is the current child, and then nothing is
    // shown again.
    if (auto window = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame)) window->show();
    PlayerData::changeFlag(0);
}

void InstancePrizeFrame::align() {
    cover_.align();
}

void InstancePrizeFrame::reset() {
    num_ = 0;
    point_ = 0;
    // The added one is the free throw. With an allowance of 2 the count starts at 3 and stands at
    // 2 after the first throw.
    lotteryNum_ = InstanceData::getLotteryMaxNum() + 1;
    skin_->gotoAndStop(1);
    if (auto dot = skin_->getChild<rt::DisplayObject>("dotMc")) dot->setVisible(false);
    if (auto numMc = skin_->getChild<rt::DisplayObject>("numMc")) numMc->setVisible(false);
    if (auto goOn = skin_->getChild<rt::DisplayObject>("goOnBtn"))
        goOn->setVisible(InstanceFrame::getIsSweep());
    if (waitingDice_ && waitingDice_->parent()) waitingDice_->parent()->removeChild(waitingDice_.get());
    // Label frame 2 stands for the first throw; showResult switches to frame 3 for the paid ones.
    showThrowButton(2);
    for (int k = 1; k <= CARDS; ++k) card(k)->update();
}

// Sets the label and puts the button on the skin. Being on the skin is what counts as shown:
// throwDice takes the button off, and throwShown() tests its parent.
void InstancePrizeFrame::showThrowButton(int labelFrame) {
    if (!throwMc_) return;
    if (auto button = throwMc_->getChild<rt::DisplayObjectContainer>("diceBtn"))
        if (auto word = button->getChild<rt::MovieClip>("diceWordMC")) word->gotoAndStop(labelFrame);
    skin_->addChild(throwMc_);
}

bool InstancePrizeFrame::throwShown() const {
    return throwMc_ && throwMc_->parent();
}

bool InstancePrizeFrame::numShown() const {
    auto numMc = skin_ ? skin_->getChild<rt::DisplayObject>("numMc") : nullptr;
    return numMc && numMc->visible();
}

bool InstancePrizeFrame::goOnShown() const {
    auto goOn = skin_ ? skin_->getChild<rt::DisplayObject>("goOnBtn") : nullptr;
    return goOn && goOn->visible();
}

// Taps during a throw or with no throws left are ignored. num_ counts the throws made since
// reset(), so 0 means the free one is still open and no price is asked.
void InstancePrizeFrame::tapDice() {
    if (throwing_ || lotteryNum_ <= 0) return;
    if (num_ == 0) return throwDice();
    reThrow();
}

void InstancePrizeFrame::throwDice() {
    --lotteryNum_;
    ++num_;
    if (throwMc_ && throwMc_->parent()) throwMc_->parent()->removeChild(throwMc_.get());
    // 0 means that no face has come yet. Without this onFrame would take the previous throw's face
    // for the new answer.
    point_ = 0;
    throwing_ = true;
    // Each throw has its own id, and hide() raises the counter too. If throw 1 is pending when the
    // popup closes, throwId_ becomes 2 and the late answer for 1 is dropped. The weak pointer
    // covers an answer that comes after the frame is destroyed.
    const int id = ++throwId_;
    std::weak_ptr<rt::Object> self = shared_from_this();
    InstanceData::prizeDice([self, id](int face) {
        auto frame = std::static_pointer_cast<InstancePrizeFrame>(self.lock());
        if (frame && frame->throwId_ == id) frame->onFace(face);
    });
    if (auto dot = skin_->getChild<rt::DisplayObject>("dotMc")) dot->setVisible(false);
    skin_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &InstancePrizeFrame::onFrame));
}

// A re-throw costs ingots: asked once unless the box was ticked, and only
// with ingots enough, which leave the mirror at once.
void InstancePrizeFrame::reThrow() {
    // Priced by the throws already made, so the first re-throw asks for the price at 1. The figure
    // is captured by value: the sum named in the question is the sum taken.
    const int price = InstanceData::getLotteryRmb(num_);
    const auto buy = [this, price] {
        // The balance is checked at the moment of buying, not of asking, as it may have changed
        // while the question was open.
        if (PlayerData::rmb() < price) {
            Message::show(msg(NO_RMB_MSG));
            return;
        }
        PlayerData::setRmb(PlayerData::rmb() - price);
        throwDice();
    };
    if (isNotPrompt) return buy();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(SPEND_MSG), price, LanguageConfig::markup(AGAIN_MSG)),
        [buy](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Reached only on a yes, so a refusal leaves the setting as it was. A missing box
            // value counts as unticked.
            isNotPrompt = box.value_or(false);
            buy();
        },
        true, true, true);
}

// Runs on every frame of a throw, from throwDice until the timeline reaches its last frame, then
// removes itself.
void InstancePrizeFrame::onFrame(const rt::Value&) {
    if (skin_->currentFrame() == BOWL_FRAME)
        SoundManager::play(BOWL_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    if (skin_->currentFrame() < skin_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &InstancePrizeFrame::onFrame));
    // Stopping matters beyond the picture: onFace takes a stopped clip on its last frame as the
    // sign that the animation is over.
    skin_->stop();
    if (auto numMc = skin_->getChild<rt::DisplayObjectContainer>("numMc")) {
        numMc->setVisible(lotteryNum_ > 0);
        numMc->setMouseEnabled(false);
        numMc->setMouseChildren(false);
        if (auto txt = numMc->getChild<rt::TextField>("numTxt"))
            txt->setText(msg(LEFT_MSG) + ":" + std::to_string(lotteryNum_) + msg(TIMES_MSG));
        // num_ already includes the throw just made, so this is the price of the next one.
        if (auto txt = numMc->getChild<rt::TextField>("rmbTxt"))
            txt->setText(std::to_string(InstanceData::getLotteryRmb(num_)));
    }
    if (auto goOn = skin_->getChild<rt::DisplayObject>("goOnBtn"))
        goOn->setVisible(InstanceFrame::getIsSweep());
    // The face came during the animation. Otherwise the waiting dice play in the dot's place until
    // onFace brings the face.
    if (point_ != 0) return showResult();
    if (auto dot = skin_->getChild<rt::DisplayObject>("dotMc")) dot->setVisible(false);
    if (waitingDice_) {
        if (auto dot = skin_->getChild<rt::DisplayObject>("dotMc")) {
            waitingDice_->setX(dot->x());
            waitingDice_->setY(dot->y());
        }
        skin_->addChild(waitingDice_);
        waitingDice_->play();
    }
}

// If the timeline is still running the face is only stored, and onFrame picks it up at the end.
void InstancePrizeFrame::onFace(int face) {
    point_ = face;
    if (skin_ && skin_->currentFrame() >= skin_->totalFrames() && !skin_->isPlaying()) showResult();
}

// Once per throw: the server's face and the end of the animation are both in.
void InstancePrizeFrame::showResult() {
    if (!throwing_) return;
    throwing_ = false;
    // With a face outside 1 to 6 the dot and the cards are left alone, but the button and the
    // waiting dice below are still dealt with.
    if (point_ >= 1 && point_ <= CARDS) {
        if (auto dot = skin_->getChild<rt::MovieClip>("dotMc")) {
            dot->setVisible(true);
            dot->gotoAndStop(point_);
        }
        const auto& won = card(point_);
        won->play();
        if (const auto& prize = won->prizeVo())
            Message::show(
                StringUtil::compose(LanguageConfig::markup(GOT_MSG), ":", prize->name, "x", prize->num));
    }
    // With no throws left the button stays off the skin, where throwDice put it.
    if (lotteryNum_ > 0) showThrowButton(3);
    if (waitingDice_) {
        waitingDice_->stop();
        if (waitingDice_->parent()) waitingDice_->parent()->removeChild(waitingDice_.get());
    }
}

// Climbs from the tapped object towards the skin, so a tap on a nested part counts for the nearest
// ancestor with a known name. A target that is no display object ends the loop at once.
void InstancePrizeFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "diceBtn") return tapDice();
        if (name == "closeBtn") return PopupLayer::hide(FrameClass::of<InstancePrizeFrame>());
        if (name == "goOnBtn") {
            PopupLayer::hide(FrameClass::of<InstancePrizeFrame>());
            EventManager::dispatchEvent(GOON_SWEEP, true);
            return;
        }
        if (name.starts_with("prizeMc")) {
            // The last character is the card number: "prizeMc3" gives 3. A name without a digit,
            // such as "prizeMc", ends in 'c', gives 51 and is refused by the range check.
            const int k = name.back() - '0';
            if (k < 1 || k > CARDS) return;
            // Turns stage pixels into layer units: 300 at scale 1.5 becomes 200. A missing layer
            // or a zero scale counts as 1, which avoids a division by zero.
            const double scale = ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX()
                                     ? ViewManager::ALL_LAYER->scaleX()
                                     : 1;
            return card(k)->showTips(Touch::absStageX / scale, Touch::absStageY / scale);
        }
    }
}
