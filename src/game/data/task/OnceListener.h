#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventManager.h"

// Registers fn for the next dispatch of a hub event only: the listener
// removes itself before it calls fn, which also breaks its hold on itself.
class OnceListener {
public:
    static void add(std::string_view event, std::function<void(const rt::Value&)> fn) {
        auto self = std::make_shared<rt::Callback>();
        *self = rt::listener([self, type = std::string(event), fn = std::move(fn)](const rt::Value& payload) {
            EventManager::removeEventListener(type, *self);
            rt::Callback keep = std::move(*self);
            fn(payload);
        });
        EventManager::addEventListener(event, *self);
    }
};
