#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/native/Extension.h"

namespace rt::native {

// The test double of a native extension: it records every call, answers from
// a table the test fills, and raises the statuses the test injects.
//
//     auto sdk = std::make_shared<RecordingExtension>();
//     sdk->answer("ane_getDeviceId", "ab12");
//     adapter.login();                       // calls into sdk
//     sdk->injectStatus("LoginCallBack", R"({"state_code":1021})");
//     rt::RunLoop::instance().turn();        // the status arrives now
//
// An injected status arrives on a later turn of the loop, as a real one does,
// so code that calls and then registers still hears the answer; a bridge that
// is destroyed before that turn delivers nothing.
class RecordingExtension : public Extension {
public:
    struct Call {
        std::string name;
        std::vector<Value> args;
    };

    Value call(std::string_view name, const std::vector<Value>& args) override;

    // What call(name, ...) returns from now on; undefined until set.
    void answer(std::string_view name, Value result);
    const std::vector<Call>& calls() const { return calls_; }
    // The calls of one native function, in order.
    std::vector<Call> callsOf(std::string_view name) const;
    void clearCalls() { calls_.clear(); }

    void injectStatus(std::string code, std::string level);

private:
    std::vector<Call> calls_;
    std::map<std::string, Value, std::less<>> answers_;
};

}  // namespace rt::native
