/*
 * Stands in for a native extension: call logs its arguments and looks up a prepared answer, while
 * injectStatus posts a task to the run loop, which later hands the status to the listeners through
 * dispatchStatus.
 */
#include "runtime/native/RecordingExtension.h"

#include <utility>

#include "runtime/loop/RunLoop.h"

namespace rt::native {

Value RecordingExtension::call(std::string_view name, const std::vector<Value>& args) {
    calls_.push_back({std::string(name), args});
    auto it = answers_.find(name);
    return it == answers_.end() ? Value() : it->second;
}

void RecordingExtension::answer(std::string_view name, Value result) {
    answers_.insert_or_assign(std::string(name), std::move(result));
}

std::vector<RecordingExtension::Call> RecordingExtension::callsOf(std::string_view name) const {
    std::vector<Call> out;
    for (const Call& c : calls_) {
        if (c.name == name) out.push_back(c);
    }
    return out;
}

void RecordingExtension::injectStatus(std::string code, std::string level) {
    std::weak_ptr<void> alive = lifetimeToken();
    // The task holds a bare this, so the token is tested before the object is touched.
    RunLoop::instance().post(listener([this, alive, code = std::move(code), level = std::move(level)]() {
        if (!alive.expired()) dispatchStatus(code, level);
    }));
}

}  // namespace rt::native
