#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The engine's free lists of reusable objects, one per class: texture frames,
// image decoders, building views and tip clips are taken out with get and
// given back with add instead of being made anew.
//
//     auto frame = PoolManager::get<Frame>();   // an idle one, or a new one
//     ...
//     PoolManager::add(frame);                  // idle again
//
// The pool owns what it holds until it is taken out or gc forgets it (the
// staged memory release does so); a caller that adds an object gives up its
// use of it. An object goes into the pool of its own class, the most derived
// one, so get<T> only ever returns a T exactly. Only classes that construct
// without arguments can be pooled, which get checks when it is compiled.
class PoolManager {
public:
    template <typename T>
    static std::shared_ptr<T> get() {
        static_assert(std::is_default_constructible_v<T>, "pooled classes construct without arguments");
        std::shared_ptr<void> idle = take(typeid(T));
        if (!idle) return std::make_shared<T>();
        return std::static_pointer_cast<T>(idle);
    }

    // Adding an object that is already idle leaves one copy of it.
    template <typename T>
    static void add(const std::shared_ptr<T>& object) {
        if (!object) return;
        if constexpr (std::is_polymorphic_v<T>) {
            // Keyed and stored as the most derived object, so that get of that
            // class can cast the stored address back without an offset.
            const void* address = dynamic_cast<const void*>(object.get());
            put(typeid(*object), std::shared_ptr<void>(object, const_cast<void*>(address)));
        } else {
            const void* address = object.get();
            put(typeid(T), std::shared_ptr<void>(object, const_cast<void*>(address)));
        }
    }

    // Forgets every pool at once.
    static void gc();

    // Idle objects of a class; for tests.
    template <typename T>
    static size_t idleCount() {
        return count(typeid(T));
    }

private:
    using Pools = std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>>;

    static Pools& pools();
    static std::shared_ptr<void> take(std::type_index type);
    static void put(std::type_index type, std::shared_ptr<void> object);
    static size_t count(std::type_index type);
};
