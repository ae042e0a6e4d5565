#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/value/Object.h"
#include "runtime/value/SmallPool.h"
#include "runtime/value/Value.h"

namespace rt {

namespace detail {

// The type-erased function of a listener. Listeners share it by reference
// count, so copying a listener never allocates and a call keeps the function
// alive even when the callback destroys the listener it was called through.
template <typename... Args>
struct Callable {
    virtual ~Callable() = default;
    virtual void call(Args... args) const = 0;
};

template <typename F, typename... Args>
struct CallableOf final : Callable<Args...> {
    explicit CallableOf(F function) : f(std::move(function)) {}
    void call(Args... args) const override { f(std::forward<Args>(args)...); }
    mutable F f;  // mutable, so lambdas with state work as they do elsewhere
};

// One counter for every listener type: a lambda listener must differ from all
// others, whatever its signature or closure type.
inline uint64_t newListenerSerial() {
    static std::atomic<uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Callables live in the small-block pool: hubs walk many of them per frame,
// and blocks taken together tend to lie together.
template <typename C, typename... A>
std::shared_ptr<C> makeCallable(A&&... args) {
    return std::allocate_shared<C>(PoolAllocator<C>(), std::forward<A>(args)...);
}

}  // namespace detail

// A callback with an identity: an object plus a function.
//
//     rt::listener(this, &Bag::onReply)   // member of an rt::Object (or of a base of it)
//     rt::listener(&BagData::onReply)     // static or free function
//     rt::listener([](const rt::Value&) { ... })  // a new identity every time
//     rt::listener(this, [this] { ... })  // a lambda that lives only as long as this
//
// Two listeners made from the same object and member function compare equal,
// so a hub can refuse a duplicate registration and remove by value. A listener
// of an object holds that object only weakly: once the object is destroyed,
// alive() is false and invoke() does nothing. While a member listener runs, an
// object owned by a shared_ptr is held strongly, so it may release its own
// last owner from inside the callback.
//
// Copies are cheap (one reference count) and share the identity.
template <typename... Args>
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = default;
    Listener& operator=(const Listener&) = default;
    // A moved-from listener is empty, identity included, so it can never be
    // found again by a search for the listener it was.
    Listener(Listener&& other) noexcept { *this = std::move(other); }
    Listener& operator=(Listener&& other) noexcept {
        if (this != &other) {
            fn_ = std::move(other.fn_);
            invoker_ = std::exchange(other.invoker_, nullptr);
            target_ = std::exchange(other.target_, nullptr);
            object_ = std::exchange(other.object_, nullptr);
            bound_ = std::exchange(other.bound_, false);
            token_ = std::move(other.token_);
            owner_ = std::move(other.owner_);
            owned_ = std::exchange(other.owned_, false);
            key_ = std::exchange(other.key_, {});
        }
        return *this;
    }

    // True when there is something to call and its object (if any) still lives.
    bool alive() const { return fn_ && (!bound_ || !token_.expired()); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    // Calls the function unless its object is gone; returns whether it ran.
    bool invoke(Args... args) const {
        if (!alive()) return false;
        // Local copies: the callback may destroy this listener (by removing it
        // from the container that holds it) or its object's last owner.
        std::shared_ptr<const detail::Callable<Args...>> fn = fn_;
        std::shared_ptr<const Object> keep;
        if (object_) keep = object_->weak_from_this().lock();
        fn->call(std::forward<Args>(args)...);
        return true;
    }
    bool operator()(Args... args) const { return invoke(std::forward<Args>(args)...); }

    // invoke() for a container that itself keeps this listener alive through
    // the call (the event hub keeps removed nodes until its dispatch ends), so
    // the function needs no extra reference on the hot path.
    // Inlined into the hub's walk, with the member path out of line: a call
    // per node would cost a light audience more than its callbacks.
    [[gnu::always_inline]] inline bool invokeHeld(Args... args) const {
        if (!invoker_) return false;
        if (bound_) return invokeBound(std::forward<Args>(args)...);
        // A direct call through the stored invoker, as std::function does,
        // without the extra load of a virtual call.
        invoker_(target_, std::forward<Args>(args)...);
        return true;
    }

    bool operator==(const Listener& other) const { return key_ == other.key_; }
    size_t hash() const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (uint64_t word : key_) {
            h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        }
        return static_cast<size_t>(h);
    }

    // `object` may be a pointer to a class derived from the one that declares
    // `method`; the identity is the rt::Object part of the object, so it does not
    // depend on the pointer type the caller happened to hold.
    template <typename T, typename M>
    static Listener member(T* object, M method) {
        static_assert(std::is_base_of_v<Object, std::remove_cv_t<T>>,
                      "listener objects derive from rt::Object");
        if (!object || !method) return {};
        Listener l;
        l.object_ = object;
        l.bound_ = true;
        l.token_ = object->lifetimeToken();
        auto call = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        l.assign(detail::makeCallable<detail::CallableOf<decltype(call), Args...>>(std::move(call)));
        l.setKey(Kind::Member, static_cast<const Object*>(object), method);
        return l;
    }

    static Listener function(void (*fn)(Args...)) {
        if (!fn) return {};
        Listener l;
        l.assign(detail::makeCallable<detail::CallableOf<void (*)(Args...), Args...>>(fn));
        l.setKey(Kind::Function, nullptr, fn);
        return l;
    }

