/*
 * Draws one card of the boss popup and moves it on request. update() picks the card's side,
 * brightness and place from the run's state, and the slides, the crossing-out and the flip start
 * from that resting look. Slides and the crossing-out count display frames through ENTER_FRAME
 * listeners, while the flip runs on the Turn tween. Each motion takes a follow-up and calls it
 * part-way or at its end, so a row of cards can move as a chain. hide() drops the pending
 * follow-ups and takes the card off its parent, so update() has to run before it is seen again.
 */
#include "game/view/ui/popup/selectBoss/BossFrame.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/ui/tweenStyle/Turn.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/table/FightTable.h"
#include "game/data/table/tableVO/FightTableVO.h"
#include "game/data/table/tableVO/InstanceTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// A beaten boss: each channel halved and lifted by 6.75.
rt::ColorTransform changeBright() {
    rt::ColorTransform dark;
    dark.redMultiplier = dark.greenMultiplier = dark.blueMultiplier = 0.5;
    dark.redOffset = dark.greenOffset = dark.blueOffset = 6.75;
    return dark;
}

// Length of half a flip. The integer division comes first, so 30 frames a second gives 33 * 8 =
// 264 ms, and a rate of 0 counts as 1 instead of dividing by zero.
int turnMs() {
    return 1000 / std::max(1, StageManager::frameRate) * BossFrame::TURN_FRAMES;
}

}  // namespace

// number counts from 1 and also picks the row's fight and the home slot. If the skin class can't
// be created, skin_ and card_ stay null and update() returns early.
BossFrame::BossFrame(int number) : number_(number) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    turn_ = std::make_shared<Turn>();
    picture_ = std::make_shared<rt::Bitmap>(nullptr, "auto", true);
    if (!skin_) return;
    skin_->setName("bossMc" + std::to_string(number_));
    card_ = skin_->getChild<rt::MovieClip>("cardMc");
    fork_ = skin_->getChild<rt::MovieClip>("forkMc");
    if (fork_) {
        fork_->stop();
        fork_->setMouseEnabled(false);
        fork_->setMouseChildren(false);
        // The cross is off the card until playFork() adds it again; fork_ keeps it alive
        // meanwhile.
        skin_->removeChild(fork_.get());
    }
    if (card_) {
        card_->stop();
        card_->setMouseChildren(false);
        card_->setMouseEnabled(false);
        iconHolder_ = card_->getChild<rt::DisplayObjectContainer>("iconMc");
        if (iconHolder_) iconHolder_->addChild(picture_);
    }
}

BossFrame::~BossFrame() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BossFrame::onSlide));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BossFrame::onFork));
    if (!pictureUrl_.empty())
        EventManager::removeEventListener(IconLoad::eventOf(pictureUrl_),
                                          rt::listener(this, &BossFrame::onPicture));
}

// Up to four fights every card has a home slot in view; a fifth fight moves
// the row one slot left, a sixth two.
int BossFrame::slotFor(int i) const {
    // i is the fight the row is moving for, not this card. With six fights and i = 5, card 1 goes
    // to slot -1, card 5 to slot 3 and card 6 to slot 4.
    if (i <= NUM) return number_;
    return fights_ == 5 ? number_ - 1 : number_ - 2;
}

void BossFrame::update(const std::shared_ptr<rt::DisplayObjectContainer>& container,
                       const std::shared_ptr<InstanceTableVO>& row, int fights) {
    if (!skin_ || !card_ || !row) return;
    fights_ = fights;
    // Card 1 reads fightList[0]. A card past the list or without a table row gets a null
    // fightTableVo_, which setFace() shows as quality 0 with an empty name.
    const size_t at = static_cast<size_t>(number_ - 1);
    const auto found =
        at < row->fightList.size() ? FightTable::data.find(row->fightList[at]) : FightTable::data.end();
    fightTableVo_ = found == FightTable::data.end() ? nullptr : found->second;
    const int k = InstanceData::nextFightIndex;
    // In the gap state nothing is left to animate: cards before k are dark, card k is bright and
    // takes the tap, and later ones show their backs.
    if (InstanceData::isGap) {
        setTappable(number_ == k);
        if (k < number_)
            setBack();
        else
            setFace(number_ < k);
        placeAt(slotFor(k));
    } else {
        // A sweep starts with the cards on their backs, whatever nextFightIndex holds.
        const int shown = InstanceData::isSweep ? 1 : k;
        setTappable(false);
        if (shown <= number_)
            setBack();
        else
            setFace(number_ < shown - 1);
        // For a fifth fight the cards still start at home, since move() slides them from there; 6
        // starts the row one slot left and 7 two.
        placeAt(shown == 7 ? number_ - 2 : shown == 6 ? number_ - 1 : number_);
    }
    skin_->setScaleX(1);
    // Updated in order from 1 to 6, the cards stack from bottom to top as 6, 5, 1, 2, 3, 4, so 5
    // and 6 peek out from behind card 4.
    if (number_ <= NUM)
        container->addChild(skin_);
    else
        container->addChildAt(skin_, 0);
}

