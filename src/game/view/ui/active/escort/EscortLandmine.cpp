/*
 * Flips one case at a time through a chain of callbacks: turnOne narrows the clip, halfTurned
 * swaps the picture and widens it again, turned plays the picture's own animation if it has one,
 * and report toasts the text and tells the server. The row and index travel through the flip in
 * the callbacks, then wait in reportRow_ and reportIndex_ during the animation. Every turned case
 * is kept in landmineStage, which the run window reads to refuse a second tap. Calling stop breaks
 * the chain.
 */
#include "game/view/ui/active/escort/EscortLandmine.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/ui/tweenStyle/Turn.h"
#include "game/data/escort/EscortData.h"
#include "game/data/fight/FightData.h"
#include "game/data/table/tableVO/EscortLandmineEventTableVO.h"
#include "game/server/ReplyWait.h"
#include "game/view/ViewManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"

namespace {

// Duration in milliseconds of one half of the flip. The division is done first, in whole numbers:
// at 30 frames a second 1000 / 30 is 33, times 10 gives 330. The lower limit of 1 avoids a
// division by zero.
int turnMs() {
    return 1000 / std::max(1, StageManager::frameRate) * EscortLandmine::TURN_FRAMES;
}

}  // namespace

int EscortLandmine::kindOf(int eventId) {
    // An id the table should not hold shows the first picture.
    if (eventId <= 7) return std::max(1, eventId);
    // Ids from 8 on run through 4, 5, 6, 7 again: 8 gives 4, 9 gives 5, 11 gives 7 and 12 gives 4.
    // So 8 and 11 are fights like 4 and 7.
    return (eventId - 4) % 4 + 4;
}

EscortLandmine::EscortLandmine() : turn_(std::make_shared<Turn>()) {}

EscortLandmine::~EscortLandmine() {
    stop();
}

// Only points at another board. Callers follow it with clear, which turns that board's cases face
// down and forgets the old events.
void EscortLandmine::setMcSize(std::shared_ptr<rt::DisplayObjectContainer> board) {
    board_ = std::move(board);
}

// Counts up to the first missing number, so cases must be numbered from 0 without gaps. Gives 0
// without a board.
int EscortLandmine::caseCount() const {
    int n = 0;
    while (board_ && board_->getChildByName("case_" + std::to_string(n))) ++n;
    return n;
}

std::shared_ptr<rt::MovieClip> EscortLandmine::landmineOf(int index) const {
    if (!board_ || index < 0) return nullptr;
    auto box = board_->getChild<rt::DisplayObjectContainer>("case_" + std::to_string(index));
    return box ? box->getChild<rt::MovieClip>("landmine") : nullptr;
}

// Turns the whole board face down for a new stretch of the route. calculation is left as it was,
// because EscortingFrame::changeBoard looks at it afterwards to learn whether the last case was a
// fight.
void EscortLandmine::clear() {
    stop();
    for (int i = 0, n = caseCount(); i < n; ++i) {
        // A tap then lands on the case itself, whose name carries the number the window reads.
        if (auto box = board_->getChild<rt::DisplayObjectContainer>("case_" + std::to_string(i)))
            box->setMouseChildren(false);
        if (auto landmine = landmineOf(i)) {
            QvTween::del(turn_.get());
            landmine->gotoAndStop(1);
        }
    }
    clearLandmineStage();
}

// Forgets the events only; the pictures on the board stay as they are.
void EscortLandmine::clearLandmineStage() {
    landmineStage.clear();
}

void EscortLandmine::showFace(int index, int kind) {
    auto landmine = landmineOf(index);
    if (!landmine) return;
    // Frame 2 is the open side and frame 1 the closed one, so the front is looked up only after
    // the clip has moved.
    landmine->gotoAndStop(2);
    if (auto front = landmine->getChild<rt::MovieClip>("landmineFront")) front->gotoAndStop(kind);
}

