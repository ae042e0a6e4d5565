#pragma once

#include <cstdint>
#include <span>

namespace rt {

// Sixteen bytes that stand for a stored row's bytes. The local store keeps
// one for every row it knows rather than a copy of the bytes: a flush
// compares a value's new encoding with it to leave alone a row that already
// holds it. A copy would cost as much memory again as the file's values and,
// for a table set for the first time, fresh pages to fill.
//
// Two encodings of the same length that differ yet give the same digest are
// about as unlikely as two 128-bit hashes meeting by chance; the bytes come
// from the store's own encoder, and making them collide on purpose would
// gain no more than leaving an earlier copy of the value in the file.
class RowDigest {
public:
    RowDigest() = default;
    static RowDigest of(std::span<const uint8_t> bytes);

    bool operator==(const RowDigest&) const = default;

private:
    uint64_t size_ = 0;
    uint64_t low_ = 0;
    uint64_t high_ = 0;
};

}  // namespace rt
