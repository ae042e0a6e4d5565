/*
 * Drives the control panel of a fight through its rounds. A throw locks the buttons, plays a roll
 * clip and asks FightData for the dice; the face appears once both the roll has ended and
 * showPoint() has been called, in whichever order. After a short delay playByRound() sends
 * FightMain::ATK, and roundEnd() then offers the next throw or makes it itself in auto mode.
 * isFight_ tells whether a throw is locked out, while isRecv_ and watchingRoll_ join the reply to
 * the clip. The skin loads on its own time, so setUp() runs from show() and again from onSkin() if
 * a fight is already on.
 */
#include "game/view/fight/Fight2D.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ViewManager.h"
#include "game/view/boss/UpFrame.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/overlay/AnyDiceFrame.h"
#include "game/view/fight/overlay/BossAvatar.h"
#include "game/view/fight/overlay/BuffDrugFrame.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/marqueeFrame/MarqueeFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/TipsLayer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// The instance names onClick() looks for on its way up from the tapped object.
constexpr std::string_view BUTTONS[] = {"diceBtn", "autoBtn", "anyDiceBtn", "upBtn"};

// For clips that only show something: with the mouse off they can't become the target of a tap
// meant for a button. The result is null if the class can't be created.
std::shared_ptr<rt::MovieClip> makeClip(std::string_view cls) {
    auto clip = rt::ClassRegistry::instance().create<rt::MovieClip>(cls);
    if (clip) {
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    return clip;
}

// Accepts a null container, so callers can look inside a clip the skin may lack without testing it
// first.
std::shared_ptr<rt::MovieClip> childClip(const std::shared_ptr<rt::DisplayObjectContainer>& in,
                                         std::string_view name) {
    return in ? in->getChild<rt::MovieClip>(name) : nullptr;
}

// Frames count from 1, so the last one equals totalFrames().
bool atEnd(const rt::MovieClip& clip) {
    return clip.currentFrame() >= clip.totalFrames();
}

// part() returns a reference, so its "not found" answer has to be an object that outlives the
// call.
const std::shared_ptr<rt::MovieClip> NONE;

}  // namespace

std::string Fight2D::skinUrl() {
    return Config::ASSET_UI_URL + "fight.skn";
}

Fight2D::Fight2D() {
    setName("fight2D");
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

// The loader's callback, the delays and the hub listeners lead back to this object, so they are
// all dropped here in case the panel goes without a hide().
Fight2D::~Fight2D() {
    skinLoad_.reset();
    cancelRound();
    rt::cancelDelay(autoDelayTimeOutId);
    rt::cancelDelay(spinTextId_);
    listenWhileShown(false);
    stopListeningAtNeed();
    if (touch_) touch_->stop();
}

// The hub events the panel hears for as long as a fight shows it.
void Fight2D::listenWhileShown(bool on) {
    // One table serves both directions, so an event added here can't be forgotten on removal.
    // Removal builds its callbacks anew and relies on the same object and method being recognised
    // as the same listener.
    const std::pair<std::string_view, rt::Callback> events[] = {
        {SHOW_SCROLL_MC, rt::listener(this, &Fight2D::onShowScroll)},
        {HIDE_SCROLL_MC, rt::listener(this, &Fight2D::onHideScroll)},
        {PLAY_ANY_DICE, rt::listener(this, &Fight2D::anyDiceThrow)},
        {WorldBossData::BOSS_HARM_UPDATE, rt::listener(this, &Fight2D::onHarm)},
        {FightRole::SHOW_TIPS, rt::listener(this, &Fight2D::onShowRoleTips)},
    };
    for (const auto& [event, callback] : events) {
        if (on) {
            EventManager::addEventListener(event, callback);
        } else {
            EventManager::removeEventListener(event, callback);
        }
    }
}

// The frame steps, the countdown's tick and the wait for a tutorial's end
// are heard only while they run; all end with the fight.
void Fight2D::stopListeningAtNeed() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight2D::onRollFrame));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight2D::onScrollFrame));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &Fight2D::onTime));
    EventManager::removeEventListener(TaskEventMain::OVER, rt::listener(this, &Fight2D::onTaskOver));
}

