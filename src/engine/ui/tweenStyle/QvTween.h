#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ITweenTarget;

// The client's one tween engine: it moves numeric properties of an object
// towards end values, over a time in milliseconds or over a number of display
// frames, stepped on the hub's "enterFrame", and calls a callback at the end.
//
//     QvTween::to(skin, 200, {{"x", 0}, {"alpha", 1}});
//     QvTween::to(sprite, 12, {{"y", 40}}, rt::listener(this, &Anim::onEnd), rt::Value(), true);
//     QvTween::del(skin.get());
//
// A target has at most one tween: `to` replaces a running one without its
// callback. Every step reads the property's current value and covers the
// share elapsed / remaining of the distance left, so motion is linear unless
// someone else moves the property meanwhile, and the last step lands exactly
// on the end value. A record leaves the table before its callback runs, so a
// callback may start the next tween of the same target.
//
// Properties: the names a target offers through ITweenTarget, and for 2D
// display objects x, y, scaleX, scaleY, rotation, alpha, width and height.
// A name the target does not have is left out when the tween starts.
//
// The table holds its targets strongly: an object with a running tween lives
// until the tween ends or is dropped. The frame callback is registered by the
// first `to` and unregisters itself at the first pass that finds no tween.
class QvTween {
public:
    // End values by property name, stepped in this order.
    using Values = std::vector<std::pair<std::string, double>>;

    // `duration` is in milliseconds, or in frames when isFrame is set.
    static void to(std::shared_ptr<rt::Object> target, int32_t duration, const Values& obj,
                   rt::Callback onComplete = {}, rt::Value onCompleteParam = rt::Value::null(),
                   bool isFrame = false);
    // Drops the target's tween where its properties stand; no callback runs.
    static void del(const rt::Object* target);
    template <typename T>
    static void del(const std::shared_ptr<T>& target) {
        del(static_cast<const rt::Object*>(target.get()));
    }

    static bool has(const rt::Object* target);
    static bool isAddEvent() { return isAddEvent_; }
    static size_t size() { return table_.size(); }
    // Drops every tween and the frame callback; for tests.
    static void reset();

private:
    enum class Field : uint8_t { Named, X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };
    struct End {
        std::string name;
        double end = 0;
        Field field = Field::Named;
    };
    struct Tween {
        std::shared_ptr<rt::Object> target;
        ITweenTarget* named = nullptr;
        rt::DisplayObject* display = nullptr;
        std::vector<End> obj;
        int32_t time = 0;
        rt::Callback onComplete;
        rt::Value onCompleteParam;
        bool isFrame = false;
    };
    using TweenPtr = std::shared_ptr<Tween>;

    static void onEnterFrame(const rt::Value& payload);
    static void step(const TweenPtr& tween, int32_t elapsed);
    static void complete(const TweenPtr& tween);
    static bool resolve(Tween& tween, End& end);
    static double read(const Tween& tween, const End& end);
    static void write(const Tween& tween, const End& end, double value);
    static uint32_t clock();

    static std::unordered_map<const rt::Object*, TweenPtr> table_;
    // The records of the pass under way, kept between passes for its capacity.
    static std::vector<TweenPtr> pass_;
    static bool passing_;
    static bool isAddEvent_;
    static uint32_t lostTime_;
};
