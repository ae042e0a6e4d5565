/*
 * Reads and writes numbers, text and raw bytes at one shared position in a growable buffer.
 * Fixed-width reads go through readUnsigned() and need(), which checks the remaining bytes before
 * the position moves. Writes go through reserveAtPosition(), which grows the buffer and advances
 * the position before the bytes are filled in. Floating-point values travel as their bit patterns,
 * so they follow the same byte order as integers.
 */
#include "runtime/value/ByteArray.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace rt {

void ByteArray::setLength(size_t length) {
    bytes_.resize(length);
    if (position_ > length) position_ = length;
}

bool ByteArray::need(size_t n) {
    // Comparing with the bytes left, rather than adding n to the position, cannot overflow however
    // large n is.
    if (bytesAvailable() >= n) return true;
    failed_ = true;
    return false;
}

uint64_t ByteArray::readUnsigned(int width) {
    if (!need(width)) return 0;
    const uint8_t* p = bytes_.data() + position_;
    position_ += width;
    uint64_t v = 0;
    // Bytes 01 02 read as 0x0102 (258) in big-endian order and as 0x0201 (513) in little-endian
    // order.
    if (endian_ == Endian::Big) {
        for (int i = 0; i < width; ++i) v = (v << 8) | p[i];
    } else {
        for (int i = width - 1; i >= 0; --i) v = (v << 8) | p[i];
    }
    return v;
}

uint8_t* ByteArray::reserveAtPosition(size_t n) {
    // Writing inside the buffer overwrites; only the part past the end grows it. The position may
    // lie beyond the end: with length 4 and position 6, two bytes make the length 8 and leave
    // bytes 4 and 5 zero.
    if (position_ + n > bytes_.size()) bytes_.resize(position_ + n);
    // Taken after the resize, which may move the storage; the pointer holds only until the next
    // growth.
    uint8_t* p = bytes_.data() + position_;
    position_ += n;
    return p;
}

void ByteArray::writeUnsigned(uint64_t v, int width) {
    uint8_t* p = reserveAtPosition(width);
    if (endian_ == Endian::Big) {
        for (int i = width - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<uint8_t>(v);
    } else {
        for (int i = 0; i < width; ++i, v >>= 8) p[i] = static_cast<uint8_t>(v);
    }
}

uint8_t ByteArray::readU8() {
    return static_cast<uint8_t>(readUnsigned(1));
}
uint16_t ByteArray::readU16() {
    return static_cast<uint16_t>(readUnsigned(2));
}
uint32_t ByteArray::readU32() {
    return static_cast<uint32_t>(readUnsigned(4));
}
float ByteArray::readF32() {
    return std::bit_cast<float>(static_cast<uint32_t>(readUnsigned(4)));
}
double ByteArray::readF64() {
    return std::bit_cast<double>(readUnsigned(8));
}

std::string ByteArray::readUTFBytes(size_t n) {
    if (!need(n)) return {};
    std::string s(reinterpret_cast<const char*>(bytes_.data() + position_), n);
    position_ += n;
    return s;
}

std::string ByteArray::readUTF() {
    size_t start = position_;
    uint16_t n = readU16();
    // The flag may be left from an earlier read, so an unmoved position is what shows that this
    // length read failed.
    if (failed_ && position_ == start) return {};
    if (bytesAvailable() < n) {
        // Steps back over the length too, so a cut text leaves the position where the call began.
        position_ = start;
        failed_ = true;
        return {};
    }
    return readUTFBytes(n);
}

bool ByteArray::readBytes(std::vector<uint8_t>& out, size_t n) {
    if (!need(n)) return false;
    out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
               bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + n));
    position_ += n;
    return true;
}

bool ByteArray::readBytes(ByteArray& dest, size_t offset, size_t n) {
    // With nothing left, n stays 0 and the call still succeeds.
    if (n == 0) n = bytesAvailable();
    if (!need(n)) return false;
    if (dest.bytes_.size() < offset + n) dest.bytes_.resize(offset + n);
    // dest may be this same buffer, so both pointers are taken after the resize and the ranges may
    // overlap.
    if (n) std::memmove(dest.bytes_.data() + offset, bytes_.data() + position_, n);
    position_ += n;
    return true;
}

void ByteArray::writeU8(uint8_t v) {
    writeUnsigned(v, 1);
}
void ByteArray::writeU16(uint16_t v) {
    writeUnsigned(v, 2);
}
void ByteArray::writeU32(uint32_t v) {
    writeUnsigned(v, 4);
}
void ByteArray::writeF32(float v) {
    writeUnsigned(std::bit_cast<uint32_t>(v), 4);
}
void ByteArray::writeF64(double v) {
    writeUnsigned(std::bit_cast<uint64_t>(v), 8);
}

bool ByteArray::writeUTF(std::string_view text) {
    if (text.size() > std::numeric_limits<uint16_t>::max()) return false;
    writeU16(static_cast<uint16_t>(text.size()));
    writeUTFBytes(text);
    return true;
}

void ByteArray::writeBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    // The source may be this buffer's own bytes; copy before growing.
    if (bytes.data() >= bytes_.data() && bytes.data() < bytes_.data() + bytes_.size()) {
        std::vector<uint8_t> copy(bytes.begin(), bytes.end());
        // The copy has storage of its own, so this second call goes straight to the write.
        writeBytes(copy);
        return;
    }
    std::memcpy(reserveAtPosition(bytes.size()), bytes.data(), bytes.size());
}

void ByteArray::writeBytes(const ByteArray& source, size_t offset, size_t n) {
    if (offset >= source.length()) return;
    size_t available = source.length() - offset;
    if (n == 0 || n > available) n = available;
    writeBytes(source.view().subspan(offset, n));
}

void ByteArray::compact() {
    if (position_ == 0) return;
    // A position beyond the end leaves nothing to keep, and the buffer becomes empty.
    size_t keep = bytesAvailable();
    if (keep) std::memmove(bytes_.data(), bytes_.data() + position_, keep);
    bytes_.resize(keep);
    position_ = 0;
}

void ByteArray::pad() {
    const size_t length = bytes_.size();
    // Growing writes the zeros; shrinking back keeps them in the storage.
    bytes_.resize(length + PADDING, 0);
    bytes_.resize(length);
    // Remembered so that padded() notices a later change of length or storage.
    paddedData_ = bytes_.data();
    paddedLength_ = length;
}

// The byte order stays as it was set.
void ByteArray::clear() {
    bytes_.clear();
    position_ = 0;
    failed_ = false;
}

}  // namespace rt
