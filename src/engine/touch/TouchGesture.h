#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "runtime/value/Value.h"

// What the two gesture recognisers, Touch on the 2D tree and Touch3d on the
// GPU tree, have in common: the event names, the distance and time
// thresholds, the per-gesture state, the double-tap record, the tap filter
// and the test that turns a press into a drag. Each recogniser feeds its own
// press, move and release into these rules; where the two differ is written
// in the recogniser.
//
// Tracking: registering a callback for "click", "begin", "end",
// "double_click" or "move" sets the matching need flag, and removing any one
// callback of that type clears it, even when others of the type stay. A
// recogniser tests for drags only while "move" is tracked, and then also
// reports "move_begin" and "move_end", which set no flag of their own.
//
// The tap filter: a gesture that starts while the recogniser's filter holds
// a text (the empty one included) reports nothing but "click", and that only
// when the pressed object's name is the text. Names are never empty on the
// 2D tree and empty on the GPU tree unless set, so "" blocks every gesture.
class TouchGesture : public QvEventDispatcher {
public:
    static constexpr std::string_view BEGIN = "begin";
    static constexpr std::string_view MOVE_BEGIN = "move_begin";
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view MOVE_END = "move_end";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view DOUBLE_CLICK = "double_click";
    static constexpr std::string_view END = "end";

    // Thresholds; screens change moveStart for their own object.
    int32_t double_time = 400;  // ms from the first tap's press
    int32_t moveStart = 20;     // px a press must travel to become a drag while taps are tracked
    int32_t clickMove = 50;     // px from the press within which a release is a tap
    int32_t doubleMove = 70;    // px from the first tap within which the second one counts

    // Positions, in stage pixels (GPU scene units for Touch3d): at the press,
    // the latest seen, at the last "move" reported, at the first tap.
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t stageX = 0;
    int32_t stageY = 0;
    int32_t lostStageX = 0;
    int32_t lostStageY = 0;
    int32_t fStartX = 0;
    int32_t fStartY = 0;
    int32_t touchPointID = 0;
    // The clock at the first tap's press; 0 when no record is open.
    uint32_t downTime = 0;
    // The first tap of a possible double tap has been released as a tap.
    bool isDouble = false;
    bool isMove = false;

    bool needClick = false;
    bool needBegin = false;
    bool needEnd = false;
    bool needDouble = false;
    bool needMove = false;
    // The filter as it stood at this gesture's press.
    std::optional<std::string> localOnlyClick;

    void addEventListener(std::string_view type, const rt::Callback& callback) override;
    void removeEventListener(std::string_view type, const rt::Callback& callback) override;

    // Begins and ends watching presses on the object.
    virtual void start() = 0;
    virtual void stop() = 0;

protected:
    TouchGesture() = default;

    bool isFiltered() const { return localOnlyClick.has_value(); }
    // Whether a tap on an object of this name may be reported.
    bool passesFilter(const std::string& name) const;
    // The runtime's millisecond clock, a wrapping 32-bit count.
    static uint32_t clock();
    // Whether a press at `now` opens a new double-tap record.
    bool isDoubleRecordStale(uint32_t now) const;
    // Whether the latest position lies within clickMove of the press.
    bool isWithinClick() const;
    // Whether a release at `now` completes a double tap.
    bool isDoubleTap(uint32_t now) const;
    // The drag test at the latest position: a press that has travelled far
    // enough becomes a drag ("move_begin", "move"); a drag reports "move"
    // whenever the position differs from the one last reported.
    void testDrag(const rt::Value& target);
    // An object as an event payload; null for none.
    template <typename T>
    static rt::Value payload(const std::shared_ptr<T>& object) {
        return object ? rt::Value(object) : rt::Value::null();
    }

private:
    bool* flagFor(std::string_view type);
};
