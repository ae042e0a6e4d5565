/*
 * Runs the boss popup from loading its skin to what follows its closing. show() finds the instance
 * row and fetches the boss pictures, open() puts the popup on stage, and update() unrolls the
 * scroll. onScroll() then lays out the cards and starts either fightStep() or sweepStep(). Those
 * two are re-entered through hub events that the cards' motions send, so the sequence advances
 * only while listen(true) is in force. fights_, num_ and InstanceData tell each step where the run
 * stands. Closing rolls the scroll back, hides the popup and lets afterClose() choose the next
 * screen.
 */
#include "game/view/ui/popup/selectBoss/SelectBossFrame.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/fight/FightData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/LineupData.h"
#include "game/data/table/FightTable.h"
#include "game/data/table/InstanceTable.h"
#include "game/data/table/tableVO/FightTableVO.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ActiveLoader.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/instancePrize/InstancePrizeFrame.h"
#include "game/view/ui/popup/selectBoss/BossFrame.h"
#include "game/view/ui/popup/selectBoss/SweepFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"

std::string SelectBossFrame::skinUrl() {
    return Config::ASSET_UI_URL + "selectBoss.skn";
}

SelectBossFrame::SelectBossFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    bg_ = std::make_shared<rt::Sprite>();
    // Counts as shown from the start, so onSkin() opens the popup as soon as the skin is in,
    // unless hide() came first.
    showing_ = true;
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

SelectBossFrame::~SelectBossFrame() {
    // The loader's callback captures this, so the loader goes first.
    skinLoad_.reset();
    if (listening_) listen(false);
    EventManager::removeEventListener(ActiveLoader::LOAD_COMPLETE,
                                      rt::listener(this, &SelectBossFrame::onPicturesIn));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SelectBossFrame::onScroll));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &SelectBossFrame::onScrollBack));
    EventManager::removeEventListener(TaskEventMain::OVER,
                                      rt::listener(this, &SelectBossFrame::onTaskEventOver));
    cancelAutoTap();
    if (touch_) touch_->stop();
}

void SelectBossFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    skin_ = std::dynamic_pointer_cast<rt::MovieClip>(loaded);
    // A null result or a skin that isn't a MovieClip ends here, as the scroll needs frames to
    // play.
    if (!skin_) {
        PopupLayer::hide(FrameClass::of<SelectBossFrame>());
        return;
    }
    skin_->setName("selectBossMc");
    // Set here and not in the constructor, where shared_from_this() can't be used yet. made()
    // therefore returns null until the skin is in.
    made_ = std::static_pointer_cast<SelectBossFrame>(shared_from_this());
    skin_->stop();
    cards_ = skin_->getChild<rt::DisplayObjectContainer>("carParentMc");
    auto& classes = rt::ClassRegistry::instance();
    closeBtn_ = classes.create<rt::DisplayObject>(CLOSE_BTN_CLASS);
    // The button and the name plate are separate from the scroll and stay off it until onScroll()
    // sees it fully unrolled.
    if (closeBtn_) {
        closeBtn_->setName("closeBtn");
        closeBtn_->setX(370);
        closeBtn_->setY(-200);
    }
    namePlate_ = classes.create<rt::DisplayObjectContainer>(NAME_CLASS);
    nameIcon_ = std::make_shared<IconPic>();
    if (namePlate_) {
        namePlate_->setName("nameMc");
        namePlate_->setY(-148);
        if (auto holder = namePlate_->getChild<rt::DisplayObjectContainer>("mc")) holder->addChild(nameIcon_);
    }
    // Entry 0 stays empty so that the index equals the card number.
    for (int c = 1; c <= CARDS; ++c) cardVector_[static_cast<size_t>(c)] = std::make_shared<BossFrame>(c);
    result_ = std::make_shared<selectBoss::SweepFrame>(skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SelectBossFrame::onClick));
    align();
    if (showing_) show();
}

// The pictures of every boss of the run come in one batch first, so that
// no flip waits for one.
void SelectBossFrame::show() {
    showing_ = true;
    // Called before the skin arrives, this just records the wish; onSkin() calls show() again.
    if (!skin_) return;
    instanceTableVO_ =
        InstanceTable::getInstanceTableVO(InstanceData::currentInstanceId, InstanceData::currentMode);
    if (!instanceTableVO_) {
        rt::log("instance", "boss cards without an instance row");
        PopupLayer::hide(FrameClass::of<SelectBossFrame>());
        return;
    }
    // A set, so a boss that appears twice in the run is requested once.
    std::set<std::string> urls;
    for (const int fightId : instanceTableVO_->fightList) {
        const auto row = FightTable::data.find(fightId);
        if (row != FightTable::data.end() && row->second)
            urls.insert(UiConfig::SELECT_BOSS_ICON_URL + std::to_string(row->second->icon) +
                        Config::ICON_TYPE);
    }
    // With nothing to fetch, or the shared loader busy with another batch, the popup opens at once
    // and each card loads its own picture in setFace().
    if (urls.empty() || ActiveLoader::isLoading()) return open();
    std::vector<rt::Value> batch(urls.begin(), urls.end());
    waitingPictures_ = true;
    EventManager::addEventListener(ActiveLoader::LOAD_COMPLETE,
                                   rt::listener(this, &SelectBossFrame::onPicturesIn));
    ActiveLoader::addData(batch);
    ActiveLoader::start();
}

