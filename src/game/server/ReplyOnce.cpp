#include "game/server/ReplyOnce.h"

#include <memory>
#include <utility>

#include "engine/event/EventManager.h"

void ReplyOnce::listen(const std::string& event, std::function<void(const rt::Value&)> fn) {
    // The callback holds itself through self until it has run; moving it out
    // before fn runs breaks that cycle.
    auto self = std::make_shared<rt::Callback>();
    *self = rt::listener([self, event, fn = std::move(fn)](const rt::Value& reply) {
        EventManager::removeEventListener(event, *self);
        rt::Callback keep = std::move(*self);
        if (fn) fn(reply);
    });
    EventManager::addEventListener(event, *self);
}