void BossFrame::placeAt(int slot) {
    // Slots start at -1 and the array at 0, hence the + 1: slot 3 reads entry 4, which is (88,
    // -2). The clamp keeps a slot outside the table on its end entry.
    const auto& pos = CARD_POS[static_cast<size_t>(std::clamp(slot, -1, 6) + 1)];
    skin_->setX(pos[0]);
    skin_->setY(pos[1]);
}

void BossFrame::setFace(bool dark) {
    faceUp_ = true;
    const int quality = fightTableVo_ ? fightTableVo_->quality : 0;
    // Frames 1 to 3 are the faces by quality and frame 4 is the back. A quality other than 1 or 4,
    // the 0 of a missing row included, gets frame 2.
    card_->gotoAndStop(quality == 1 ? 1 : quality == 4 ? 3 : 2);
    if (iconHolder_) iconHolder_->setVisible(true);
    if (auto name = card_->getChild<rt::TextField>("nameTxt")) {
        name->setVisible(true);
        name->setHtmlText(fightTableVo_ ? StringUtil::escapeHtml(fightTableVo_->name) : std::string());
        UiConfig::setTextFont(*name);
    }
    if (fightTableVo_) {
        const std::string url =
            UiConfig::SELECT_BOSS_ICON_URL + std::to_string(fightTableVo_->icon) + Config::ICON_TYPE;
        // The same url keeps the picture already loaded or on its way. A new one first drops the
        // old listener, so a late old picture can't land on this boss.
        if (url != pictureUrl_) {
            if (!pictureUrl_.empty())
                EventManager::removeEventListener(IconLoad::eventOf(pictureUrl_),
                                                  rt::listener(this, &BossFrame::onPicture));
            pictureUrl_ = url;
            picture_->setBitmapData(nullptr);
            // The listener goes in before the load starts, so a picture delivered during
            // loadData() isn't missed. pictureUrl_ is set earlier still because onPicture() uses
            // it to unregister.
            EventManager::addEventListener(IconLoad::eventOf(url), rt::listener(this, &BossFrame::onPicture));
            IconLoad::loadData(url);
        }
    }
    setDark(dark);
}

void BossFrame::onPicture(const rt::Value& bitmap) {
    EventManager::removeEventListener(IconLoad::eventOf(pictureUrl_),
                                      rt::listener(this, &BossFrame::onPicture));
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    // The tall portrait fits the card's picture area.
    picture_->setScaleX(0.5);
    picture_->setScaleY(0.5);
}

void BossFrame::setBack() {
    faceUp_ = false;
    card_->gotoAndStop(4);
    if (iconHolder_) iconHolder_->setVisible(false);
    if (auto name = card_->getChild<rt::TextField>("nameTxt")) name->setVisible(false);
    setDark(false);
}

void BossFrame::setDark(bool dark) {
    darkened_ = dark;
    // The tint touches the picture alone, not the card's frame or name. A default ColorTransform
    // brings back the plain colours.
    picture_->setColorTransform(dark ? changeBright() : rt::ColorTransform());
}

void BossFrame::setTappable(bool on) {
    // The mouse flag is itself the stored state; tappable() reads it back from the card.
    if (card_) card_->setMouseEnabled(on);
}

bool BossFrame::tappable() const {
    return card_ && card_->mouseEnabled();
}

// slotFor() depends on fights_, so update() must have run for this run first.
void BossFrame::move(int i, std::function<void()> then) {
    const auto& pos = CARD_POS[static_cast<size_t>(std::clamp(slotFor(i), -1, 6) + 1)];
    slideTo(pos[0], pos[1], std::move(then), [this] {
        auto* parent = skin_->parent();
        if (!parent) return;
        // Stacking changes once the card has arrived: 5 now belongs in the row and comes to the
        // front, while 6 goes to the back.
        if (number_ == 5) parent->setChildIndex(skin_.get(), parent->numChildren() - 1);
        if (number_ == 6) parent->setChildIndex(skin_.get(), 0);
    });
}

void BossFrame::pushAside() {
    // The pile starts at slot -1 and steps 10 pixels right and down per card: card 1 at (-270,
    // -22), card 4 at (-240, 8), card 6 at (-220, 28).
    const double x = CARD_POS[0][0] + (number_ - 1) * 10;
    const double y = CARD_POS[0][1] + (number_ - 1) * 10;
    const int next = number_ + 1;
    slideTo(
        x, y, [next] { EventManager::dispatchEvent(NEXT_PUSH_ASIDE, next); },
        [this] {
            auto* parent = skin_->parent();
            // Cards 5 and 6 may lie under the first four, so they are raised to stack the pile in
            // number order.
            if (parent && number_ >= 5) parent->setChildIndex(skin_.get(), parent->numChildren() - 1);
        });
}

