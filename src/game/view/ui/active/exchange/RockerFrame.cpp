/*
 * Runs the tilt game from show() to a single gameOver(). Tilt, buttons or keys only set accX;
 * onFrame() turns it into movement and checks pick-up, delivery and borders, while TIME_UPDATE
 * drives the countdown. The ball's frame holds the carrying state: 1 is empty, 2 has an orb.
 * gameOver() cleans up through hide(), then dispatches the end events and reports the points,
 * whereas a direct hide() abandons the run without a report.
 */
#include "game/view/ui/active/exchange/RockerFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/Arithmetic.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LearnData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/exchange/ExchangeFrame.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Accelerometer.h"
#include "runtime/loop/Random.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr int MSG_SECONDS = 662;
constexpr int BUSY_IN_GAME = 3;
constexpr double SPEED = 30;
// Half-width of the catch zone: an orb at 150 is picked up with the ball anywhere from 140 to 160.
// Drifting by button moves 3 units a frame, too little to jump over a zone of 20.
constexpr double REACH = 10;

}  // namespace

RockerFrame::RockerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    ballMc_ = skin_->getChild<rt::MovieClip>("ballMc");
    learnMc_ = skin_->getChild<rt::MovieClip>("learnMc");
    absorbMc_ = skin_->getChild<rt::MovieClip>("absorbMc");
    // Both clips stay owned by this object and are put back only when needed. An attached learnMc_
    // therefore means that an orb is waiting.
    SkillText::detach(learnMc_);
    SkillText::detach(absorbMc_);
    if (absorbMc_) absorbMc_->stop();
    skin_->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RockerFrame::onClick));
}

RockerFrame::~RockerFrame() {
    if (touch_) touch_->stop();
}

// Three quarters of the income are fixed, each orb adds a twentieth and a lost ball costs a
// quarter, so five orbs bring the full income. Every step is truncated: n 101 with 3 orbs gives
// 75, then 90 from 90.15, and if lost 64 from 64.75.
int RockerFrame::result(int n, int orbs, bool lost) {
    int r = static_cast<int>(std::trunc(0.75 * n));
    r = static_cast<int>(std::trunc(r + n * 0.05 * orbs));
    if (lost) r = static_cast<int>(std::trunc(r - 0.25 * n));
    return r;
}

bool RockerFrame::isShowing() const {
    return skin_ && skin_->parent();
}

void RockerFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    // Marks the player busy. hide() clears this only for an abandoned run, which it tells by over_
    // still being false.
    PlayerData::changeFlag(BUSY_IN_GAME);
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &RockerFrame::onTime));
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RockerFrame::onFrame));
    const bool tilt = rt::Accelerometer::isSupported();
    // The buttons are shown only where there is no accelerometer; the touch and key listeners
    // below follow the same choice.
    for (std::string_view name : {"leftBtn", "rightBtn"})
        if (auto btn = skin_->getChildByName(name)) btn->setVisible(!tilt);
    if (tilt) {
        rt::Accelerometer::addListener(rt::listener(this, &RockerFrame::onAcc));
    } else {
        touch_->start();
        if (StageManager::stage && !listeningKeys_) {
            StageManager::stage->addEventListener(rt::KeyboardEvent::KEY_DOWN,
                                                  rt::eventListener(this, &RockerFrame::onKey));
            listeningKeys_ = true;
        }
    }
    parent->addChild(skin_);
    if (ballMc_) {
        ballMc_->gotoAndStop(1);
        ballMc_->setX(0);
        ballMc_->setVisible(true);
    }
    // The public counters keep the last run's values until this point, so they can still be read
    // after hide().
    accX = 0;
    learnNum = 0;
    isLose = false;
    over_ = false;
    // onFrame() and onKey() ignore input until this is set, after the state above has been reset.
    running_ = true;
    placeOrb();
    countDown = COUNT_DOWN;
    // Called directly so that the full time shows at once: it writes 20 and leaves 19. The
    // twentieth TIME_UPDATE after that finds 0 and ends the game.
    timerStep();
}

void RockerFrame::onAcc(const rt::Value& reading) {
    accX = reading["x"].toNumber();
}

void RockerFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    // Positive drift moves the ball left because onFrame() subtracts accX. One tap sets a lasting
    // drift, which holds until the opposite button or key reverses it.
    if (object->name() == "leftBtn") accX = BUTTON_DRIFT;
    if (object->name() == "rightBtn") accX = -BUTTON_DRIFT;
}

void RockerFrame::onKey(rt::Event& e) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
    if (!key || !running_) return;
    if (key->keyCode == KEY_LEFT) accX = BUTTON_DRIFT;
    if (key->keyCode == KEY_RIGHT) accX = -BUTTON_DRIFT;
}

