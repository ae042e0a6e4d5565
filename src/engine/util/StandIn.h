#pragma once

#include <string_view>

// A stand-in is a class that a later part of the game completes: it has only
// the members called so far, and a screen or action of it may do nothing
// yet. Its declaration carries the tag "// stand-in:" with the subsystem that
// completes it, so the coming work finds them all, and the operations a
// player can reach (a popup's show, an item action) call reached, so a
// button that leads nowhere says so instead of failing in silence:
//
//     void show() override { StandIn::reached("SellFrame"); }
//
// The player sees a short toast (NOTICE) each time; the log names each class
// once per run.
class StandIn {
public:
    static constexpr std::string_view NOTICE = "该界面尚未完成，敬请期待";
    // A frame that opens a stand-in reaches it twice in a row (its making and
    // its show): one tap shows one toast.
    static constexpr double REPEAT_MS = 500;

    static void reached(std::string_view className);
    // Whether reached has been called for className since the last reset.
    static bool wasReached(std::string_view className);
    // Forgets what was logged; for tests.
    static void reset();
};