void Fight2D::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    // After a failed load skin_ stays null, and the methods below have to cope with missing parts.
    if (!loaded) return;
    skin_ = std::move(loaded);
    addChild(skin_);
    buildParts();
    align();
    // A fight that began while the skin was loading gets its panel now.
    if (shown_) setUp();
}

// The clips the panel drives: parts of its skin by instance name, and
// clips made from the movie's classes, known by a name of their own.
const Fight2D::ClipSlot Fight2D::CLIP_SLOTS[] = {
    {&Fight2D::roundMc_, "roundMc", {}},
    {&Fight2D::diceBtn_, "diceBtn", {}},
    {&Fight2D::rollMc_, "rollMc", {}},
    {&Fight2D::anyDiceBtn_, "anyDiceBtn", {}},
    {&Fight2D::autoBtn_, "autoBtn", {}},
    {&Fight2D::upBtn_, "upBtn", {}},
    {&Fight2D::autoMc_, "autoMc", "asset.ui.active.fightMc.AutoMc"},
    {&Fight2D::waitingMc_, "waitingMc", "asset.ui.active.fightMc.WaitingMc"},
    {&Fight2D::timeMc_, "timeMc", "asset.ui.active.fightMc.TimeMc"},
    {&Fight2D::anyDiceMc_, "anyDiceMc", "asset.ui.active.fightMc.AnyDiceMc"},
    {&Fight2D::spinMc_, "spinMc", "asset.ui.active.FightMc.SpinMc"},
    {&Fight2D::anyDiceSpinMc_, "anyDiceSpinMc", "asset.ui.active.fightMc.AnyDiceMc.SpinMc"},
    {&Fight2D::scrollMc_, "scrollMc", "asset.ui.active.fightMc.OpenScrollMc"},
};

void Fight2D::buildParts() {
    // A slot without a class name is looked up in the skin; one with a class name is created and
    // belongs to no parent until addPart() attaches it. Either may come out null.
    for (const ClipSlot& slot : CLIP_SLOTS)
        this->*slot.clip = slot.className.empty() ? childClip(skin_, slot.name) : makeClip(slot.className);
    for (const auto& clip : {roundMc_, rollMc_}) {
        if (!clip) continue;
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    // A tap lands on the button itself: the faces inside the throw button
    // change every frame, and a pressed child gone by the release would lose
    // the tap.
    for (const auto& button : {diceBtn_, anyDiceBtn_, autoBtn_, upBtn_})
        if (button) button->setMouseChildren(false);
    // A plain container, not a movie clip, so it stays outside CLIP_SLOTS and part() doesn't find
    // it.
    bossRankMc_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(
        "asset.ui.active.fightMc.BossRankMc");
    if (bossRankMc_) {
        bossRankMc_->setMouseEnabled(false);
        bossRankMc_->setMouseChildren(false);
    }
    if (auto inner = childClip(anyDiceMc_, "mc")) inner->stop();
    // The roll clips wait stopped until a throw plays them.
    for (const auto& clip : {rollMc_, anyDiceMc_})
        if (clip) removePart(clip);
    // Parts are hidden by taking them out of the skin; the members keep them alive for addPart().
    // The auto button is left in, as setUp() switches only its visibility.
    for (const auto& part : {roundMc_, diceBtn_, anyDiceBtn_, upBtn_})
        if (part) removePart(part);
    // Created here but started in setUp(), so taps count only once there is a fight.
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &Fight2D::onClick));
    anyDiceFrame_ = std::make_shared<AnyDiceFrame>(skin_);
    buffDrugFrame_ = std::make_shared<BuffDrugFrame>(skin_);
    bossAvatar_ = std::make_shared<fight::BossAvatar>(skin_);
}

void Fight2D::show() {
    shown_ = true;
    listenWhileShown(true);
    setUp();
}

