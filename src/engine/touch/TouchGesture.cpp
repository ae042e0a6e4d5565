/*
 * Turns the positions and times a recogniser stores into verdicts on taps, double taps and drags.
 * The tests share the position fields, so the newest position has to be stored before any of them
 * is asked. Of the tests, testDrag alone changes state and dispatches; the others only read.
 */
#include "engine/touch/TouchGesture.h"

#include <cstdlib>

#include "runtime/loop/RunLoop.h"

namespace {

// How far apart two positions are, without overflowing at the ends of int32.
int64_t gap(int32_t a, int32_t b) {
    return std::abs(int64_t(a) - int64_t(b));
}

}  // namespace

void TouchGesture::addEventListener(std::string_view type, const rt::Callback& callback) {
    if (bool* flag = flagFor(type)) *flag = true;
    QvEventDispatcher::addEventListener(type, callback);
}

void TouchGesture::removeEventListener(std::string_view type, const rt::Callback& callback) {
    if (bool* flag = flagFor(type)) *flag = false;
    QvEventDispatcher::removeEventListener(type, callback);
}

// Null stands for a type without a flag, such as "move_begin"; both callers then go straight on to
// the dispatcher.
bool* TouchGesture::flagFor(std::string_view type) {
    if (type == CLICK) return &needClick;
    if (type == BEGIN) return &needBegin;
    if (type == END) return &needEnd;
    if (type == DOUBLE_CLICK) return &needDouble;
    if (type == MOVE) return &needMove;
    return nullptr;
}

bool TouchGesture::passesFilter(const std::string& name) const {
    return !localOnlyClick || (!name.empty() && name == *localOnlyClick);
}

uint32_t TouchGesture::clock() {
    return static_cast<uint32_t>(static_cast<int64_t>(rt::RunLoop::instance().now()));
}

// Unsigned subtraction stays right when the clock wraps: a record from 4294967200 met by a press
// at 104 is 200 ms old, so it still stands.
bool TouchGesture::isDoubleRecordStale(uint32_t now) const {
    return downTime == 0 || now - downTime > static_cast<uint32_t>(double_time);
}

bool TouchGesture::isWithinClick() const {
    return gap(startX, stageX) < clickMove && gap(startY, stageY) < clickMove;
}

bool TouchGesture::isDoubleTap(uint32_t now) const {
    return isDouble && !isFiltered() && now - downTime < static_cast<uint32_t>(double_time) &&
           gap(fStartX, stageX) < doubleMove && gap(fStartY, stageY) < doubleMove;
}

void TouchGesture::testDrag(const rt::Value& target) {
    if (!isMove) {
        const int64_t dx = gap(startX, stageX);
        const int64_t dy = gap(startY, stageY);
        if (dx == 0 && dy == 0) return;
        // While taps are tracked a press may wander up to moveStart and still
        // be a tap; otherwise any movement is a drag.
        if (needClick && dx <= moveStart && dy <= moveStart) return;
        // The state is set before dispatching, so listeners already see a drag. With taps tracked
        // and moveStart 20, a press at (100, 100) gets here at (121, 100) but not at (120, 100).
        isMove = true;
        lostStageX = stageX;
        lostStageY = stageY;
        dispatchEvent(MOVE_BEGIN, target);
        dispatchEvent(MOVE, target);
        return;
    }
    if (stageX == lostStageX && stageY == lostStageY) return;
    lostStageX = stageX;
    lostStageY = stageY;
    dispatchEvent(MOVE, target);
}
