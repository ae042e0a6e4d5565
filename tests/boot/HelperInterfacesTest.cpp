/*
 * Checks the helper interfaces' calls to their native extensions, using a table of operations and
 * a recording extension in place of the real one. Each row builds an interface on the recorder and
 * runs one operation. The recorded function name and arguments are then compared with the row,
 * including the fixed values an operation adds itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "boot/APKUpdateInterface.h"
#include "boot/IosPushInterface.h"
#include "boot/TraceInterface.h"
#include "boot/XingeInterface.h"
#include "runtime/native/RecordingExtension.h"

namespace {

// What each operation sends: the native function and its arguments, in order.
struct Case {
    const char* name;
    std::function<void(const std::shared_ptr<rt::native::Extension>&)> run;
    const char* function;
    std::string args;  // the arguments' texts joined by "|"
};

// Puts the separator before each argument but the first: "2" and "acc" give "2|acc", and no
// arguments give an empty text. Types are lost, so a number 7 and a string "7" look alike here.
std::string joined(const std::vector<rt::Value>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) out += (i ? "|" : "") + args[i].toString();
    return out;
}

TEST(HelperInterfacesTest, EachOperationSendsItsFunctionAndArguments) {
    using E = std::shared_ptr<rt::native::Extension>;
    // Several operations share one native function and differ in the leading code: registerPush
    // sends 1 without an account and 2 with one. The "0|d" of the iOS start is added by startApp,
    // not passed by the caller.
    const Case cases[] = {
        {"register without account", [](const E& e) { XingeInterface(e).registerPush(); }, "ane_pushService",
         "1"},
        {"register with account", [](const E& e) { XingeInterface(e).registerPush("acc"); },
         "ane_pushService", "2|acc"},
        {"unregister", [](const E& e) { XingeInterface(e).unregisterPush(); }, "ane_pushService", "3"},
        {"debug", [](const E& e) { XingeInterface(e).enableDebug(true); }, "ane_pushService", "6|true"},
        {"token", [](const E& e) { XingeInterface(e).getToken(); }, "ane_pushService", "11"},
        {"ios start", [](const E& e) { IosPushInterface(e).startApp(7, "k"); }, "ane_init", "7|k|0|d"},
        {"ios unregister", [](const E& e) { IosPushInterface(e).unRegisterDevice(); }, "ane_deal", "3|xx"},
        {"ios notification",
         [](const E& e) { IosPushInterface(e).localNotification("b", 60, 2, "go", "k", "v"); }, "ane_deal",
         "7|b|60|2|go|k|v"},
        {"local push", [](const E& e) { APKUpdateInterface(e).pushMessage("t", "m", "12:00"); },
         "ane_pushLocal", "t|m|12:00"},
        {"push service", [](const E& e) { APKUpdateInterface(e).servicePushInit(false, true); },
         "ane_pushService", "false|true|device|key|images/icon.png"},
        {"stop push", [](const E& e) { APKUpdateInterface(e).serviceStopPush(); }, "ane_pushStopService", ""},
        {"trace", [](const E& e) { TraceInterface(e).Trace("n", "m"); }, "ane_trace", "n|m"},
    };
    for (const Case& c : cases) {
        // A new recorder for each row, so the count of exactly one call below covers this
        // operation alone, its constructor included.
        auto helper = std::make_shared<rt::native::RecordingExtension>();
        c.run(helper);
        // Stops here on a wrong count, because the next lines read the first call.
        ASSERT_EQ(helper->calls().size(), 1u) << c.name;
        EXPECT_EQ(helper->calls()[0].name, c.function) << c.name;
        EXPECT_EQ(joined(helper->calls()[0].args), c.args) << c.name;
    }
}

}  // namespace
