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
    base_ += count_;
    count_ = 0;
    texts_.clear();
    if (slots_.size() > KEPT_SLOTS) {
        slots_ = {};
        mask_ = 0;
        texts_.shrink_to_fit();
        return;
    }
    // Every two thousand million texts or so, every slot is freed afresh.
    if (base_ > LAST_BASE) {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        base_ = 1;
    }
}

void Amf3StringTable::grow() {
    std::vector<Slot> old(slots_.empty() ? FIRST_SLOTS : slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.stamp - base_ >= count_) continue;
        size_t i = slot.hash & mask_;
        while (slots_[i].stamp - base_ < count_) i = (i + 1) & mask_;
        slots_[i] = slot;
    }
}

}  // namespace rt
