#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"

// Floating texts that vanish after a second, at most three at a time: a
// fourth takes the field of the oldest, whose second starts again.
//
//     CasualTxt::add("+100", x, y);                 // amber, size 18
//     CasualTxt::add("失败", x, y, 0xFF0000, 20);
//
// The texts are markup: callers escape what came from outside. The fields
// live for the process; the parent (the tips layer) is held weakly.
class CasualTxt {
public:
    static constexpr int MAX_NUM = 3;
    // The handle of a slot with no removal pending.
    static constexpr rt::RunLoop::Id NO_TIMER = std::numeric_limits<rt::RunLoop::Id>::max();

    static void init(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    static void add(std::string_view txt, int x, int y, uint32_t color = 0xFFC600, int size = 18);
    // Takes the text of slot id (0 .. MAX_NUM - 1) away at once.
    static void remove(int id);

    static const std::shared_ptr<rt::TextField>& field(int slot) { return txtList_[slot]; }
    static int next() { return index_; }
    // Cancels pending removals and forgets the fields; for tests.
    static void reset();

private:
    static inline std::array<std::shared_ptr<rt::TextField>, MAX_NUM> txtList_;
    static inline std::array<rt::RunLoop::Id, MAX_NUM> timers_ = {NO_TIMER, NO_TIMER, NO_TIMER};
    static inline int index_ = 0;
    static inline std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
