/*
 * Packs two endpoints and sixteen texel indices into the bytes of a DXT1 or DXT5 block. Both block
 * builders share the same eight-byte colour part, which DXT5 places after its eight bytes of
 * alpha.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Builders for DXT blocks with chosen endpoints and indices, so tests can
// state what every texel must decode to.
namespace rt::gpu::test {

using Indices = std::array<int, 16>;

// Writes exactly 8 bytes at out, low byte first. Texel i takes bits 2i and 2i + 1, so indices 0,
// 1, 2, 3 for the first row give the byte 0xE4.
inline void putColourBlock(uint8_t* out, uint16_t c0, uint16_t c1, const Indices& indices) {
    uint32_t bits = 0;
    for (int i = 0; i < 16; ++i) bits |= uint32_t(indices[i] & 3) << (2 * i);
    const uint8_t bytes[8] = {uint8_t(c0),   uint8_t(c0 >> 8),   uint8_t(c1),         uint8_t(c1 >> 8),
                              uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
    std::copy(bytes, bytes + 8, out);
}

inline std::vector<uint8_t> dxt1Block(uint16_t c0, uint16_t c1, const Indices& indices) {
    std::vector<uint8_t> block(8);
    putColourBlock(block.data(), c0, c1, indices);
    return block;
}

inline std::vector<uint8_t> dxt5Block(uint8_t a0, uint8_t a1, const Indices& alphaIndices, uint16_t c0,
                                      uint16_t c1, const Indices& indices) {
    std::vector<uint8_t> block(16);
    block[0] = a0;
    block[1] = a1;
    // Sixteen indices of 3 bits are 48 bits, too many for 32, and fill bytes 2 to 7 of the block.
    uint64_t bits = 0;
    for (int i = 0; i < 16; ++i) bits |= uint64_t(alphaIndices[i] & 7) << (3 * i);
    for (int i = 0; i < 6; ++i) block[2 + i] = uint8_t(bits >> (8 * i));
    putColourBlock(block.data() + 8, c0, c1, indices);
    return block;
}

// 0..15 in texel order, each index i % n.
inline Indices cycling(int n) {
    Indices indices;
    for (int i = 0; i < 16; ++i) indices[i] = i % n;
    return indices;
}

}  // namespace rt::gpu::test