// Leaves isAuto as it is: the next setUp() decides whether auto mode carries over.
void Fight2D::hide() {
    shown_ = false;
    listenWhileShown(false);
    stopListeningAtNeed();
    if (realTimeLoadFrame) realTimeLoadFrame->hide();
    watchingRoll_ = false;
    cancelRound();
    rt::cancelDelay(autoDelayTimeOutId);
    autoDelayTimeOutId = 0;
    removeSpins();
    if (auto* owner = parent()) owner->removeChild(this);
    // touch_ is created together with the skin, so this one test covers it too.
    if (!skin_) return;
    touch_->stop();
    removePart(timeMc_);
    if (bossAvatar_) bossAvatar_->hide();
    if (anyDiceFrame_) anyDiceFrame_->hide();
    if (buffDrugFrame_) buffDrugFrame_->hide();
}

void Fight2D::align() {
    if (realTimeLoadFrame) realTimeLoadFrame->align();
    if (!skin_) return;
    // Offsets are taken from the middle of the stage. At 960 x 640, w is 480 and h is 320, so the
    // throw button at (-460, 170) lands 20 from the left edge and 150 above the bottom.
    const double w = StageManager::width >> 1;
    const double h = StageManager::height >> 1;
    skin_->setX(w);
    skin_->setY(h);
    auto place = [](const std::shared_ptr<rt::DisplayObject>& part, double x, double y) {
        if (!part) return;
        part->setX(x);
        part->setY(y);
    };
    place(diceBtn_, -w + 20, h - 150);
    // Clips that take turns share a spot: the roll and its spinner replace the throw button, the
    // countdown replaces the round number, and the waiting sign replaces the auto sign. Move them
    // together.
    place(rollMc_, -w + 20, h - 150);
    place(anyDiceBtn_, -w + 170, h - 100);
    place(autoBtn_, w - 130, h - 100);
    place(roundMc_, -60, -h + 10);
    place(timeMc_, -60, -h + 10);
    place(autoMc_, -90, -h + 70);
    place(waitingMc_, -90, -h + 70);
    place(scrollMc_, -w, -h + 120);
    place(upBtn_, -w, -22);
    place(bossRankMc_, w - 260, -h + 140);
    place(anyDiceMc_, -60, -60);
    place(spinMc_, -w + 20, h - 150);
    place(anyDiceSpinMc_, -60, -60);
    if (bossAvatar_) bossAvatar_->align();
    if (buffDrugFrame_) buffDrugFrame_->align();
    if (anyDiceFrame_) anyDiceFrame_->align();
}

// Finds a clip by its slot name, which also works for the clips made from classes. An unknown name
// gives a null pointer.
const std::shared_ptr<rt::MovieClip>& Fight2D::part(std::string_view name) const {
    for (const ClipSlot& slot : CLIP_SLOTS)
        if (slot.name == name) return this->*slot.clip;
    return NONE;
}

// A part already in the skin is left untouched and so keeps its place among its siblings.
void Fight2D::addPart(const std::shared_ptr<rt::DisplayObject>& part) {
    if (skin_ && part && part->parent() != skin_.get()) skin_->addChild(part);
}

void Fight2D::removePart(const std::shared_ptr<rt::DisplayObject>& part) {
    if (!part) return;
    if (auto* owner = part->parent()) owner->removeChild(part.get());
}

// Tells whether the fight is seen from the other player's side, in which case showPoint() reads
// randomB instead of randomA. A mainUid of 0 counts as the player's own side.
bool Fight2D::isOtherSide() const {
    const auto& info = FightData::fightInfo;
    return info && info->mainUid != 0 && info->mainUid != PlayerData::uid();
}

// ---- Set-up of a fight ----