// Serves one batch and unregisters itself, since LOAD_COMPLETE is not tied to this popup's
// pictures.
void SelectBossFrame::onPicturesIn(const rt::Value&) {
    EventManager::removeEventListener(ActiveLoader::LOAD_COMPLETE,
                                      rt::listener(this, &SelectBossFrame::onPicturesIn));
    waitingPictures_ = false;
    if (showing_) open();
}

void SelectBossFrame::open() {
    auto parent = parent_.lock();
    if (!parent) return;
    // show() may be called while the popup is open, and the flag keeps the hub listeners from
    // being registered twice.
    if (!listening_) listen(true);
    touch_->start();
    // The backdrop goes in before the skin so that it lies beneath it.
    parent->addChild(bg_);
    parent->addChild(skin_);
    update();
}

// The same list serves both directions, so an event added here is also removed on hide().
void SelectBossFrame::listen(bool on) {
    listening_ = on;
    EventManager::listen(selectBoss::SweepFrame::CLOSE, rt::listener(this, &SelectBossFrame::onClose), on);
    EventManager::listen(BossFrame::NEXT_ACTION, rt::listener(this, &SelectBossFrame::onNextAction), on);
    EventManager::listen(BossFrame::SWEEP_NEXT_ACTION,
                         rt::listener(this, &SelectBossFrame::onSweepNextAction), on);
    EventManager::listen(BossFrame::NEXT_PUSH_ASIDE, rt::listener(this, &SelectBossFrame::onPushAside), on);
    EventManager::listen(BossFrame::AUTO_NEXT, rt::listener(this, &SelectBossFrame::onAutoNext), on);
}

// Undoes whatever stage the popup has reached: picture wait, scroll, scripted-event wait, timer or
// card motion. It can run at any of them, so nothing here assumes that the opening was finished.
void SelectBossFrame::hide() {
    showing_ = false;
    if (!skin_) {
        skinLoad_.reset();
        return;
    }
    if (listening_) listen(false);
    if (waitingPictures_) {
        EventManager::removeEventListener(ActiveLoader::LOAD_COMPLETE,
                                          rt::listener(this, &SelectBossFrame::onPicturesIn));
        waitingPictures_ = false;
    }
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SelectBossFrame::onScroll));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &SelectBossFrame::onScrollBack));
    EventManager::removeEventListener(TaskEventMain::OVER,
                                      rt::listener(this, &SelectBossFrame::onTaskEventOver));
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bg_->parent()) bg_->parent()->removeChild(bg_.get());
    cancelAutoTap();
    // The cards' follow-ups capture this popup, so each card must drop its own.
    for (int c = 1; c <= CARDS; ++c) cardVector_[static_cast<size_t>(c)]->hide();
    result_->hide();
}

void SelectBossFrame::align() {
    if (skin_) {
        // The skin's origin sits at the stage centre, and the card slots are measured from there.
        // bg_ exists from the constructor on, so the backdrop can be drawn before the skin is in.
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg_, BACKDROP_ALPHA);
}

bool SelectBossFrame::closeShown() const {
    // The button has no visible flag of its own here: being on a parent is what counts as shown.
    return closeBtn_ && closeBtn_->parent();
}

void SelectBossFrame::update() {
    // The run shows at most six fights.
    fights_ = std::min(static_cast<int>(instanceTableVO_->fightList.size()), CARDS);
    // Replays the unrolling from the first frame on each opening; onScroll() polls for its end.
    skin_->gotoAndPlay(1);
    if (namePlate_ && namePlate_->parent()) namePlate_->parent()->removeChild(namePlate_.get());
    if (closeBtn_ && closeBtn_->parent()) closeBtn_->parent()->removeChild(closeBtn_.get());
    nameIcon_->update(instanceTableVO_->nameIcon);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SelectBossFrame::onScroll));
}

