#include "runtime/codec/Amf3StringTable.h"

#include <algorithm>

namespace rt {

namespace {

// Enough for the member names of a record without growing.
constexpr size_t FIRST_SLOTS = 64;
// A table kept between values holds no more than this many slots (2 MB);
// one grown by a larger value is given back when cleared.
constexpr size_t KEPT_SLOTS = size_t(1) << 18;
// Past this base the stamps of one more value could wrap around.
constexpr uint32_t LAST_BASE = UINT32_MAX / 2;

}  // namespace

void Amf3StringTable::clear() {
    state_.base += state_.count;
    state_.count = 0;
    if (slots_.size() > KEPT_SLOTS) {
        slots_ = {};
        texts_ = {};
        state_ = State{};
        return;
    }
    // Every two thousand million texts or so, every slot is freed afresh.
    if (state_.base > LAST_BASE) {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        state_.base = 1;
    }
}

Amf3StringTable::State Amf3StringTable::grow(const State& state) {
    state_ = state;
    std::vector<Slot> old(slots_.empty() ? FIRST_SLOTS : slots_.size() * 2);
    old.swap(slots_);
    const uint32_t mask = static_cast<uint32_t>(slots_.size() - 1);
    for (const Slot& slot : old) {
        if (slot.stamp - state_.base >= state_.count) continue;
        uint32_t i = slot.hash & mask;
        while (slots_[i].stamp - state_.base < state_.count) i = (i + 1) & mask;
        slots_[i] = slot;
    }
    // Kept at most a quarter full, so a probe mostly ends at its first
    // slot, a branch the processor then guesses right.
    const uint32_t full = static_cast<uint32_t>(slots_.size() / 4);
    texts_.resize(full);
    state_.slots = slots_.data();
    state_.texts = texts_.data();
    state_.mask = mask;
    state_.full = full;
    return state_;
}

}  // namespace rt
