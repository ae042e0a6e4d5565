#pragma once

#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/server/ReplyWait.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

namespace fuzz {

// Every malformed record is logged where it is dropped; a fuzz run would
// spend its time writing them. The sink is silenced once per process.
inline void quietLog() {
    static const bool once = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)once;
}

// Each input starts as a new process would: a virtual loop without timers,
// no clock entries, no request or table fetch waiting for its reply and no
// listener left on the hub by the input before.
inline void freshRun() {
    quietLog();
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    TimeManager::reset();
    ReplyWait::reset();
    ServerTableLoader::dropPending();
    EventManager::reset();
}

}  // namespace fuzz