void Fight2D::setUp() {
    const auto info = FightData::fightInfo;
    if (!info) return;
    if (touch_) touch_->start();
    // Runs before startTime() below, because showDice() puts up the round number that startTime()
    // then swaps for the countdown.
    setUpByType();
    removePart(waitingMc_);
    rt::cancelDelay(autoDelayTimeOutId);
    autoDelayTimeOutId = 0;
    // Resets only the look of the button. isAuto may still be set from the last fight, and
    // delayAuto() turns the look on again if the mode carries over.
    setAutoBtn(false);
    removePart(autoMc_);
    beginOrPause_ = true;
    if (buffDrugFrame_) buffDrugFrame_->show();
    if (bossAvatar_) {
        if (info->bossBaseVO)
            bossAvatar_->show();
        else
            bossAvatar_->hide();
    }
    if (autoBtn_) autoBtn_->setVisible(FunOpenData::isOpen(AUTO_FUN_ID));
    showMarqueeFrame();
    // Auto mode carries over only from one fight of an instance run to the
    // next.
    if (isAuto && InstanceData::nextFightIndex > 2) {
        // While a tutorial is busy the auto throw waits for its end; onTaskOver() then starts the
        // same delay.
        if (TaskEventMain::isBusy)
            EventManager::addEventListener(TaskEventMain::OVER, rt::listener(this, &Fight2D::onTaskOver));
        else
            delayAuto();
    } else {
        isAuto = false;
    }
    if (info->type == FightData::REAL_TIME) startTime();
}

void Fight2D::setUpByType() {
    const auto& info = FightData::fightInfo;
    if (upBtn_) removePart(upBtn_);
    removePart(bossRankMc_);
    switch (info->type) {
        // Nobody throws in this type: the dice stay hidden and the first round plays at once.
        case FightData::ALL_AUTO:
            hideDice();
            playByRound();
            break;
        case FightData::BOSS:
            // Clip frames start at 1, so a round of 0 is shown as round 1.
            showDice(std::max(1, info->round));
            drawBossRank();
            break;
        default:
            showDice(std::max(1, info->round));
    }
}

// Redraws only the boss parts and leaves dice, round number and flags alone, so a round in
// progress isn't disturbed.
void Fight2D::refreshFightType() {
    const auto& info = FightData::fightInfo;
    if (!shown_ || !info) return;
    if (info->type == FightData::BOSS) drawBossRank();
    if (bossAvatar_ && info->bossBaseVO) bossAvatar_->show();
}

void Fight2D::onTaskOver(const rt::Value&) {
    // Heard once per wait; without the removal a later tutorial would start auto mode again.
    EventManager::removeEventListener(TaskEventMain::OVER, rt::listener(this, &Fight2D::onTaskOver));
    delayAuto();
}

// ---- Dice ----

void Fight2D::showDice(int round) {
    // Set before the skin test, so throws are unlocked even while there is nothing to draw.
    isFight_ = false;
    if (!skin_) return;
    if (diceBtn_) {
        diceBtn_->setMouseEnabled(true);
        diceBtn_->gotoAndStop(1);
        if (auto inner = childClip(diceBtn_, "diceMc")) inner->play();
        addPart(diceBtn_);
    }
    if (roundMc_) {
        roundMc_->gotoAndStop(round);
        addPart(roundMc_);
    }
    const auto& info = FightData::fightInfo;
    if (anyDiceBtn_ && FunOpenData::isOpen(ANY_DICE_FUN_ID) && info && info->type != FightData::AUTO) {
        addPart(anyDiceBtn_);
        const int count = ItemData::getItemNum(ItemData::ANY_DICE_ID);
        if (auto num = anyDiceBtn_->getChild<rt::DisplayObjectContainer>("numMc")) {
            // At 0 only the number is hidden; the button itself stays.
            num->setVisible(count > 0);
            if (auto txt = num->getChild<rt::TextField>("txt")) {
                txt->setText(std::to_string(count));
                UiConfig::setTextFont(*txt);
            }
        }
    } else {
        removePart(anyDiceBtn_);
    }
}

// Locks throwing until the next showDice(). It also takes anyDiceMc_ out, so a throw has to call
// it before startRoll() puts that clip up.
void Fight2D::hideDice() {
    isFight_ = true;
    if (diceBtn_) {
        diceBtn_->setMouseEnabled(false);
        diceBtn_->gotoAndStop(1);
        if (auto inner = childClip(diceBtn_, "diceMc")) inner->stop();
        removePart(diceBtn_);
    }
    if (roundMc_) roundMc_->stop();
    removePart(roundMc_);
    removePart(anyDiceBtn_);
    removePart(anyDiceMc_);
}

