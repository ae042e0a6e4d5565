/*
 * Keeps a single hold, not a count: a second hold neither restarts the timeout nor needs its own
 * release.
 */
#include "game/view/ui/active/elder/ElderBusy.h"

#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

void ElderBusy::hold() {
    if (held_) return;
    held_ = true;
    SmallLoading::show();
    timer_ = rt::RunLoop::instance().schedule(
        TIME_OUT_MS, rt::listener([] {
            // Cleared first, so that release does not try to cancel the timer that is just firing.
            timer_ = 0;
            if (!held_) return;
            rt::log("elder", "the daily task request got no answer; the busy indicator goes");
            release();
        }));
}

void ElderBusy::release() {
    if (!held_) return;
    held_ = false;
    if (timer_) rt::RunLoop::instance().cancel(timer_);
    timer_ = 0;
    SmallLoading::hide();
}

void ElderBusy::reset() {
    held_ = false;
    timer_ = 0;
}