void RockerFrame::onFrame(const rt::Value&) {
    // A tutorial's tap filter would hold back the game's own buttons.
    if (Touch::onlyClick && !Touch::onlyClick->empty()) {
        event = Touch::onlyClick;
        Touch::onlyClick.reset();
    }
    if (!running_ || !ballMc_) return;
    // A drift of 0.1 at SPEED 30 moves the ball 3 units a frame, so from the centre it crosses the
    // right border at 277 on the 93rd frame.
    ballMc_->setX(ballMc_->x() - accX * SPEED);
    const double x = ballMc_->x();
    // Only an empty ball can pick up, and only an orb that is on display. Detaching the orb and
    // going to frame 2 happen together, so it cannot be taken twice.
    if (ballMc_->currentFrame() == 1 && learnMc_ && learnMc_->parent() &&
        std::abs(x - learnMc_->x()) <= REACH) {
        SkillText::detach(learnMc_);
        ballMc_->gotoAndStop(2);
    }
    if (ballMc_->currentFrame() == 2 && x >= -REACH && x <= REACH) {
        ballMc_->gotoAndStop(1);
        deliver();
        if (!running_) return;
    }
    if (x >= RIGHT_BORDER || x <= LEFT_BORDER) {
        isLose = true;
        gameOver();
    }
}

void RockerFrame::placeOrb() {
    if (!learnMc_ || !skin_) return;
    // Each side has an even chance, and the position is then drawn from that side's own range.
    const double x = rt::Random::next() < 0.5
                         ? Arithmetic::randRange(UiConfig::ROCKER_X_LEFT_MIN, UiConfig::ROCKER_X_LEFT_MAX)
                         : Arithmetic::randRange(UiConfig::ROCKER_X_RIGHT_MIN, UiConfig::ROCKER_X_RIGHT_MAX);
    learnMc_->setX(x);
    skin_->addChild(learnMc_);
}

void RockerFrame::deliver() {
    if (learnNum < LEARN_NUM) ++learnNum;
    if (learnNum < LEARN_NUM) {
        placeOrb();
    } else {
        // The ball neither moves nor can be lost any more.
        if (ballMc_) ballMc_->setVisible(false);
        running_ = false;
    }
    // Without an absorb clip onAbsorb() is not registered here, so after the fifth orb the run
    // lasts until the countdown ends it.
    if (!absorbMc_ || !skin_) return;
    skin_->addChild(absorbMc_);
    absorbMc_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RockerFrame::onAbsorb));
}

void RockerFrame::onAbsorb(const rt::Value&) {
    if (absorbMc_ && absorbMc_->currentFrame() < absorbMc_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RockerFrame::onAbsorb));
    if (absorbMc_) absorbMc_->stop();
    SkillText::detach(absorbMc_);
    // The fifth orb ends the run only once its animation has finished. With countDown already at 0
    // the end is left to the next timerStep().
    if (learnNum == LEARN_NUM && countDown > 0) gameOver();
}

void RockerFrame::onTime(const rt::Value&) {
    timerStep();
}

void RockerFrame::timerStep() {
    if (countDown == 0) {
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &RockerFrame::onTime));
        gameOver();
        return;
    }
    SkillText::set(skin_, "timeTxt", std::to_string(countDown) + LanguageConfig::getMsg(MSG_SECONDS));
    --countDown;
}

void RockerFrame::gameOver() {
    // The timer, a border and the last absorb can each get here; the first one wins and later
    // calls do nothing.
    if (over_) return;
    over_ = true;
    // Must come before hide(), which resets event. Setting over_ earlier matters as well, or
    // hide() would treat the finished run as abandoned and clear the busy flag.
    if (event) Touch::onlyClick = event;
    hide();
    EventManager::dispatchEvent(ROCKER_OVER, true);
    // A lost ball skips the popup event, but its reduced points are still reported below.
    if (!isLose) EventManager::dispatchEvent(SHOW_POPUP, true);
    LearnData::runEend(result(ExchangeFrame::income(), learnNum, isLose));
}

void RockerFrame::stopFrames() {
    running_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RockerFrame::onFrame));
}

// Hiding before the end abandons the run: nothing is sent for it, and the
// busy mark the run set is taken off again, or duels would stay refused
// until the next run's end.
void RockerFrame::hide() {
    if (isShowing() && !over_) PlayerData::changeFlag(0);
    over_ = true;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &RockerFrame::onTime));
    rt::Accelerometer::removeListener(rt::listener(this, &RockerFrame::onAcc));
    if (touch_) touch_->stop();
    if (listeningKeys_ && StageManager::stage) {
        StageManager::stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN,
                                                 rt::eventListener(this, &RockerFrame::onKey));
        listeningKeys_ = false;
    }
    SkillText::detach(skin_);
    SkillText::detach(learnMc_);
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RockerFrame::onAbsorb));
    if (absorbMc_) absorbMc_->stop();
    SkillText::detach(absorbMc_);
    if (ballMc_) ballMc_->setVisible(false);
    stopFrames();
    event.reset();
}
