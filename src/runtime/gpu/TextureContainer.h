#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/gpu/Types3D.h"
#include "runtime/value/Result.h"

namespace rt::gpu {

// The compressed texture container: one texture's pixels in the form the GPU
// takes them, DXT1 or DXT5 blocks or plain BGRA, behind a short header.
//
// Layout (all multi-byte numbers big-endian):
//
//   byte 0..2   signature 0x41 0x54 0x46 ("ATF")
//   byte 3..5   reserved, written as 0 and not read
//   byte 6      format code: 0 or 1 "bgra", 2 or 3 "compressed" (DXT1),
//               4 or 5 "compressedAlpha" (DXT5); the odd codes hold the same
//               data as their even partners, and the writer uses the even ones
//   byte 7      log2 of the width, 0..MAX_LOG2_SIZE
//   byte 8      log2 of the height, 0..MAX_LOG2_SIZE
//   byte 9      number of levels that follow, at least 1; level 0 (the full
//               size) first, then optional smaller ones
//   per level   u32 byte count, then that many bytes
//
// Level data: "bgra" is width x height texels in rows from the top, each
// B, G, R, A. DXT data is the 4x4 blocks in rows from the top, left to right,
// ceil(width / 4) x ceil(height / 4) of them (8 bytes each for DXT1, 16 for
// DXT5), each block in the usual little-endian DXT layout.
//
// Only level 0 is drawn; further levels are checked to lie inside the bytes
// and are otherwise ignored. Bytes after the last level are ignored too.
class TextureContainer {
public:
    static constexpr uint8_t SIGNATURE[3] = {0x41, 0x54, 0x46};
    static constexpr size_t HEADER_SIZE = 10;
    // 2048 texels a side: what every GL ES 3 driver accepts, and a bound on
    // what a file from outside can make the client allocate.
    static constexpr int MAX_LOG2_SIZE = 11;

    // Bytes without the signature are an ordinary bitmap image to the texture
    // cache, not a broken container.
    static bool hasSignature(std::span<const uint8_t> bytes);

    // Reads and checks the header and level 0. The result views into bytes,
    // which must outlive it. Refuses a wrong signature, an unknown format
    // code, sizes out of range and data shorter than the header says.
    static Result<TextureContainer> read(std::span<const uint8_t> bytes);

    // A container holding level 0 only. Sides must be powers of two up to
    // 1 << MAX_LOG2_SIZE, and level0 exactly levelSize() bytes.
    static Result<std::vector<uint8_t>> write(TextureFormat format, int width, int height,
                                              std::span<const uint8_t> level0);

    // Bytes of one level of that format and size.
    static size_t levelSize(TextureFormat format, int width, int height);

    TextureFormat format() const { return format_; }
    uint8_t formatCode() const { return formatCode_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int levelCount() const { return levelCount_; }
    std::span<const uint8_t> level0() const { return level0_; }

private:
    TextureFormat format_ = TextureFormat::Bgra;
    uint8_t formatCode_ = 0;
    int width_ = 0;
    int height_ = 0;
    int levelCount_ = 0;
    std::span<const uint8_t> level0_;
};

}  // namespace rt::gpu
