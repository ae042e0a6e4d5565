#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Value.h"

// The one-shot wait of a request: fn runs on the next dispatch of the reply
// event only. The listener removes itself before it calls fn, which also
// breaks the listener's hold on itself; every wait is a listener of its own,
// so two waits on one event both run on its next dispatch, as replies are
// matched by event alone.
//
//     ReplyWait::once(std::string(EquPack::RECV_EVENT) + "10", [](const rt::Value& reply) { ... });
//     EquPack::equAdd(serverId);
class ReplyWait {
public:
    // Returns the listener, so a caller can call the wait off before it runs.
    static rt::Callback once(std::string event, std::function<void(const rt::Value&)> fn) {
        auto self = std::make_shared<rt::Callback>();
        *self = rt::listener([self, event, fn = std::move(fn)](const rt::Value& reply) {
            EventManager::removeEventListener(event, *self);
            rt::Callback keep = std::move(*self);
            fn(reply);
        });
        rt::Callback handle = *self;
        EventManager::addEventListener(event, handle);
        return handle;
    }
};
