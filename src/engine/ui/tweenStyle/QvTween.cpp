/*
 * Moves properties of objects towards end values, with one record per target in a shared table. to
 * resolves the names, stores the record and registers the frame listener if there is none; each
 * frame event then runs a pass that steps the current records with the time since the last pass. A
 * record at its end goes through complete, which writes the end values, takes it out of the table
 * and calls back. The table may change during a pass, because the pass walks a copy and checks
 * each record against the table.
 */
#include "engine/ui/tweenStyle/QvTween.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Event.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

std::unordered_map<const rt::Object*, QvTween::TweenPtr> QvTween::table_;
std::vector<QvTween::TweenPtr> QvTween::pass_;
bool QvTween::passing_ = false;
bool QvTween::isAddEvent_ = false;
uint32_t QvTween::lostTime_ = 0;

// Because the count wraps, going from 0xFFFFFFF0 to 0x10 still gives 32 ms once the difference is
// taken.
uint32_t QvTween::clock() {
    // The runtime's millisecond clock is a wrapping 32-bit count; elapsed
    // times are its differences taken as signed.
    return static_cast<uint32_t>(static_cast<int64_t>(rt::RunLoop::instance().now()));
}

void QvTween::to(std::shared_ptr<rt::Object> target, int32_t duration, const Values& obj,
                 rt::Callback onComplete, rt::Value onCompleteParam, bool isFrame) {
    if (!target) return;
    auto tween = std::make_shared<Tween>();
    tween->target = std::move(target);
    // Both pointers refer to the object that the record's target keeps alive, so they stay valid
    // as long as the record does. Either may be null.
    tween->named = dynamic_cast<ITweenTarget*>(tween->target.get());
    tween->display = dynamic_cast<rt::DisplayObject*>(tween->target.get());
    tween->obj.reserve(obj.size());
    for (const auto& [name, value] : obj) {
        End end{name, value};
        // A record whose names all fail is still stored, so its callback comes when the time is
        // over.
        if (resolve(*tween, end)) {
            tween->obj.push_back(std::move(end));
        } else {
            rt::log("QvTween", "the target has no numeric property \"" + name + "\"");
        }
    }
    tween->time = duration;
    tween->onComplete = std::move(onComplete);
    tween->onCompleteParam = std::move(onCompleteParam);
    tween->isFrame = isFrame;
    // Replacing drops the old record without its callback.
    table_[tween->target.get()] = std::move(tween);

    if (!isAddEvent_) {
        isAddEvent_ = true;
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&QvTween::onEnterFrame));
        // Time that passed without a listener must not count, or the first step would jump by the
        // whole pause.
        lostTime_ = clock();
    }
}

void QvTween::del(const rt::Object* target) {
    // During a pass a copy may remain in pass_, but it is no longer stepped once the table has
    // lost it.
    table_.erase(target);
}

bool QvTween::has(const rt::Object* target) {
    return table_.contains(target);
}

void QvTween::reset() {
    table_.clear();
    pass_.clear();
    if (isAddEvent_)
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&QvTween::onEnterFrame));
    isAddEvent_ = false;
    lostTime_ = 0;
}

void QvTween::onEnterFrame(const rt::Value&) {
    // A frame event sent from inside a pass's callback is not a new frame.
    if (passing_) return;
    uint32_t now = clock();
    auto elapsed = static_cast<int32_t>(now - lostTime_);
    if (table_.empty()) {
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&QvTween::onEnterFrame));
        // Lets the next to register the listener again and restart the clock.
        isAddEvent_ = false;
        return;
    }

    // Callbacks and setters may start, replace or drop tweens while the pass
    // runs: it steps the records it found at its start that are still the
    // current ones of their targets, and a record made during the pass waits
    // for the next.
    passing_ = true;
    for (const auto& [target, tween] : table_) pass_.push_back(tween);
    for (const TweenPtr& tween : pass_) {
        auto it = table_.find(tween->target.get());
        if (it != table_.end() && it->second == tween) step(tween, elapsed);
    }
    pass_.clear();
    passing_ = false;
    // Takes the time read at the start, so what the callbacks used up counts in the next pass.
    lostTime_ = now;
}