void Fight2D::normalThrow() {
    WorldBossData::upCost();
    const auto& info = FightData::fightInfo;
    // Stops the countdown first, as its next tick could otherwise throw a second time.
    if (info && info->type == FightData::REAL_TIME) endTime();
    selfDiceNum_ = 0;
    hideDice();
    startRoll(rollMc_, ATTACK_SOUND);
    // Asked for last: startRoll() clears isRecv_, so a reply that came before it would be
    // forgotten.
    FightData::dice();
}

void Fight2D::anyDiceThrow(const rt::Value& face) {
    const int f = face.toInt();
    // A face outside 1 to 6 is dropped before anything changes, so the buttons stay usable.
    if (f < 1 || f > 6) return;
    if (anyDiceFrame_) anyDiceFrame_->hide();
    WorldBossData::upCost();
    const auto& info = FightData::fightInfo;
    if (info && info->type == FightData::REAL_TIME) endTime();
    selfDiceNum_ = 0;
    hideDice();
    startRoll(anyDiceMc_, ANY_DICE_SOUND);
    FightData::dice(f);
}

void Fight2D::startRoll(const std::shared_ptr<rt::MovieClip>& roll, std::string_view sound) {
    isRecv_ = false;
    currentRoll_ = roll;
    SoundManager::play(sound, 1, SoundManager::OTHER_CHANNEL, false, true);
    // Without a clip or skin no roll is watched, and showPoint() then goes on without waiting for
    // one.
    if (!roll || !skin_) return;
    addPart(roll);
    roll->gotoAndPlay(1);
    if (auto dot = childClip(roll, "dotMc")) dot->play();
    watchingRoll_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight2D::onRollFrame));
}

// Ends the roll in one of three ways. If the reply is in, the face is shown; if a real-time fight
// already has a selfDiceNum_ above 0, the dots stop on that frame and the clip stays; otherwise a
// spinner takes its place until showPoint() comes.
void Fight2D::onRollFrame(const rt::Value&) {
    if (!currentRoll_ || !atEnd(*currentRoll_)) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight2D::onRollFrame));
    watchingRoll_ = false;
    currentRoll_->gotoAndStop(currentRoll_->totalFrames());
    auto dot = childClip(currentRoll_, "dotMc");
    if (dot) dot->stop();
    const bool anyDice = currentRoll_ == anyDiceMc_;
    if (isRecv_) {
        showPoint(anyDice);
    } else if (FightData::fightInfo && FightData::fightInfo->type == FightData::REAL_TIME &&
               selfDiceNum_ > 0) {
        if (dot) dot->gotoAndStop(selfDiceNum_);
    } else {
        removePart(currentRoll_);
        showSpin(anyDice ? anyDiceSpinMc_ : spinMc_);
    }
}

void Fight2D::showSpin(const std::shared_ptr<rt::MovieClip>& spin) {
    if (!spin) return;
    addPart(spin);
    spin->play();
    auto txt = spin->getChild<rt::TextField>("txt");
    if (!txt) return;
    // The text ("waiting for the server") shows only if the wait is long.
    txt->setVisible(false);
    // Only one text delay is pending at a time. Its callback holds the text field itself, not the
    // panel.
    rt::cancelDelay(spinTextId_);
    spinTextId_ = rt::delay(SPIN_TEXT_DELAY, rt::listener([txt] { txt->setVisible(true); }));
}

void Fight2D::removeSpins() {
    // Cancelled along with the spinner, or the text would be switched on after the wait has ended.
    rt::cancelDelay(spinTextId_);
    spinTextId_ = 0;
    for (const auto& spin : {spinMc_, anyDiceSpinMc_}) {
        if (!spin) continue;
        spin->stop();
        removePart(spin);
    }
}

