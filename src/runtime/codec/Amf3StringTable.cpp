#include "runtime/codec/Amf3StringTable.h"

#include <cstring>

namespace rt {

namespace {

// Enough for the member names of a record without growing.
constexpr size_t FIRST_SLOTS = 64;
// A table kept between values holds no more than this many slots (3 MB);
// one grown by a larger value is given back when cleared.
constexpr size_t KEPT_SLOTS = size_t(1) << 18;

uint64_t load64(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint64_t mix(uint64_t a, uint64_t b) {
    const __uint128_t product =
        static_cast<__uint128_t>(a ^ 0x9E3779B97F4A7C15ull) * (b ^ 0xD6E8FEB86659FD93ull);
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

}  // namespace

// Eight bytes at a time, the last word overlapping the one before it; the
// texts are names and table cells, rarely longer than a few words.
uint32_t Amf3StringTable::hashOf(std::string_view text) {
    const char* p = text.data();
    size_t n = text.size();
    uint64_t h = n;
    if (n >= 8) {
        for (; n > 8; n -= 8, p += 8) h = mix(h, load64(p));
        h = mix(h, load64(p + n - 8));
    } else {
        uint64_t tail = 0;
        std::memcpy(&tail, p, n);
        h = mix(h, tail);
    }
    return static_cast<uint32_t>(h ^ (h >> 32));
}

uint32_t Amf3StringTable::findOrAdd(std::string_view text) {
    // Kept at most half full, so a probe ends after a slot or two.
    if ((texts_.size() + 1) * 2 > slots_.size()) grow();
    const uint32_t hash = hashOf(text);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.generation != generation_) {
            slot = {hash, static_cast<uint32_t>(texts_.size()), generation_};
            texts_.push_back(text);
            return ABSENT;
        }
        if (slot.hash == hash && texts_[slot.number] == text) return slot.number;
    }
}

void Amf3StringTable::clear() {
    texts_.clear();
    if (slots_.size() > KEPT_SLOTS) {
        slots_ = {};
        texts_.shrink_to_fit();
        return;
    }
    // On the rare wrap of the generation every slot is marked free afresh.
    if (++generation_ == 0) {
        for (Slot& slot : slots_) slot.generation = 0;
        generation_ = 1;
    }
}

void Amf3StringTable::grow() {
    std::vector<Slot> old(slots_.empty() ? FIRST_SLOTS : slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.generation != generation_) continue;
        size_t i = slot.hash & mask;
        while (slots_[i].generation == generation_) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace rt