void SelectBossFrame::onScroll(const rt::Value&) {
    if (skin_->currentFrame() < skin_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SelectBossFrame::onScroll));
    skin_->stop();
    if (namePlate_) skin_->addChild(namePlate_);
    // The order from 1 to 6 matters, because each update() stacks its card relative to those
    // already added. Cards beyond the run's fights are hidden, as an earlier run may have used
    // them.
    for (int c = 1; c <= CARDS; ++c) {
        const auto& card = cardVector_[static_cast<size_t>(c)];
        if (c <= fights_ && cards_)
            card->update(cards_, instanceTableVO_, fights_);
        else
            card->hide();
    }
    if (InstanceData::isSweep) {
        // Must be 0 before a sweep begins, since sweepStep() counts the slid cards in it across
        // calls.
        num_ = 0;
        sweepStep(1);
        return;
    }
    if (closeBtn_) skin_->addChild(closeBtn_);
    fightStep(1);
}

// beaten = 0 means there is nothing to cross out and the flip starts directly. Otherwise the flip
// is the cross's follow-up and begins at its darkening frame. A next outside 1 to fights_ flips
// nothing.
void SelectBossFrame::crossThenFlip(int beaten, int next, bool sweep) {
    const auto flip = [this, next, sweep] {
        if (next < 1 || next > fights_) return;
        card(next)->rollover([this, next, sweep] {
            // In a sweep the flip's end asks for the step after this card, and that step crosses
            // this one out.
            if (sweep)
                EventManager::dispatchEvent(BossFrame::SWEEP_NEXT_ACTION, next + 1);
            else
                onFlipEnd(next);
        });
    };
    if (beaten >= 1 && beaten <= fights_)
        card(beaten)->playFork(flip);
    else
        flip();
}

void SelectBossFrame::fightStep(int m) {
    // update() has already drawn the gap state, with the next card face up and tappable.
    if (InstanceData::isGap) return;
    const int k = InstanceData::nextFightIndex;
    // The run is over: the last boss is crossed out, then card 1 starts the push that ends in the
    // result panel. With four fights and k = 5, beaten is 4.
    if (k > fights_) {
        if (closeBtn_ && closeBtn_->parent()) closeBtn_->parent()->removeChild(closeBtn_.get());
        const int beaten = std::min(k - 1, fights_);
        card(beaten)->playFork([this] { card(1)->pushAside(); });
        return;
    }
    // m counts the cards slid so far plus one. With five fights and k = 5, calls with m = 1 to 5
    // slide one card each, and m = 6 crosses out card 4 and flips card 5.
    if (k <= BossFrame::NUM || m > fights_) return crossThenFlip(k - 1, k, false);
    card(m)->move(k, [m] { EventManager::dispatchEvent(BossFrame::NEXT_ACTION, m + 1); });
}

void SelectBossFrame::sweepStep(int i) {
    // autoInstanceLose is the fight that stopped the sweep, or 0 if none did. With 3, cards 1 to 3
    // turn up, and i = 4 goes past last and starts the push.
    const int lose = std::min(InstanceData::autoInstanceLose, fights_);
    const int last = lose != 0 ? lose : fights_;
    if (i == 1) return crossThenFlip(0, 1, true);
    if (i > last) {
        // The boss that stopped the sweep stays face up.
        if (lose != 0) return card(1)->pushAside();
        // Here the last boss was beaten too, so it is crossed out before the push.
        card(i - 1)->playFork([this] { card(1)->pushAside(); });
        return;
    }
    if (i <= BossFrame::NUM) return crossThenFlip(i - 1, i, true);
    // For i = 5 the step re-enters itself with the same i until every card has slid. num_ is not
    // reset afterwards: with six fights it stands at 7 when card 5 flips and at 8 for i = 6, so
    // card 6 flips without another slide.
    ++num_;
    if (num_ <= fights_) {
        card(num_)->move(i, [i] { EventManager::dispatchEvent(BossFrame::SWEEP_NEXT_ACTION, i); });
        return;
    }
    crossThenFlip(i - 1, i, true);
}

// The next card waits for its tap; in the fight's automatic mode the popup
// taps it by itself once no scripted event is running.
void SelectBossFrame::onFlipEnd(int c) {
    // The tap is open in automatic mode as well; a tap made before the timer fires cancels it in
    // tapNext().
    card(c)->setTappable(true);
    const auto& ui = UiLayer::instance;
    if (!ui || !ui->fight2D || !ui->fight2D->isAuto) return;
    if (!TaskEventMain::isBusy) {
        EventManager::dispatchEvent(BossFrame::AUTO_NEXT, true);
        return;
    }
    // A scripted event is running, so the automatic tap waits for its end.
    EventManager::addEventListener(TaskEventMain::OVER,
                                   rt::listener(this, &SelectBossFrame::onTaskEventOver));
}