// Called when the face is known, and again by onRollFrame() if that was too early. isRecv_ stays
// true only across that gap: the early call leaves it set, the one that shows the face clears it.
void Fight2D::showPoint(bool anyDice) {
    isRecv_ = true;
    const auto& clip = anyDice ? anyDiceMc_ : rollMc_;
    // A roll still playing shows the face when it ends.
    if (clip && watchingRoll_ && clip == currentRoll_ && !atEnd(*clip)) return;
    isRecv_ = false;
    removeSpins();
    const auto info = FightData::fightInfo;
    const auto report = info ? info->report(info->round) : nullptr;
    if (clip && skin_) {
        addPart(clip);
        clip->gotoAndStop(clip->totalFrames());
        // With randomA 4 and randomB 2, the player's own view stops the dots on frame 4 and the
        // other side's on frame 2. Without a report it falls back to frame 1.
        const int face = report ? (isOtherSide() ? report->randomB : report->randomA) : 1;
        if (auto dot = childClip(clip, "dotMc")) dot->gotoAndStop(face);
    }
    // Drops a delay still pending, so two calls in a row start the round only once.
    cancelRound();
    if (beginOrPause_)
        playByRoundId = rt::delay(ROLL_MC_HIDE_TIME, rt::listener(this, &Fight2D::playByRound));
    // endTime() had put the waiting sign where the auto sign goes, so the auto sign may return
    // only now.
    if (info && info->type == FightData::REAL_TIME) {
        removePart(waitingMc_);
        if (isAuto) addPart(autoMc_);
    }
}

// An id of 0 means that no round is scheduled, which setBeginOrPause() relies on.
void Fight2D::cancelRound() {
    rt::cancelDelay(playByRoundId);
    playByRoundId = 0;
}

// Reached through the delay after a face, or directly when there is no face to show. Clearing the
// id first marks the delay as used up.
void Fight2D::playByRound() {
    cancelRound();
    removePart(rollMc_);
    removePart(anyDiceMc_);
    EventManager::dispatchEvent(FightMain::ATK, false);
}

// Pausing only sets the flag, which showPoint() reads before it schedules a round; a delay already
// running still fires.
void Fight2D::setBeginOrPause(bool begin) {
    beginOrPause_ = begin;
    // A resume starts the round whose face is waiting; a round already under
    // way or not yet thrown is left alone.
    if (begin && isFight_ && !isRecv_ && !watchingRoll_ && !playByRoundId)
        playByRoundId = rt::delay(ROLL_MC_HIDE_TIME, rt::listener(this, &Fight2D::playByRound));
}

void Fight2D::roundEnd(const RoundReportVO&) {
    const auto info = FightData::fightInfo;
    if (!info) return;
    // Asks for the next dice and plays on at once, with no roll and no buttons.
    if (info->type == FightData::ALL_AUTO) {
        FightData::dice();
        playByRound();
    } else if (isAuto) {
        normalThrow();
    } else {
        // info->round is the round just played, so after round 3 the panel shows 4. In a real-time
        // fight startTime() has to follow, as it replaces the round number shown here.
        showDice(info->round + 1);
        if (info->type == FightData::REAL_TIME) startTime();
    }
}

void Fight2D::hideTips() {
    removePart(autoMc_);
    if (roleTips) roleTips->hide();
}

// The tip opens at the finger, in the UI root's units.
void Fight2D::onShowRoleTips(const rt::Value& role) {
    auto fightRole = role.native<FightRole>();
    if (!fightRole) return;
    if (!roleTips) roleTips = std::make_shared<RoleTips>();
    const auto& root = ViewManager::ALL_LAYER;
    // Touch positions are in stage units, so they are divided by the root's scale: a touch at 600
    // under a scale of 1.5 opens the tip at 400. A missing root or a scale of 0 counts as 1.
    const double scaleX = root && root->scaleX() != 0 ? root->scaleX() : 1;
    const double scaleY = root && root->scaleY() != 0 ? root->scaleY() : 1;
    roleTips->show(fightRole, Touch::absStageX / scaleX, Touch::absStageY / scaleY);
}

void Fight2D::showRealTimeLoadFrame() {
    if (!realTimeLoadFrame) {
        // Without the tips layer nothing is created, and a later call tries again.
        if (!UiLayer::instance || !UiLayer::instance->tipsLayer) return;
        realTimeLoadFrame = std::make_shared<RealTimeLoadFrame>(UiLayer::instance->tipsLayer);
    }
    realTimeLoadFrame->show();
}