// A card already on its target hands on at once.
void BossFrame::slideTo(double x, double y, std::function<void()> atFour, std::function<void()> atEnd) {
    if (!skin_) return;
    // Without this short cut, a card that has no way to go would hold up the chain for four
    // frames.
    if (skin_->x() == x && skin_->y() == y) {
        if (atFour) atFour();
        if (atEnd) atEnd();
        return;
    }
    // A slide begun during another starts from the current position, and the earlier one's unused
    // follow-ups are replaced.
    fromX_ = skin_->x();
    fromY_ = skin_->y();
    toX_ = x;
    toY_ = y;
    slideFrame_ = 0;
    slideFour_ = std::move(atFour);
    slideEnd_ = std::move(atEnd);
    sliding_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BossFrame::onSlide));
}

void BossFrame::onSlide(const rt::Value&) {
    ++slideFrame_;
    const double step = static_cast<double>(slideFrame_) / MOVE_TOTAL_FRAME;
    // Frame 4 of a slide from 257 to 88 puts x at 257 - 169 * 0.4 = 189.4. The last frame sets the
    // target itself, so the equality test in slideTo() isn't upset by rounding.
    skin_->setX(slideFrame_ >= MOVE_TOTAL_FRAME ? toX_ : fromX_ + (toX_ - fromX_) * step);
    skin_->setY(slideFrame_ >= MOVE_TOTAL_FRAME ? toY_ : fromY_ + (toY_ - fromY_) * step);
    if (slideFrame_ == HAND_ON_FRAME && slideFour_) {
        // The follow-up is moved out and its member cleared before the call, so it runs once and
        // may itself set a new one.
        auto four = std::move(slideFour_);
        slideFour_ = nullptr;
        four();
    }
    if (slideFrame_ < MOVE_TOTAL_FRAME) return;
    // Unregistered before the end follow-up runs, so that follow-up may start another slide.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BossFrame::onSlide));
    sliding_ = false;
    if (auto end = std::move(slideEnd_)) {
        slideEnd_ = nullptr;
        end();
    }
}

void BossFrame::playFork(std::function<void()> then) {
    // Without a cross clip the card still darkens and hands on, or the sequence would stop here.
    if (!fork_ || !skin_) {
        setDark(true);
        if (then) then();
        return;
    }
    forkThen_ = std::move(then);
    skin_->addChild(fork_);
    fork_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BossFrame::onFork));
}

void BossFrame::onFork(const rt::Value&) {
    // The follow-up starts at frame 17, while the cross is still playing; clearing forkThen_ keeps
    // later frames from calling it again. The test is >=, so a skipped frame 17 does no harm.
    if (fork_->currentFrame() >= FORK_DARKEN_FRAME && forkThen_ != nullptr) {
        setDark(true);
        auto then = std::move(forkThen_);
        forkThen_ = nullptr;
        then();
    } else if (fork_->currentFrame() >= FORK_DARKEN_FRAME && !darkened_) {
        setDark(true);
    }
    if (fork_->currentFrame() < fork_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BossFrame::onFork));
    fork_->stop();
    // The cross leaves the card after its last frame; the dark tint is what remains of it.
    if (fork_->parent()) fork_->parent()->removeChild(fork_.get());
}

// The card turns edge-on, shows its face, and turns back flat.
void BossFrame::rollover(std::function<void()> then) {
    if (!card_) return;
    // The tween callbacks hold the card weakly, so a running flip doesn't keep it alive.
    // shared_from_this() needs the card to be owned by a shared_ptr already.
    std::weak_ptr<rt::Object> self = shared_from_this();
    turn_->setUp(skin_, 1, 0, TURN_FLAT, -1);
    turn_->go(turnMs(), rt::listener([self, then](const rt::Value&) {
                  auto card = std::static_pointer_cast<BossFrame>(self.lock());
                  if (!card) return;
                  // The face is swapped in between the two halves, when the card is edge-on and
                  // the change can't be seen. At 30 frames a second the whole flip takes 2 * 264 =
                  // 528 ms.
                  card->setFace(false);
                  // The tap stays off through the second half; the popup turns it on from the
                  // follow-up if this card is the next fight.
                  card->setTappable(false);
                  card->turn_->setUp(card->skin_, TURN_FLAT, 1, 1, 0);
                  card->turn_->go(turnMs(), rt::listener([self, then](const rt::Value&) {
                                      if (self.lock() && then) then();
                                  }));
              }));
}

void BossFrame::hide() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BossFrame::onSlide));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BossFrame::onFork));
    // Cleared so that no stopped motion can hand on to a popup that is closing. The picture
    // listener stays, so a picture still loading is kept for the next opening.
    slideFour_ = slideEnd_ = forkThen_ = nullptr;
    sliding_ = false;
    if (fork_) {
        fork_->stop();
        if (fork_->parent()) fork_->parent()->removeChild(fork_.get());
    }
    if (skin_) {
        QvTween::del(turn_.get());
        setDark(false);
        if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    }
}