void QvTween::step(const TweenPtr& tween, int32_t elapsed) {
    Tween& t = *tween;
    if (t.isFrame) {
        if (t.time <= 0) return complete(tween);
        for (const End& end : t.obj) {
            // Two frames from 0 to 40 write 20 and then 40; the third pass finds time 0 and
            // completes.
            double v = read(t, end);
            write(t, end, v + (end.end - v) / t.time);
        }
        t.time -= 1;
        return;
    }
    // When elapsed equals the remaining time, the share below reaches the end value and leaves
    // time 0, so the callback comes at a later pass.
    if (elapsed > t.time) return complete(tween);
    // Without elapsed time the share below would be 0 / 0 for a record
    // whose time has run out; such a pass changes nothing.
    if (elapsed == 0) return;
    for (const End& end : t.obj) {
        double v = read(t, end);
        // From 0 to 60 in 300 ms, passes 100 ms apart give 20, 40 and 60: the shrinking distance
        // over the shrinking time keeps the speed even.
        write(t, end, v + (end.end - v) / t.time * elapsed);
    }
    t.time -= elapsed;
}

void QvTween::complete(const TweenPtr& tween) {
    for (const End& end : tween->obj) write(*tween, end, end.end);
    auto it = table_.find(tween->target.get());
    // A setter above may have started a new tween of the same target, so the entry is erased only
    // if it is still this record.
    if (it != table_.end() && it->second == tween) table_.erase(it);
    if (tween->onComplete) tween->onComplete(tween->onCompleteParam);
}

bool QvTween::resolve(Tween& tween, End& end) {
    double probe = 0;
    if (tween.named && tween.named->getTweenValue(end.name, probe)) {
        end.field = Field::Named;
        return true;
    }
    if (!tween.display) return false;
    static constexpr std::array<std::pair<std::string_view, Field>, 8> DISPLAY_FIELDS = {{
        {"x", Field::X},
        {"y", Field::Y},
        {"scaleX", Field::ScaleX},
        {"scaleY", Field::ScaleY},
        {"rotation", Field::Rotation},
        {"alpha", Field::Alpha},
        {"width", Field::Width},
        {"height", Field::Height},
    }};
    // Storing the field spares later steps this search by name. read and write use display
    // unchecked because these fields are given only when it is set.
    for (const auto& [name, field] : DISPLAY_FIELDS) {
        if (name == end.name) {
            end.field = field;
            return true;
        }
    }
    return false;
}

double QvTween::read(const Tween& tween, const End& end) {
    const rt::DisplayObject* d = tween.display;
    switch (end.field) {
        case Field::Named: {
            double value = 0;
            tween.named->getTweenValue(end.name, value);
            return value;
        }
        case Field::X:
            return d->x();
        case Field::Y:
            return d->y();
        case Field::ScaleX:
            return d->scaleX();
        case Field::ScaleY:
            return d->scaleY();
        case Field::Rotation:
            return d->rotation();
        case Field::Alpha:
            return d->alpha();
        case Field::Width:
            return d->width();
        case Field::Height:
            return d->height();
    }
    return 0;
}

void QvTween::write(const Tween& tween, const End& end, double value) {
    rt::DisplayObject* d = tween.display;
    switch (end.field) {
        case Field::Named:
            tween.named->setTweenValue(end.name, value);
            return;
        case Field::X:
            d->setX(value);
            return;
        case Field::Y:
            d->setY(value);
            return;
        case Field::ScaleX:
            d->setScaleX(value);
            return;
        case Field::ScaleY:
            d->setScaleY(value);
            return;
        case Field::Rotation:
            d->setRotation(value);
            return;
        case Field::Alpha:
            d->setAlpha(value);
            return;
        case Field::Width:
            d->setWidth(value);
            return;
        case Field::Height:
            d->setHeight(value);
            return;
    }
}