void Fight2D::showMarqueeFrame() {
    // The one chat strip moves into the panel; the world's layer takes it
    // back when it starts again.
    auto self = std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
    auto marquee = MarqueeFrame::getInstance(self);
    if (FunOpenData::isOpen(MARQUEE_FUN_ID)) {
        marquee->show();
    } else {
        marquee->hide();
    }
}

// ---- Auto mode ----

void Fight2D::setAutoBtn(bool on) {
    autoOn_ = on;
    if (auto mc = childClip(autoBtn_, "autoMc")) mc->gotoAndStop(on ? 2 : 1);
}

void Fight2D::clickAuto() {
    // A tap during the delay calls auto mode off: the buttons that delayAuto() removed come back,
    // and as autoOn_ is already true the branch below switches the mode off.
    if (autoDelayTimeOutId) {
        rt::cancelDelay(autoDelayTimeOutId);
        autoDelayTimeOutId = 0;
        showDice(std::max(1, FightData::fightInfo ? FightData::fightInfo->round : 1));
    }
    if (!autoOn_) {
        setAutoBtn(true);
        // The waiting sign holds the same spot, so the auto sign is left out while it is up.
        if (!waitingMc_ || !waitingMc_->parent()) addPart(autoMc_);
        isAuto = true;
    } else {
        setAutoBtn(false);
        removePart(autoMc_);
        isAuto = false;
    }
    // During a round only the mode changes; roundEnd() makes the next throw.
    if (isAuto && !isFight_) normalThrow();
}

// Shows auto mode as on and hides the throw buttons for AUTO_DELAY before the first throw of the
// new fight.
void Fight2D::delayAuto() {
    if (!autoOn_) {
        setAutoBtn(true);
        removePart(diceBtn_);
        removePart(anyDiceBtn_);
    }
    rt::cancelDelay(autoDelayTimeOutId);
    autoDelayTimeOutId = rt::delay(AUTO_DELAY, rt::listener([this] {
                                       // Cleared first, or clickAuto() would take this call for a
                                       // tap during the delay. The button is then set to off so
                                       // that clickAuto() switches it on and throws.
                                       autoDelayTimeOutId = 0;
                                       if (!isAuto) return;
                                       setAutoBtn(false);
                                       clickAuto();
                                   }));
}

// ---- Real-time countdown ----

void Fight2D::startTime() {
    removePart(roundMc_);
    addPart(timeMc_);
    second_ = REAL_TIME_SECONDS;
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &Fight2D::onTime));
    // Shows the full time at once instead of waiting for the first tick.
    onTime();
}

// Draws, then counts down: with second_ at 2 this tick shows frame 2, the next frame 1, and the
// one after throws for the player. That throw reaches endTime(), which stops the tick.
void Fight2D::onTime(const rt::Value&) {
    if (second_ <= 0) {
        normalThrow();
        return;
    }
    if (timeMc_) timeMc_->gotoAndStop(second_);
    --second_;
}

void Fight2D::endTime() {
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &Fight2D::onTime));
    removePart(timeMc_);
    addPart(waitingMc_);
    removePart(autoMc_);
}

// ---- Combo scroll ----

void Fight2D::onShowScroll(const rt::Value& n) {
    if (!scrollMc_ || !skin_) return;
    const int count = n.toInt();
    auto digit = childClip(scrollMc_, "digitMc");
    // Only a scroll that is fully open and not closing shakes; in other states the code below
    // opens it.
    if (scrollMc_->parent() && atEnd(*scrollMc_) && !scrollClosing_) {
        if (digit) digit->gotoAndStop(count);
        // A shake: 5 px to the left over 40 ms, then back.
        const double x = scrollMc_->x();
        QvTween::del(scrollMc_);
        QvTween::to(scrollMc_, 40, {{"x", x - 5}},
                    rt::listener([scroll = scrollMc_, x](const rt::Value&) { scroll->setX(x); }));
        return;
    }
    addPart(scrollMc_);
    scrollClosing_ = false;
    // Frame 1 means closed, so it opens from the start. A scroll caught while closing, say at
    // frame 6, opens again from there without a jump.
    if (!scrollMc_->parent() || scrollMc_->currentFrame() == 1)
        scrollMc_->gotoAndPlay(1);
    else
        scrollMc_->play();
    if (digit) digit->gotoAndStop(count);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight2D::onScrollFrame));
}

