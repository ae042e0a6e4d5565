/*
 * Steps a row of digit clips towards a target once per display frame. startRoll fixes the target
 * and the step and joins the enterFrame event; onFrame reads the row, adds the step and writes it
 * back through setMcNumber. The last frame writes the stored target, leaves the event through stop
 * and then invokes the callback. listening_ tells whether a roll runs.
 */
#include "game/view/ui/popup/fightPowerPopup/FightpowerNumberRoll.h"

#include <string>

#include "engine/event/EventManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"

namespace {}

FightpowerNumberRoll::FightpowerNumberRoll(std::shared_ptr<rt::DisplayObjectContainer> row, rt::Task callback)
    : mc(std::move(row)), fun(std::move(callback)) {
    // The row's places are fixed by its skin, so they are looked up once.
    if (mc) digits_ = digitClips(*mc);
}

FightpowerNumberRoll::~FightpowerNumberRoll() {
    stop();
}

// Collects clips from txt_0 upwards and ends at the first missing name, so a gap in the numbering
// cuts the row short.
FightpowerNumberRoll::Digits FightpowerNumberRoll::digitClips(const rt::DisplayObjectContainer& row) {
    Digits digits;
    for (int place = 0;; ++place) {
        auto clip = row.getChild<rt::MovieClip>("txt_" + std::to_string(place));
        if (!clip) break;
        digits.push_back(std::move(clip));
    }
    return digits;
}

int64_t FightpowerNumberRoll::read(const Digits& digits) {
    int64_t n = 0;
    for (const auto& clip : digits) {
        if (!clip->visible()) continue;
        // Past eighteen places a further digit would overflow; such a row
        // shows no number this client can reach.
        if (n > INT64_MAX / 10 - 9) break;
        n = n * 10 + (clip->currentFrame() - 1);
    }
    return n;
}

int64_t FightpowerNumberRoll::txtMcToNumber(const rt::DisplayObjectContainer& row) {
    return read(digitClips(row));
}

void FightpowerNumberRoll::setMcNumber(int64_t n) {
    if (!mc) return;
    // Takes back the shift of the previous number first; otherwise the row would drift further
    // right with each call.
    mc->setX(mc->x() - double(MC_OFFSET) * mcOffsetNumber);
    mcOffsetNumber = 0;
    const std::string text = std::to_string(n < 0 ? 0 : n);
    for (size_t place = 0; place < digits_.size(); ++place) {
        const auto& clip = digits_[place];
        // Digits fill the row from place 0 and the places left over are hidden. In a row of five
        // clips, 1200 puts the first four on frames 2, 3, 1 and 1, hides the fifth and moves the
        // row by 14.
        if (place < text.size()) {
            clip->gotoAndStop(text[place] - '0' + 1);
            clip->setVisible(true);
        } else {
            clip->setVisible(false);
            mc->setX(mc->x() + MC_OFFSET);
            ++mcOffsetNumber;
        }
    }
}

void FightpowerNumberRoll::startRoll(int64_t gain) {
    if (gain == 0) return;
    // Jumping to the end first keeps the earlier gain: a roll from 100 by 50, interrupted by a
    // gain of 30, shows 150 and then heads for 180. The interrupted roll's callback is not
    // invoked.
    if (!isOver()) rightNowOver();
    prevAddNumber = gain;
    // Integer division drops the remainder: a gain of 50 steps by 2, reaching 40 after 20 frames,
    // and the last frame makes up the other 10. A negative gain ends on its first frame.
    frameAddNumber = gain <= ROLL_FRAME ? 1 : gain / ROLL_FRAME;
    prevFinalNumber = read(digits_) + gain;
    currFrame = 0;
    listening_ = EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                                rt::listener(this, &FightpowerNumberRoll::onFrame));
}

void FightpowerNumberRoll::rightNowOver() {
    // Must come before stop, which sets prevFinalNumber to 0.
    setMcNumber(prevFinalNumber);
    stop();
}

void FightpowerNumberRoll::clear() {
    stop();
}

void FightpowerNumberRoll::onFrame(const rt::Value& /*payload*/) {
    ++currFrame;
    setMcNumber(read(digits_) + frameAddNumber);
    const bool last = prevAddNumber <= ROLL_FRAME ? currFrame >= prevAddNumber : currFrame >= ROLL_FRAME;
    if (!last) return;
    setMcNumber(prevFinalNumber);
    stop();
    // Invoked after stop, so the callback finds the roll over and may start a new one.
    fun.invoke();
}

void FightpowerNumberRoll::stop() {
    prevAddNumber = 0;
    prevFinalNumber = 0;
    if (!listening_) return;
    listening_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &FightpowerNumberRoll::onFrame));
}
