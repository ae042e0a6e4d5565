#include "runtime/io/IoContext.h"

#include <exception>
#include <string>

#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

namespace rt {
namespace {

class IoPoller : public RunLoop::Source {
public:
    bool poll() override { return IoContext::poll(); }
};

IoPoller& poller() {
    static IoPoller instance;
    return instance;
}

bool inPoll = false;

}  // namespace

asio::io_context& IoContext::get() {
    static asio::io_context context(1);
    return context;
}

// Adding is idempotent and allowed inside a poll; doing it whenever an
// operation starts restores the poller after a reset dropped every source.
void IoContext::attach() {
    RunLoop::instance().addSource(&poller());
}

bool IoContext::poll() {
    if (inPoll) return false;
    inPoll = true;
    size_t ran = 0;
    asio::io_context& context = get();
    try {
        // poll() leaves the context stopped once it runs out of work; the next
        // operation would then never complete without a restart.
        if (context.stopped()) context.restart();
        ran = context.poll();
    } catch (const std::exception& e) {
        // Our handlers catch their own failures; this only guards the loop
        // against a listener that throws.
        log("io", std::string("a handler failed: ") + e.what());
    }
    inPoll = false;
    return ran > 0;
}

}  // namespace rt
