#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Object.h"

namespace rt {

enum class Endian : uint8_t { Big, Little };

// Growable bytes with a read/write position, the runtime's byte buffer. Reads
// and writes are big-endian unless the endian is changed.
//
// A read past the end does not throw: it returns 0 (or an empty text), leaves
// the position where it was and sets a sticky failure flag, so a decoder can
// read a whole record and test failed() once at the end.
class ByteArray : public Object {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    explicit ByteArray(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
    explicit ByteArray(std::string_view bytes)
        : bytes_(reinterpret_cast<const uint8_t*>(bytes.data()),
                 reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size()) {}

    size_t length() const { return bytes_.size(); }
    // Shrinking moves the position back to the new end; growing zero-fills.
    void setLength(size_t length);
    size_t position() const { return position_; }
    void setPosition(size_t position) { position_ = position; }
    size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
    Endian endian() const { return endian_; }
    void setEndian(Endian endian) { endian_ = endian; }

    bool failed() const { return failed_; }
    void clearFailure() { failed_ = false; }

    uint8_t readU8();
    int8_t readI8() { return static_cast<int8_t>(readU8()); }
    bool readBool() { return readU8() != 0; }
    uint16_t readU16();
    int16_t readI16() { return static_cast<int16_t>(readU16()); }
    uint32_t readU32();
    int32_t readI32() { return static_cast<int32_t>(readU32()); }
    float readF32();
    double readF64();
    // n bytes as UTF-8 text.
    std::string readUTFBytes(size_t n);
    // A u16 length, then that many bytes of UTF-8 text.
    std::string readUTF();
    // Copies n bytes at the position into out (resized); false and nothing read
    // when fewer are left.
    bool readBytes(std::vector<uint8_t>& out, size_t n);
    // AS3 form: n bytes (0 means all that are left) written into dest at offset.
    bool readBytes(ByteArray& dest, size_t offset = 0, size_t n = 0);

    void writeU8(uint8_t v);
    void writeI8(int8_t v) { writeU8(static_cast<uint8_t>(v)); }
    void writeBool(bool v) { writeU8(v ? 1 : 0); }
    void writeU16(uint16_t v);
    void writeI16(int16_t v) { writeU16(static_cast<uint16_t>(v)); }
    void writeU32(uint32_t v);
    void writeI32(int32_t v) { writeU32(static_cast<uint32_t>(v)); }
    void writeF32(float v);
    void writeF64(double v);
    void writeUTFBytes(std::string_view text) { writeBytes(asBytes(text)); }
    // False, and nothing written, when the text is longer than a u16 can say.
    bool writeUTF(std::string_view text);
    void writeBytes(std::span<const uint8_t> bytes);
    // AS3 form: n bytes of source from offset (0 means to its end).
    void writeBytes(const ByteArray& source, size_t offset = 0, size_t n = 0);

    // Drops the bytes before the position, moving the rest to the front; the
    // position becomes 0. Used by stream readers that consume from the front.
    void compact();
    void clear();

    // Room for readers that load whole words or vectors at a time and so read
    // past the last byte: the JSON parser reads up to this many.
    static constexpr size_t PADDING = 64;
    // Writes PADDING zero bytes after the bytes, inside their own storage, so
    // such a reader never leaves the allocation. Called where a buffer that
    // will be parsed is made (frame bodies, inflated tables, file reads).
    void pad();
    // The padding of the last pad() is still there: neither the length nor
    // the storage has changed since. A caller that sees false copies first.
    bool padded() const {
        return paddedData_ != nullptr && paddedData_ == bytes_.data() && paddedLength_ == bytes_.size() &&
               bytes_.capacity() - bytes_.size() >= PADDING;
    }

    const uint8_t* data() const { return bytes_.data(); }
    uint8_t* data() { return bytes_.data(); }
    std::span<const uint8_t> view() const { return bytes_; }
    std::span<const uint8_t> remaining() const {
        return std::span<const uint8_t>(bytes_).subspan(position_ < bytes_.size() ? position_
                                                                                  : bytes_.size());
    }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
    std::vector<uint8_t>& vector() { return bytes_; }
    const std::vector<uint8_t>& vector() const { return bytes_; }

private:
    static std::span<const uint8_t> asBytes(std::string_view s) {
        return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
    }
    // True when n bytes can be read; otherwise marks the failure.
    bool need(size_t n);
    uint64_t readUnsigned(int width);
    void writeUnsigned(uint64_t v, int width);
    uint8_t* reserveAtPosition(size_t n);

    std::vector<uint8_t> bytes_;
    // What pad() saw, so padded() can tell that nothing has moved since.
    const uint8_t* paddedData_ = nullptr;
    size_t paddedLength_ = 0;
    size_t position_ = 0;
    Endian endian_ = Endian::Big;
    bool failed_ = false;
};

}  // namespace rt