void Fight2D::onHideScroll(const rt::Value&) {
    if (!scrollMc_ || !scrollMc_->parent()) return;
    scrollClosing_ = true;
    // Stopped so that the clip doesn't run forward while onScrollFrame() steps it back.
    scrollMc_->stop();
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight2D::onScrollFrame));
}

// One listener serves both directions, chosen by scrollClosing_. Opening waits for the last frame
// and stops there; closing goes back one frame per call, so from frame 4 three calls reach frame 1
// and the fourth takes the scroll away. scrollMc_ is known to exist, as both methods that add this
// listener check it.
void Fight2D::onScrollFrame(const rt::Value&) {
    if (!scrollClosing_) {
        if (!atEnd(*scrollMc_)) return;
        scrollMc_->stop();
        EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                          rt::listener(this, &Fight2D::onScrollFrame));
        return;
    }
    if (scrollMc_->currentFrame() > 1) {
        scrollMc_->prevFrame();
        return;
    }
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight2D::onScrollFrame));
    scrollClosing_ = false;
    removePart(scrollMc_);
}

// ---- World boss ----

void Fight2D::drawBossRank() {
    const auto& info = FightData::fightInfo;
    if (!skin_ || !info || info->type != FightData::BOSS) return;
    addPart(upBtn_);
    addPart(bossRankMc_);
    if (!bossRankMc_) return;
    const auto vo = WorldBossData::getCurrBossVO();
    const std::vector<BossVO::Harm> empty;
    const auto& harm = vo ? vo->harmData : empty;
    int filled = 0;
    for (size_t i = 1; i < harm.size(); ++i) {
        auto tile = bossRankMc_->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i));
        if (!tile) continue;
        // Escaped before the colour tags are added, as the line is set as HTML text.
        std::string name = StringUtil::escapeHtml(harm[i].first->name);
        const std::string camp = ChatData::getCampColor(harm[i].first->camp);
        if (!camp.empty()) name = StringUtil::setColor(name, camp);
        if (auto txt = tile->getChild<rt::TextField>("nameTxt")) {
            txt->setHtmlText(StringUtil::setColor(std::to_string(i) + ".", RANK_TOP_COLOR) + name);
            UiConfig::setTextFont(*txt);
        }
        if (auto txt = tile->getChild<rt::TextField>("valueTxt")) {
            txt->setText(rt::Value(harm[i].second).toString());
            UiConfig::setTextFont(*txt);
        }
        tile->setVisible(true);
        // Keeps the last index that has a tile, from which the loop below starts hiding.
        filled = static_cast<int>(i);
    }
    for (int i = filled + 1; i <= RANK_TILES; ++i)
        if (auto tile = bossRankMc_->getChildByName("tile_" + std::to_string(i))) tile->setVisible(false);
    if (auto txt = bossRankMc_->getChild<rt::TextField>("myValuetxt")) {
        txt->setText(rt::Value(harm.empty() ? 0.0 : harm[0].second).toString());
        UiConfig::setTextFont(*txt);
    }
}

// ---- Taps ----

void Fight2D::onClick(const rt::Value& target) {
    std::string_view name;
    for (const rt::DisplayObject* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get();
         at = at->parent()) {
        for (std::string_view b : BUTTONS)
            if (at->name() == b) name = b;
        if (!name.empty()) break;
    }
    if (name == "diceBtn") {
        if (!isFight_) normalThrow();
    } else if (name == "autoBtn") {
        clickAuto();
    } else if (name == "anyDiceBtn") {
        if (anyDiceFrame_ && !isFight_) anyDiceFrame_->show();
    } else if (name == "upBtn") {
        if (isFight_)
            Message::show(LanguageConfig::getMsg(ROUND_BUSY_MSG));
        else
            PopupLayer::show(FrameClass::of<UpFrame>());
    }
}
