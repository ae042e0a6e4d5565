#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt {

// A callback with an identity: an object plus a function.
//
//     rt::listener(this, &Bag::onReply)   // member of an rt::Object
//     rt::listener(&BagData::onReply)     // static or free function
//     rt::listener([](const rt::Value&) { ... })  // a new identity every time
//
// Two listeners made from the same object and member function compare equal,
// so a hub can refuse a duplicate registration and remove by value. A listener
// of an object holds that object only weakly: once the object is destroyed,
// alive() is false and invoke() does nothing.
template <typename... Args>
class Listener {
public:
    Listener() = default;

    // True when there is something to call and its object (if any) still lives.
    bool alive() const { return fn_ && (!bound_ || !token_.expired()); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    // Calls the function unless its object is gone; returns whether it ran.
    bool invoke(Args... args) const {
        if (!alive()) return false;
        std::shared_ptr<Object> keep;
        if (object_) keep = object_->weak_from_this().lock();
        fn_(std::forward<Args>(args)...);
        return true;
    }
    bool operator()(Args... args) const { return invoke(std::forward<Args>(args)...); }

    bool operator==(const Listener& other) const { return key_ == other.key_; }
    size_t hash() const {
        size_t h = 1469598103934665603ull;
        for (uint8_t b : key_) h = (h ^ b) * 1099511628211ull;
        return h;
    }

    template <typename C, typename M>
    static Listener member(C* object, M method) {
        static_assert(std::is_base_of_v<Object, C>, "listener objects derive from rt::Object");
        Listener l;
        l.object_ = object;
        l.bound_ = true;
        l.token_ = object->lifetimeToken();
        l.fn_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        l.setKey(1, object, method);
        return l;
    }

    static Listener function(void (*fn)(Args...)) {
        Listener l;
        l.fn_ = fn;
        l.setKey(2, nullptr, fn);
        return l;
    }

    template <typename F>
    static Listener lambda(F&& f) {
        static uint64_t counter = 0;
        Listener l;
        l.fn_ = std::function<void(Args...)>(std::forward<F>(f));
        l.setKey(3, nullptr, ++counter);
        return l;
    }

private:
    // The identity: a kind byte, the object address and the raw bytes of the
    // function (member-function pointers have no portable ordering, but equal
    // pointers have equal bytes).
    template <typename F>
    void setKey(uint8_t kind, const void* object, const F& fn) {
        static_assert(sizeof(F) <= 16, "function identity too large");
        key_.fill(0);
        key_[0] = kind;
        std::memcpy(key_.data() + 8, &object, sizeof object);
        std::memcpy(key_.data() + 16, &fn, sizeof fn);
    }

    std::function<void(Args...)> fn_;
    Object* object_ = nullptr;
    bool bound_ = false;
    std::weak_ptr<void> token_;
    std::array<uint8_t, 32> key_{};
};

// Hub callbacks take the payload; scheduled callbacks take nothing.
using Callback = Listener<const Value&>;
using Task = Listener<>;

template <typename C>
Callback listener(C* object, void (C::*method)(const Value&)) {
    return Callback::member(object, method);
}
template <typename C>
Task listener(C* object, void (C::*method)()) {
    return Task::member(object, method);
}
inline Callback listener(void (*fn)(const Value&)) { return Callback::function(fn); }
inline Task listener(void (*fn)()) { return Task::function(fn); }
template <typename F>
auto listener(F&& f) {
    if constexpr (std::is_invocable_v<F, const Value&>) {
        return Callback::lambda(std::forward<F>(f));
    } else {
        return Task::lambda(std::forward<F>(f));
    }
}

}  // namespace rt

template <typename... Args>
struct std::hash<rt::Listener<Args...>> {
    size_t operator()(const rt::Listener<Args...>& l) const { return l.hash(); }
};
