/*
 * Reads and writes a texture file format: a signature, a short header with format code, side
 * exponents and level count, then levels that each follow their big-endian byte length. read
 * checks each length against the bytes left before it steps over the level, and keeps only level
 * 0. write makes a container with that one level, in a form read accepts. Both use levelSize, so
 * they agree on how many bytes a level 0 must have.
 */
#include "runtime/gpu/TextureContainer.h"

#include <bit>
#include <string>

namespace rt::gpu {

namespace {

// Most significant byte first, whatever the machine's own order; the caller makes sure that four
// bytes are there.
uint32_t readU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The range is tested before the cast to unsigned, so zero and negative sides are refused. A
// single set bit means a power of two, the only sizes the header's exponents can express.
bool validSide(int side) {
    return side >= 1 && side <= (1 << TextureContainer::MAX_LOG2_SIZE) && std::has_single_bit(unsigned(side));
}

}  // namespace

// The size test comes first, so input shorter than the signature is simply no match.
bool TextureContainer::hasSignature(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == SIGNATURE[0] && bytes[1] == SIGNATURE[1] &&
           bytes[2] == SIGNATURE[2];
}

// The compressed formats store 4x4 blocks of 8 or 16 bytes, and a partial block counts as a whole
// one. A 256x128 Compressed level is 64 x 32 blocks, 16384 bytes, while a 2x2 level still takes
// one block, 8 bytes. A negative side counts as 0.
size_t TextureContainer::levelSize(TextureFormat format, int width, int height) {
    size_t w = size_t(width > 0 ? width : 0);
    size_t h = size_t(height > 0 ? height : 0);
    size_t blocks = ((w + 3) / 4) * ((h + 3) / 4);
    switch (format) {
        case TextureFormat::Bgra:
            return w * h * 4;
        case TextureFormat::Compressed:
            return blocks * 8;
        case TextureFormat::CompressedAlpha:
            return blocks * 16;
    }
    return 0;
}

Result<TextureContainer> TextureContainer::read(std::span<const uint8_t> bytes) {
    using R = Result<TextureContainer>;
    if (!hasSignature(bytes))
        return R::failure(ErrorKind::Malformed, "not a texture container: wrong signature");
    if (bytes.size() < HEADER_SIZE)
        return R::failure(ErrorKind::Truncated, "texture container truncated: header incomplete");

    TextureContainer c;
    c.formatCode_ = bytes[6];
    // Codes come in pairs that map to one format; formatCode_ keeps which of the two it was.
    switch (c.formatCode_) {
        case 0:
        case 1:
            c.format_ = TextureFormat::Bgra;
            break;
        case 2:
        case 3:
            c.format_ = TextureFormat::Compressed;
            break;
        case 4:
        case 5:
            c.format_ = TextureFormat::CompressedAlpha;
            break;
        default:
            return R::failure(ErrorKind::Malformed,
                              "invalid texture format " + std::to_string(c.formatCode_));
    }
    // Checked before the shifts below, which would be undefined for an exponent as large as a byte
    // can hold.
    if (bytes[7] > MAX_LOG2_SIZE || bytes[8] > MAX_LOG2_SIZE) {
        return R::failure(ErrorKind::OverCap, "texture size out of range: 2^" + std::to_string(bytes[7]) +
                                                  " x 2^" + std::to_string(bytes[8]));
    }
    c.width_ = 1 << bytes[7];
    c.height_ = 1 << bytes[8];
    c.levelCount_ = bytes[9];
    // At least one level is required, so a successful read has been through the level 0 check
    // below.
    if (c.levelCount_ < 1) return R::failure(ErrorKind::Malformed, "texture container holds no level");

    size_t at = HEADER_SIZE;
    for (int level = 0; level < c.levelCount_; ++level) {
        // at never passes the end of bytes, so this subtraction cannot wrap. Comparing what is
        // left, not at + length, also keeps a huge length from overflowing the sum.
        if (bytes.size() - at < 4) {
            return R::failure(ErrorKind::Truncated,
                              "texture container truncated: level " + std::to_string(level) + " missing");
        }
        size_t length = readU32(bytes.data() + at);
        at += 4;
        if (bytes.size() - at < length) {
            return R::failure(ErrorKind::Truncated, "texture container truncated: level " +
                                                        std::to_string(level) + " needs " +
                                                        std::to_string(length) + " bytes, " +
                                                        std::to_string(bytes.size() - at) + " left");
        }
        // Only level 0 has to match the header's size exactly. Later levels just have to fit, and
        // bytes after the last one are ignored.
        if (level == 0) {
            size_t expected = levelSize(c.format_, c.width_, c.height_);
            if (length != expected) {
                return R::failure(ErrorKind::Malformed,
                                  "texture container level 0 holds " + std::to_string(length) + " bytes, a " +
                                      std::to_string(c.width_) + "x" + std::to_string(c.height_) + " " +
                                      std::string(formatName(c.format_)) + " texture needs " +
                                      std::to_string(expected));
            }
            c.level0_ = bytes.subspan(at, length);
        }
        at += length;
    }
    return R::success(c);
}

Result<std::vector<uint8_t>> TextureContainer::write(TextureFormat format, int width, int height,
                                                     std::span<const uint8_t> level0) {
    using R = Result<std::vector<uint8_t>>;
    if (!validSide(width) || !validSide(height)) {
        return R::failure("texture sides must be powers of two up to " + std::to_string(1 << MAX_LOG2_SIZE) +
                          ", not " + std::to_string(width) + "x" + std::to_string(height));
    }
    size_t expected = levelSize(format, width, height);
    if (level0.size() != expected) {
        return R::failure("level 0 has " + std::to_string(level0.size()) + " bytes, needs " +
                          std::to_string(expected));
    }
    // Writes the even code of each pair; read takes the odd ones as well.
    uint8_t code = format == TextureFormat::Bgra ? 0 : format == TextureFormat::Compressed ? 2 : 4;
    std::vector<uint8_t> out;
    out.reserve(HEADER_SIZE + 4 + level0.size());
    // The order follows the offsets read uses: code at 6, exponents at 7 and 8, level count at 9.
    // For a power of two the trailing zero bits are its exponent, so a width of 256 is written as
    // 8.
    out.insert(out.end(),
               {SIGNATURE[0], SIGNATURE[1], SIGNATURE[2], 0, 0, 0, code,
                uint8_t(std::countr_zero(unsigned(width))), uint8_t(std::countr_zero(unsigned(height))), 1});
    uint32_t n = uint32_t(level0.size());
    // The same byte order as readU32: a length of 16384 is written as 0, 0, 64, 0.
    out.insert(out.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    out.insert(out.end(), level0.begin(), level0.end());
    return R::success(std::move(out));
}

}  // namespace rt::gpu
