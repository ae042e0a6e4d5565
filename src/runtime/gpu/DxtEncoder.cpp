/*
 * Cuts a BGRA image into 4 x 4 blocks and writes each in the layout that DxtDecoder reads. For
 * each block the colours are reduced to two endpoints on their main axis, and every texel then
 * gets the index of the nearest palette entry. The alpha format puts a separately fitted alpha
 * block in front of the colour block. Blocks are encoded independently, row by row from the top.
 */
#include "runtime/gpu/DxtEncoder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/gpu/TextureContainer.h"

namespace rt::gpu {

namespace {

struct Texel {
    int b, g, r, a;
};

using Block = std::array<Texel, 16>;

// Past the right or bottom edge the last column or row is repeated, so padding adds no foreign
// colour to the endpoint fit: at width 5, all four columns of block 1 read x = 4.
Block gatherBlock(std::span<const uint8_t> bgra, int width, int height, int bx, int by) {
    Block block;
    for (int i = 0; i < 16; ++i) {
        int x = std::min(bx * 4 + (i & 3), width - 1);
        int y = std::min(by * 4 + (i >> 2), height - 1);
        const uint8_t* p = bgra.data() + (size_t(y) * width + x) * 4;
        block[i] = {p[0], p[1], p[2], p[3]};
    }
    return block;
}

// Clamps first, because an endpoint extended along the axis can leave 0 to 255; then rounds to the
// nearest level, so red 128 becomes 16 of 31.
uint16_t to565(double r, double g, double b) {
    auto q = [](double v, int levels) {
        return int(std::lround(std::clamp(v, 0.0, 255.0) * levels / 255.0));
    };
    return uint16_t((q(r, 31) << 11) | (q(g, 63) << 5) | q(b, 31));
}

struct Rgb {
    int r, g, b;
};

// Must expand exactly as the decoder's expand565 does, or the indices would be chosen against
// colours that are never shown.
Rgb from565(uint16_t c) {
    int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

// Endpoints along the principal axis of the colours, found by power iteration
// on their covariance.
void colourEndpoints(const Block& block, uint16_t& c0, uint16_t& c1) {
    double mean[3] = {0, 0, 0};
    for (const Texel& t : block) {
        mean[0] += t.r;
        mean[1] += t.g;
        mean[2] += t.b;
    }
    for (double& m : mean) m /= 16;
    double cov[3][3] = {};
    for (const Texel& t : block) {
        double d[3] = {t.r - mean[0], t.g - mean[1], t.b - mean[2]};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) cov[i][j] += d[i] * d[j];
    }
    // Start from the row of the channel that varies most: never orthogonal to
    // the principal axis, as a fixed start such as grey can be (red against
    // green varies along red minus green).
    int widest = 0;
    for (int i = 1; i < 3; ++i) {
        if (cov[i][i] > cov[widest][widest]) widest = i;
    }
    double axis[3] = {cov[widest][0], cov[widest][1], cov[widest][2]};
    for (int iteration = 0; iteration < 8; ++iteration) {
        double next[3];
        for (int i = 0; i < 3; ++i) next[i] = cov[i][0] * axis[0] + cov[i][1] * axis[1] + cov[i][2] * axis[2];
        double length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
        if (length < 1e-9) break;  // all texels alike: the range is 0 whatever the axis
        for (int i = 0; i < 3; ++i) axis[i] = next[i] / length;
    }
    // Each texel is projected onto the axis, and the extremes of that projection become the
    // endpoints. The sign of the axis is arbitrary, so c0 may come out below c1, and the caller
    // has to order them.
    double lo = 1e9, hi = -1e9;
    for (const Texel& t : block) {
        double s = (t.r - mean[0]) * axis[0] + (t.g - mean[1]) * axis[1] + (t.b - mean[2]) * axis[2];
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    c0 = to565(mean[0] + hi * axis[0], mean[1] + hi * axis[1], mean[2] + hi * axis[2]);
    c1 = to565(mean[0] + lo * axis[0], mean[1] + lo * axis[1], mean[2] + lo * axis[2]);
}

// Writes the 8-byte colour block: endpoints, then the nearest of the four
// colours for every texel (the decoder's rounding, so the choice is exact).
void writeColourBlock(const Block& block, uint8_t* out) {
    uint16_t c0, c1;
    colourEndpoints(block, c0, c1);
    // Four-colour mode needs c0 > c1; with equal endpoints every index is 0.
    if (c0 < c1) std::swap(c0, c1);
    Rgb a = from565(c0), b = from565(c1);
    Rgb palette[4] = {a,
                      b,
                      {(2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3},
                      {(a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3}};
    uint32_t indices = 0;
    // Equal endpoints make a DXT1 decoder choose three-colour mode, where index 3 is black; index
    // 0 gives the endpoint colour in either mode.
    if (c0 != c1) {
        for (int i = 0; i < 16; ++i) {
            // The largest possible distance is 3 * 255 * 255 = 195075, so the first entry always
            // replaces the starting value. On a tie the lower index stays.
            int best = 0, bestDistance = 1 << 30;
            for (int k = 0; k < 4; ++k) {
                int dr = block[i].r - palette[k].r, dg = block[i].g - palette[k].g,
                    db = block[i].b - palette[k].b;
                int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) bestDistance = distance, best = k;
            }
            indices |= uint32_t(best) << (2 * i);
        }
    }
    out[0] = uint8_t(c0);
    out[1] = uint8_t(c0 >> 8);
    out[2] = uint8_t(c1);
    out[3] = uint8_t(c1 >> 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = uint8_t(indices >> (8 * i));
}

// The maximum goes first, so differing alphas always select the eight-value mode and both extremes
// are stored exactly. With equal endpoints the indices stay 0, which decodes to that one alpha.
void writeAlphaBlock(const Block& block, uint8_t* out) {
    int a0 = 0, a1 = 255;
    for (const Texel& t : block) {
        a0 = std::max(a0, t.a);
        a1 = std::min(a1, t.a);
    }
    int alpha[8] = {a0, a1};
    for (int k = 2; k < 8; ++k) alpha[k] = ((8 - k) * a0 + (k - 1) * a1) / 7;
    uint64_t bits = 0;
    if (a0 != a1) {
        for (int i = 0; i < 16; ++i) {
            int best = 0;
            for (int k = 1; k < 8; ++k) {
                // The strict comparison keeps the earlier entry on a tie: for endpoints 255 and 0,
                // alpha 200 is 18 away from both 218 and 182, and takes index 2.
                if (std::abs(block[i].a - alpha[k]) < std::abs(block[i].a - alpha[best])) best = k;
            }
            bits |= uint64_t(best) << (3 * i);
        }
    }
    out[0] = uint8_t(a0);
    out[1] = uint8_t(a1);
    for (int i = 0; i < 6; ++i) out[2 + i] = uint8_t(bits >> (8 * i));
}

}  // namespace

std::vector<uint8_t> DxtEncoder::encode(TextureFormat format, std::span<const uint8_t> bgra, int width,
                                        int height) {
    // An empty result signals bad dimensions or a buffer of the wrong size; uncompressed output is
    // a plain copy of the input.
    if (width < 1 || height < 1 || bgra.size() != size_t(width) * size_t(height) * 4) return {};
    if (format == TextureFormat::Bgra) return {bgra.begin(), bgra.end()};

    std::vector<uint8_t> out(TextureContainer::levelSize(format, width, height));
    const size_t blockBytes = format == TextureFormat::Compressed ? 8 : 16;
    uint8_t* at = out.data();
    for (int by = 0; by < (height + 3) / 4; ++by) {
        for (int bx = 0; bx < (width + 3) / 4; ++bx, at += blockBytes) {
            Block block = gatherBlock(bgra, width, height, bx, by);
            if (format == TextureFormat::CompressedAlpha) {
                writeAlphaBlock(block, at);
                writeColourBlock(block, at + 8);
            } else {
                // Alpha is not consulted on this path, so transparent texels influence the
                // endpoints as much as opaque ones.
                writeColourBlock(block, at);
            }
        }
    }
    return out;
}

}  // namespace rt::gpu