    template <typename F>
    static Listener lambda(F&& f) {
        Listener l;
        l.assign(detail::makeCallable<detail::CallableOf<std::decay_t<F>, Args...>>(std::forward<F>(f)));
        l.setKey(Kind::Lambda, nullptr, detail::newListenerSerial());
        return l;
    }

    // A lambda tied to an object's lifetime: a new identity, skipped once the
    // object is gone, and the object kept alive while it runs.
    template <typename T, typename F>
    static Listener bound(T* object, F&& f) {
        static_assert(std::is_base_of_v<Object, std::remove_cv_t<T>>,
                      "listener objects derive from rt::Object");
        if (!object) return {};
        Listener l = lambda(std::forward<F>(f));
        l.object_ = object;
        l.bound_ = true;
        l.token_ = object->lifetimeToken();
        return l;
    }

private:
    enum class Kind : uint64_t { None, Member, Function, Lambda };

    [[gnu::noinline]] bool invokeBound(Args... args) const {
        // Once the object is known to be owned by a shared_ptr, locking that
        // one weak reference both proves it alive and holds it, so the call
        // costs one lock, not a token check and a fresh weak_from_this().
        if (owned_) {
            std::shared_ptr<const Object> keep = owner_.lock();
            if (!keep) return false;
            invoker_(target_, std::forward<Args>(args)...);
            return true;
        }
        if (token_.expired()) return false;
        std::shared_ptr<const Object> keep = object_->weak_from_this().lock();
        if (keep) {
            owner_ = keep;
            owned_ = true;
        }
        invoker_(target_, std::forward<Args>(args)...);
        return true;
    }

    // The identity: the kind, the object address and the raw bytes of the
    // function (member-function pointers have no portable ordering, but equal
    // pointers have equal bytes).
    template <typename F>
    void setKey(Kind kind, const void* object, const F& fn) {
        static_assert(sizeof(F) <= 16, "function identity too large");
        key_.fill(0);
        key_[0] = static_cast<uint64_t>(kind);
        key_[1] = reinterpret_cast<uintptr_t>(object);
        std::memcpy(&key_[2], &fn, sizeof fn);
    }

    template <typename F>
    void assign(std::shared_ptr<detail::CallableOf<F, Args...>> callable) {
        target_ = callable.get();
        invoker_ = [](const void* target, Args... args) {
            static_cast<const detail::CallableOf<F, Args...>*>(target)->f(std::forward<Args>(args)...);
        };
        fn_ = std::move(callable);
    }

    std::shared_ptr<const detail::Callable<Args...>> fn_;
    void (*invoker_)(const void*, Args...) = nullptr;
    const void* target_ = nullptr;
    const Object* object_ = nullptr;
    bool bound_ = false;
    std::weak_ptr<void> token_;
    // The object's own shared_ptr ownership, learnt at the first held call
    // that finds one (a listener may be made before the object is owned).
    mutable std::weak_ptr<const Object> owner_;
    mutable bool owned_ = false;
    std::array<uint64_t, 4> key_{};
};

// Hub callbacks take the payload; scheduled callbacks take nothing.
using Callback = Listener<const Value&>;
using Task = Listener<>;

// Member functions, declared in C or in a base of it; their result is ignored.
template <typename C, typename B, typename R>
requires std::is_base_of_v<B, C> Callback listener(C* object, R (B::*method)(const Value&)) {
    return Callback::member(static_cast<B*>(object), method);
}
template <typename C, typename B, typename R>
requires std::is_base_of_v<B, C> Callback listener(C* object, R (B::*method)(const Value&) const) {
    return Callback::member(static_cast<const B*>(object), method);
}
template <typename C, typename B, typename R>
requires std::is_base_of_v<B, C> Task listener(C* object, R (B::*method)()) {
    return Task::member(static_cast<B*>(object), method);
}
template <typename C, typename B, typename R>
requires std::is_base_of_v<B, C> Task listener(C* object, R (B::*method)() const) {
    return Task::member(static_cast<const B*>(object), method);
}

inline Callback listener(void (*fn)(const Value&)) {
    return Callback::function(fn);
}
inline Task listener(void (*fn)()) {
    return Task::function(fn);
}

template <typename F>
requires(!std::is_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, Callback> &&
         !std::is_same_v<std::decay_t<F>, Task>) auto listener(F&& f) {
    if constexpr (std::is_invocable_v<F&, const Value&>) {
        return Callback::lambda(std::forward<F>(f));
    } else {
        return Task::lambda(std::forward<F>(f));
    }
}

template <typename C, typename F>
requires(std::is_base_of_v<Object, std::remove_cv_t<C>> &&
         !std::is_member_function_pointer_v<std::decay_t<F>>) auto listener(C* object, F&& f) {
    if constexpr (std::is_invocable_v<F&, const Value&>) {
        return Callback::bound(object, std::forward<F>(f));
    } else {
        return Task::bound(object, std::forward<F>(f));
    }
}

}  // namespace rt

template <typename... Args>
struct std::hash<rt::Listener<Args...>> {
    size_t operator()(const rt::Listener<Args...>& l) const { return l.hash(); }
};
