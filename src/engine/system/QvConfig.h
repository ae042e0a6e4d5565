#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/event/EventName.h"
#include "engine/platform/BaseDataStatistics.h"
#include "runtime/loop/Listener.h"

// The engine's process-wide settings: which build this is (platform id and
// run type), the text script, the device identifier, the analytics adapter,
// the big-frame test and the orderly exit.
//
// Defaults hold from process start. The platform's start-up class sets the
// platform id, the run type and the adapter before Main runs; the loader sets
// `fonts` from the install configuration's "language" attribute and `GUID`
// from the device identity it is told, and nothing changes them afterwards,
// so every text of the run comes from one script. Because the loader and the
// game share this class, what the loader sets is what the game reads.
class QvConfig {
public:
    static constexpr int SIMPLIFIED = 1;
    static constexpr int TRADITIONAL = 2;

    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view WIN = "win";

    // Dispatched by exit(), payload true.
    static constexpr EventName EXITING = "exiting";

    // Platform ids that code refers to by name; the store channels are
    // known by their numbers only. Ids below 1000 are the web and overseas
    // builds, which use their own list server.
    static constexpr int WEB_PLATFORM_ID = 1;
    static constexpr int ANDROID_LORAM_ID = 101;
    static constexpr int MY_IOS_ID = 1001;
    static constexpr int MY_ANDROID_ID = 2001;
    static constexpr int ANDROID_KMBO_ID = 2007;

    static inline int PLATFORM_ID = 1000;
    static inline std::string TYPE = std::string(WIN);
    static inline int fonts = SIMPLIFIED;
    static inline std::string GUID = "tovan";
    // Callers report without checking, so until the platform's start-up
    // class sets the live adapter the contract's do-nothing base stands in.
    static inline std::shared_ptr<BaseDataStatistics> dataStatistics = std::make_shared<BaseDataStatistics>();

    // False when the logical stage is one of the standard sizes, true when
    // full-screen frames must add the big-frame skin around themselves.
    static bool isBigFrame();
    // Dispatches "exiting" (payload true) on the hub, on which the platform
    // adapter lets go of the channel SDK, and quits the application 500 ms
    // later. A second call does both again.
    static void exit();
    // How the application quits: the start-up points it at the application's
    // own quit, which runs its exit hooks; while it is empty the run loop
    // just ends.
    static inline rt::Task quitApplication;
    // Keeps the screen from sleeping while the game runs; the start-up points
    // it at the application's own switch, and while it is empty nothing
    // happens.
    static inline rt::Task keepAwake;

    // Puts every value back to its default; for tests.
    static void reset();

private:
    static constexpr std::array<std::pair<int, int>, 4> RATIO = {
        {{800, 480}, {960, 640}, {1136, 640}, {854, 480}}};
};
