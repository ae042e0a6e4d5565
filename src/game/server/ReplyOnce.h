#pragma once

#include <functional>
#include <string>

#include "runtime/value/Value.h"

// Registers a callback for the next dispatch of one hub event only. Models
// wait for a codec's reply this way: the reply is matched by event name
// alone, so whichever message of that type comes next completes the wait.
//
//     ReplyOnce::listen("pack_skill_recv101", [cb](const rt::Value& reply) { cb(reply[0].toInt()); });
//
// The listener removes itself before it calls fn, so fn may wait again for
// the same event.
class ReplyOnce {
public:
    static void listen(const std::string& event, std::function<void(const rt::Value&)> fn);
};