// Opens cases at once, with no flip, toast or report, since the server already knows them.
void EscortLandmine::restore(const rt::Value& list) {
    if (!list.isArray()) return;
    const int cases = caseCount();
    for (size_t i = 0; i < list.size(); ++i) {
        const rt::Value& entry = list[i];
        // The server counts from 1: the entry [3, 9] opens index 2 with picture 5 and stores event
        // 9. A number that is no integer becomes -1 and is dropped below.
        const int index = entry[0].isInt() ? entry[0].toInt() - 1 : -1;
        if (index < 0 || index >= cases || !entry[1].isInt() || entry[1].toInt() < 1) {
            rt::log("view", "EscortLandmine dropped a turned case of another form: " + entry.toString());
            continue;
        }
        showFace(index, kindOf(entry[1].toInt()));
        landmineStage[index] = entry[1].toInt();
    }
}

void EscortLandmine::turnOne(std::shared_ptr<EscortLandmineEventTableVO> row, int index) {
    auto landmine = landmineOf(index);
    if (!row || !landmine) return;
    // The callback holds the board weakly, so a flip still under way does not keep a discarded
    // board alive.
    std::weak_ptr<rt::Object> self = shared_from_this();
    turn_->setUp(landmine, 1, 0, TURN_FLAT, -1);
    turn_->go(turnMs(), rt::listener([self, row, index](const rt::Value&) {
                  if (auto board = std::static_pointer_cast<EscortLandmine>(self.lock()))
                      board->halfTurned(row, index);
              }));
}

// Runs while the case is at its narrowest, so the change of picture is not seen.
void EscortLandmine::halfTurned(const std::shared_ptr<EscortLandmineEventTableVO>& row, int index) {
    calculation = kindOf(row->eventId);
    if (isFight(calculation)) {
        // Registered before report tells the server, so the end of the fight cannot come too early
        // to be heard. It holds nothing of the board and works even after the window has closed.
        ReplyWait::once(FightData::FIGHT_OVER,
                        [](const rt::Value&) { ViewManager::close(ViewManager::FIGHT_LAYER); });
    }
    showFace(index, calculation);
    landmineStage[index] = row->eventId;
    std::weak_ptr<rt::Object> self = shared_from_this();
    turn_->setUp(landmineOf(index), TURN_FLAT, 1, 1, 0);
    turn_->go(turnMs(), rt::listener([self, row, index](const rt::Value&) {
                  if (auto board = std::static_pointer_cast<EscortLandmine>(self.lock()))
                      board->turned(row, index);
              }));
}

void EscortLandmine::turned(const std::shared_ptr<EscortLandmineEventTableVO>& row, int index) {
    // Stored before the branch, because both ways out end in report, at once or after the
    // animation.
    reportRow_ = row;
    reportIndex_ = index;
    auto landmine = landmineOf(index);
    auto front = landmine ? landmine->getChild<rt::DisplayObjectContainer>("landmineFront") : nullptr;
    surprise_ = front ? front->getChild<rt::MovieClip>("surpriseMc") : nullptr;
    // A picture without an animation, or with a single frame, has nothing to wait for.
    if (!surprise_ || surprise_->totalFrames() <= 1) {
        surprise_ = nullptr;
        report();
        return;
    }
    surprise_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortLandmine::onSurprise));
}

// Called on every frame until the animation reaches its last one, then takes itself off before
// reporting.
void EscortLandmine::onSurprise(const rt::Value&) {
    if (surprise_ && surprise_->currentFrame() < surprise_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &EscortLandmine::onSurprise));
    if (surprise_) surprise_->gotoAndStop(1);
    surprise_ = nullptr;
    report();
}

void EscortLandmine::report() {
    // The row is moved out, so one turned case is reported only once and a later call finds
    // nothing.
    auto row = std::move(reportRow_);
    if (!row) return;
    Message::show(row->getTxt());
    // The window hears of the fight before the message goes out, so it is already waiting for the
    // fight's end when the server acts.
    if (isFight(kindOf(row->eventId)) && onFight) onFight();
    EscortData::getEscortTriggerLandime(reportIndex_ + 1, row->eventId);
}

// Ends a flip or an animation at any stage. Dropping reportRow_ means an animation cut short is
// not reported. May be called when nothing is running.
void EscortLandmine::stop() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &EscortLandmine::onSurprise));
    if (turn_) QvTween::del(turn_.get());
    if (surprise_) surprise_->gotoAndStop(1);
    surprise_ = nullptr;
    reportRow_ = nullptr;
}