void SelectBossFrame::onTaskEventOver(const rt::Value&) {
    EventManager::removeEventListener(TaskEventMain::OVER,
                                      rt::listener(this, &SelectBossFrame::onTaskEventOver));
    EventManager::dispatchEvent(BossFrame::AUTO_NEXT, true);
}

void SelectBossFrame::onAutoNext(const rt::Value&) {
    // One timer at a time: a repeated event restarts the 200 ms instead of adding a second tap.
    cancelAutoTap();
    autoNextTimeId_ = rt::RunLoop::instance().schedule(AUTO_TAP_MS, rt::listener(this, [this] {
                                                           // The timer has fired, so its id is cleared before
                                                           // tapNext() would try to cancel it.
                                                           autoNextTimeId_.reset();
                                                           tapNext();
                                                       }));
}

void SelectBossFrame::cancelAutoTap() {
    if (!autoNextTimeId_) return;
    rt::RunLoop::instance().cancel(*autoNextTimeId_);
    autoNextTimeId_.reset();
}

void SelectBossFrame::onNextAction(const rt::Value& m) {
    fightStep(m.toInt());
}

void SelectBossFrame::onSweepNextAction(const rt::Value& i) {
    sweepStep(i.toInt());
}

// Each pushed card announces the next number. With four fights, card 4 announces 5, which is past
// fights_ and brings up the result panel.
void SelectBossFrame::onPushAside(const rt::Value& c) {
    const int next = c.toInt();
    if (next <= fights_)
        card(next)->pushAside();
    else
        result_->show();
}

void SelectBossFrame::onClick(const rt::Value& target) {
    // The touch may land on a nested part, so the search climbs to the nearest known name and
    // stops at the popup's skin. It does not compare card numbers; setTappable() decides which
    // card can be the target.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name != "closeBtn" && name != "cardMc") continue;
        // Announced before acting, because both actions start taking the popup down.
        EventManager::dispatchEvent(std::string(CLICK) + name, true);
        if (name == "closeBtn") return close();
        return tapNext();
    }
}

void SelectBossFrame::tapNext() {
    cancelAutoTap();
    // The popup is hidden before the fight is requested, which ends its listeners and timers
    // first.
    const auto go = [this] {
        PopupLayer::hide(FrameClass::of<SelectBossFrame>());
        InstanceData::nextFight();
        BigProgress::show(0, BigProgress::bgUrl);
    };
    if (LineupData::isEnoughBlood()) return go();
    // Short of blood, the player is asked first; a refusal leaves the popup open with the card
    // still tappable.
    NormalWarn::show(FightData::FIGHT_HP_STR(), [go](bool ok, std::optional<bool>) {
        if (ok) go();
    });
}

// The scroll rolls back up, then the run goes on to the dice, back to the
// map or, between fights, out of the fight layer with the run left open.
void SelectBossFrame::close() {
    if (closeBtn_ && closeBtn_->parent()) closeBtn_->parent()->removeChild(closeBtn_.get());
    if (namePlate_ && namePlate_->parent()) namePlate_->parent()->removeChild(namePlate_.get());
    // Taps stop now, because the roll-back takes several frames and a second one could start a
    // fight or close again.
    touch_->stop();
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &SelectBossFrame::onScrollBack));
}

void SelectBossFrame::onScrollBack(const rt::Value&) {
    if (skin_->currentFrame() > 1) {
        // The scroll is stepped back by hand, one frame per display frame: from frame 20 it takes
        // 19 steps, and the next tick closes the popup.
        skin_->gotoAndStop(skin_->currentFrame() - 1);
        return;
    }
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &SelectBossFrame::onScrollBack));
    PopupLayer::hide(FrameClass::of<SelectBossFrame>());
    // Runs after the hide and still reads fights_, which hide() leaves as it was.
    afterClose();
}

void SelectBossFrame::afterClose() {
    if (InstanceData::isSweep) {
        // Cleared here so that the next opening isn't played as a sweep.
        InstanceData::setIsSweep(false);
        if (InstanceData::autoInstanceLose == 0) {
            PopupLayer::show(FrameClass::of<InstancePrizeFrame>());
        } else if (auto window = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame)) {
            window->show();
        }
        return;
    }
    // nextFightIndex beyond the last fight means the run is won: with five fights, 6 leads to the
    // prize popup and 5 leaves the fight layer.
    if (InstanceData::nextFightIndex > fights_) {
        PopupLayer::show(FrameClass::of<InstancePrizeFrame>());
        return;
    }
    ViewManager::close(ViewManager::FIGHT_LAYER);
}

// The result panel's close event takes the same way out as the close button.
void SelectBossFrame::onClose(const rt::Value&) {
    close();
}
