/*
 * Races a reply against a time-out: whichever comes first closes the wait and takes the indicator
 * down, and the other then finds it closed.
 */
#include "game/view/ui/progress/BusyReply.h"

#include <memory>

#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/loop/Timer.h"

std::function<bool()> BusyReply::begin(double alpha) {
    struct Open {
        bool done = false;
        rt::RunLoop::Id timeOut = 0;
    };
    // Shared by the copies of finish held by the caller and the timer, so each sees when the other
    // has ended the wait.
    auto open = std::make_shared<Open>();
    auto finish = [open] {
        if (open->done) return false;
        open->done = true;
        --open_;
        rt::cancelDelay(open->timeOut);
        SmallLoading::hide();
        return true;
    };
    ++open_;
    SmallLoading::show(alpha);
    open->timeOut = rt::delay(TIME_OUT, rt::listener([finish] {
                                  if (finish())
                                      Message::show(LanguageConfig::getMsg(SmallLoading::NO_ANSWER));
                              }));
    return finish;
}

void BusyReply::wait(std::string_view event, std::function<void(const rt::Value&)> fn, double alpha) {
    auto finish = begin(alpha);
    ReplyWait::once(event, [finish, fn = std::move(fn)](const rt::Value& reply) {
        // A reply after the time-out gets false from finish and is dropped without running fn.
        if (finish() && fn) fn(reply);
    });
}
