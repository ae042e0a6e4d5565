#include "engine/gpu/PassRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void PassRecord::setPixels(int width, int height) {
    width = std::max(0, width), height = std::max(0, height);
    onScreen_ = false;
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Whole pixels are another matter on another buffer.
    for (Quad& q : quads_) {
        place(q);
        decide(q);
    }
}

void PassRecord::begin(std::optional<uint64_t> uploads) {
    sameTexels_ = uploads && uploads == begunAt_;
    begunAt_ = uploads;
    lastCount_ = count_;
    count_ = 0;
    changed_ = false;
    heldCount_ = 0;
    whole_ = false;
    boxCount_ = 0;
    areas_.clear();
}

void PassRecord::add(const std::shared_ptr<rt::gpu::Texture>& texture, rt::gpu::Program3D* program,
                     const std::array<float, 16>& matrix, const std::array<float, 4>& factors, bool tinted,
                     int slot, std::span<const float> uv) {
    if (count_ == quads_.size()) quads_.emplace_back();
    Quad& q = quads_[count_];
    std::array<float, 8> corners{};
    if (uv.size() == corners.size()) std::copy(uv.begin(), uv.end(), corners.begin());
    // An entry past the last pass's end is no part of the picture on screen.
    const bool fresh = count_++ >= lastCount_;
    if (fresh) {
        write(q, texture, program, matrix, factors, tinted, slot);
        look(q, corners, texture ? texture->texelUploads() : 0);
        touch(q);
        changed_ = true;
        return;
    }
    // Factors only count for a tinted quad: a plain one never sets them.
    const bool same = q.texture == texture && q.program == program && q.tinted == tinted && q.slot == slot &&
                      (!tinted || std::memcmp(q.factors.data(), factors.data(), sizeof factors) == 0);
    // In a large scene the textures lie apart in memory, and asking each
    // for its count would wait for each in its turn.
    const uint64_t texels = same && sameTexels_ ? q.texels : texture ? texture->texelUploads() : 0;
    // Other coordinates or texels change how the quad is drawn; what they
    // change in the picture, finish() finds in the pass's coordinates and
    // the upload count.
    if (same && std::memcmp(q.matrix.data(), matrix.data(), sizeof matrix) == 0) {
        if (std::memcmp(q.uv.data(), corners.data(), sizeof corners) != 0 || q.texels != texels)
            look(q, corners, texels);
        return;
    }
    if (same && nearlyAt(q.matrix, matrix)) {
        if (heldCount_ == held_.size()) {
            held_.emplace_back();
            heldAt_.emplace_back();
        }
        held_[heldCount_] = count_ - 1;
        heldAt_[heldCount_++] = matrix;
        if (std::memcmp(q.uv.data(), corners.data(), sizeof corners) != 0 || q.texels != texels)
            look(q, corners, texels);
        return;
    }
    touch(q);
    write(q, texture, program, matrix, factors, tinted, slot);
    look(q, corners, texels);
    touch(q);
    changed_ = true;
}

void PassRecord::write(Quad& q, const std::shared_ptr<rt::gpu::Texture>& texture, rt::gpu::Program3D* program,
                       const std::array<float, 16>& matrix, const std::array<float, 4>& factors, bool tinted,
                       int slot) {
    // The texture is assigned only when it is another, as a copy of the same
    // one would still pay two atomic counts.
    if (q.texture != texture) q.texture = texture;
    q.program = program;
    q.matrix = matrix;
    q.factors = factors;
    q.tinted = tinted;
    q.slot = slot;
    place(q);
}

void PassRecord::look(Quad& q, const std::array<float, 8>& uv, uint64_t texels) const {
    q.uv = uv;
    q.texels = texels;
    decide(q);
}

void PassRecord::decide(Quad& q) const {
    // Decided in place: a decision handed back through memory would be read
    // whole before its parts' stores have landed.
    q.laid = Laid{};
    Laid& laid = *q.laid;
    if (!texelForPixel(q, laid)) {
        q.laid.reset();
        q.opaque = false;
        return;
    }
    q.opaque =
        !q.tinted && q.texture->opaqueIn(laid.texelX, laid.texelY, laid.pixels.width, laid.pixels.height);
}

bool PassRecord::finish(std::span<const float> uv, int used, const std::array<float, 3>& bg,
                        uint64_t uploads) {
    const size_t n = std::min(size_t(std::max(used, 0)), uv.size());
    if (uv_.size() != uv.size()) {
        uv_.assign(uv.size(), 0.0f);
        changed_ = true;
        whole_ = true;
    }
    if (!std::equal(uv.begin(), uv.begin() + std::ptrdiff_t(n), uv_.begin())) {
        // A quad whose corners take other texels (an animation's next frame)
        // changes where it is drawn.
        for (size_t i = 0; i < count_; ++i) {
            const size_t at = size_t(std::max(quads_[i].slot, 0)) * 8;
            if (at + 8 <= n &&
                !std::equal(uv.begin() + std::ptrdiff_t(at), uv.begin() + std::ptrdiff_t(at + 8),
                            uv_.begin() + std::ptrdiff_t(at)))
                touch(quads_[i]);
        }
        std::copy(uv.begin(), uv.begin() + std::ptrdiff_t(n), uv_.begin());
        changed_ = true;
    }
    // Entries past this pass's end are no part of the picture; their
    // textures are let go.
    for (size_t i = count_; i < lastCount_; ++i) {
        touch(quads_[i]);
        quads_[i].texture.reset();
    }
    if (!onScreen_ || bg != bg_ || uploads != uploads_) whole_ = true;
    const bool differs = changed_ || whole_ || count_ != lastCount_;
    // A picture drawn anyway shows every quad where it is now.
    if (differs) {
        for (size_t i = 0; i < heldCount_; ++i) {
            Quad& q = quads_[held_[i]];
            touch(q);
            q.matrix = heldAt_[i];
            place(q);
            decide(q);
            touch(q);
        }
    }
    heldCount_ = 0;
    bg_ = bg;
    uploads_ = uploads;
    onScreen_ = true;
    closeAreas();
    return differs;
}

std::optional<std::span<const rt::gpu::ScissorRect>> PassRecord::changedAreas() const {
    if (whole_ || width_ == 0 || height_ == 0) return std::nullopt;
    return std::span<const rt::gpu::ScissorRect>(areas_.begin(), areas_.size());
}

std::optional<rt::gpu::ScissorRect> PassRecord::changedArea() const {
    const auto areas = changedAreas();
    if (!areas) return std::nullopt;
    if (areas->empty()) return rt::gpu::ScissorRect{};
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const auto& a : *areas) {
        x0 = std::min(x0, a.x), y0 = std::min(y0, a.y);
        x1 = std::max(x1, a.x + a.width), y1 = std::max(y1, a.y + a.height);
    }
    return rt::gpu::ScissorRect{x0, y0, x1 - x0, y1 - y0};
}

bool PassRecord::meets(const Quad& quad, const rt::gpu::ScissorRect& area) const {
    Box b{};
    if (width_ == 0 || height_ == 0 || !boxOf(quad, b)) return true;
    // Edges' filtering reaches a pixel further.
    return b.right + 1 > float(area.x) && b.left - 1 < float(area.x + area.width) &&
           b.bottom + 1 > float(area.y) && b.top - 1 < float(area.y + area.height);
}

namespace {

// Four floats or ints in one register: the two corners of a framed quad
// are decided in one pass over their eight numbers.
using Floats = float __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(16)));

// Whether every lane lies within a thousandth of a whole number, which goes
// to out. Rounds by adding and taking away 1.5 x 2^23, which leaves only
// whole numbers in a float's mantissa: no call to libm. Ties round to even,
// not away from zero; a tie is half a unit off, so no answer differs. A
// lane out of range (or not a number) fails, and converts as 0.
bool whole(Floats v, Ints& out) {
    constexpr float SHIFT = 12582912.0f, RANGE = 4194304.0f, NEAR = 1e-3f;
    const Floats r = (v + SHIFT) - SHIFT;
    const Floats off = v - r;
    const Ints ok = (v < RANGE) & (v > -RANGE) & (off < NEAR) & (off > -NEAR);
    out = __builtin_convertvector(Floats(Ints(r) & ok), Ints);
    // All four lanes' masks set: both halves of the register all ones.
    uint64_t halves[2];
    std::memcpy(halves, &ok, sizeof halves);
    return (halves[0] & halves[1]) == ~uint64_t(0);
}

bool whole(float v, int& out) {
    Ints lanes;
    const bool ok = whole(Floats{v, 0, 0, 0}, lanes);
    out = lanes[0];
    return ok;
}

}  // namespace

void PassRecord::place(Quad& q) const {
    const auto& m = q.matrix;
    q.onPixels = false;
    // A turned quad is never laid texel for pixel.
    if (width_ == 0 || height_ == 0 || m[1] != 0 || m[4] != 0) return;
    const float halfW = float(width_) * 0.5f, halfH = float(height_) * 0.5f;
    // Lanes: the bottom left corner's x and y, the top right corner's.
    const Floats linear =
        Floats{m[0], m[5], m[0], m[5]} * Floats{-1, -1, 1, 1} + Floats{m[12], m[13], m[12], m[13]};
    // x lanes (linear + 1) x halfW, y lanes (1 - linear) x halfH.
    const Floats pixel = (linear * Floats{1, -1, 1, -1} + 1) * Floats{halfW, halfH, halfW, halfH};
    Ints at;
    q.onPixels = whole(pixel, at);
    std::memcpy(q.pixel.data(), &pixel, sizeof pixel);
    std::memcpy(q.pixelAt.data(), &at, sizeof at);
}

bool PassRecord::texelForPixel(const Quad& q, Laid& laid) const {
    const auto& uv = q.uv;
    if (!q.texture) return false;
    // Unturned, the left corners share their pixel column and the right
    // ones theirs, the bottom corners their row and the top ones theirs; a
    // frame of an atlas shares its texel columns and rows the same way. Then
    // the bottom left and top right corners decide what four would, and
    // where they land is known from the matrix.
    const bool framed = uv[0] == uv[2] && uv[4] == uv[6] && uv[1] == uv[7] && uv[3] == uv[5];
    if (!framed) return texelForPixelCorners(q, laid);
    if (!q.onPixels) return false;
    const float texW = float(q.texture->width()), texH = float(q.texture->height());
    Floats pixel;
    std::memcpy(&pixel, q.pixel.data(), sizeof pixel);
    const Floats texel = Floats{uv[0], uv[1], uv[4], uv[5]} * Floats{texW, texH, texW, texH};
    Ints offset;
    // Both corners' texels lie the same whole number of texels from their
    // pixels: so the quad is neither mirrored nor stretched.
    if (!whole(texel - pixel, offset) || offset[0] != offset[2] || offset[1] != offset[3]) return false;
    const auto& at = q.pixelAt;
    const int left = std::min(at[0], at[2]), right = std::max(at[0], at[2]);
    const int top = std::min(at[1], at[3]), bottom = std::max(at[1], at[3]);
    if (right <= left || bottom <= top) return false;
    laid = Laid{{left, top, right - left, bottom - top}, left + offset[0], top + offset[1]};
    return true;
}

bool PassRecord::texelForPixelCorners(const Quad& q, Laid& laid) const {
    const auto& m = q.matrix;
    const auto& uv = q.uv;
    if (width_ == 0 || height_ == 0 || m[1] != 0 || m[4] != 0) return false;
    // The unit quad's corners in the order the corner buffer holds them:
    // bottom left, top left, top right, bottom right.
    static constexpr float CORNER_X[4] = {-1, -1, 1, 1}, CORNER_Y[4] = {-1, 1, 1, -1};
    const float halfW = float(width_) * 0.5f, halfH = float(height_) * 0.5f;
    const float texW = float(q.texture->width()), texH = float(q.texture->height());
    int left = 0, top = 0, right = 0, bottom = 0, offsetX = 0, offsetY = 0;
    for (int k = 0; k < 4; ++k) {
        const float px = (m[0] * CORNER_X[k] + m[12] + 1) * halfW;
        const float py = (1 - (m[5] * CORNER_Y[k] + m[13])) * halfH;
        const float tx = uv[size_t(k) * 2] * texW;
        const float ty = uv[size_t(k) * 2 + 1] * texH;
        int x = 0, y = 0, dx = 0, dy = 0;
        // Every corner's texel lies the same whole number of texels from
        // its pixel: so the quad is neither turned nor mirrored nor stretched.
        if (!whole(px, x) || !whole(py, y) || !whole(tx - px, dx) || !whole(ty - py, dy)) return false;
        if (k == 0) {
            left = right = x, top = bottom = y, offsetX = dx, offsetY = dy;
        } else if (dx != offsetX || dy != offsetY) {
            return false;
        }
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    if (right <= left || bottom <= top) return false;
    laid = Laid{{left, top, right - left, bottom - top}, left + offsetX, top + offsetY};
    return true;
}

void PassRecord::forget() {
    onScreen_ = false;
    for (Quad& q : quads_) q.texture.reset();
    count_ = lastCount_ = 0;
    heldCount_ = 0;
    begunAt_.reset();
}

bool PassRecord::nearlyAt(const std::array<float, 16>& shown, const std::array<float, 16>& now) const {
    if (width_ == 0 || height_ == 0) return false;
    // Everything but the translation (elements 12 and 13) stands.
    if (std::memcmp(shown.data(), now.data(), 12 * sizeof(float)) != 0 || shown[14] != now[14] ||
        shown[15] != now[15])
        return false;
    // Clip space spans the buffer in two units.
    return std::abs(now[12] - shown[12]) * float(width_) * 0.5f < 1.0f &&
           std::abs(now[13] - shown[13]) * float(height_) * 0.5f < 1.0f;
}

namespace {

float areaOf(float left, float top, float right, float bottom) {
    return std::max(0.0f, right - left) * std::max(0.0f, bottom - top);
}

}  // namespace

float PassRecord::waste(const Box& a, const Box& b) {
    // What the box around both holds beyond the two.
    const float around = areaOf(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                                std::max(a.bottom, b.bottom));
    const float shared = areaOf(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                                std::min(a.bottom, b.bottom));
    return around -
           (areaOf(a.left, a.top, a.right, a.bottom) + areaOf(b.left, b.top, b.right, b.bottom) - shared);
}

bool PassRecord::boxOf(const Quad& q, Box& box) const {
    const auto& m = q.matrix;
    // The unit quad's corners (+-1, +-1) land at the translation plus or
    // minus the sums of the linear part's columns.
    const float spanX = std::abs(m[0]) + std::abs(m[4]), spanY = std::abs(m[1]) + std::abs(m[5]);
    const float halfW = float(width_) * 0.5f, halfH = float(height_) * 0.5f;
    box = {(m[12] - spanX + 1) * halfW, (1 - m[13] - spanY) * halfH, (m[12] + spanX + 1) * halfW,
           (1 - m[13] + spanY) * halfH};
    return std::isfinite(box.left) && std::isfinite(box.right) && std::isfinite(box.top) &&
           std::isfinite(box.bottom);
}

void PassRecord::touch(const Quad& q) {
    if (whole_ || width_ == 0 || height_ == 0) return;
    Box b{};
    if (!boxOf(q, b)) {
        whole_ = true;
        return;
    }
    // Into a box it joins at little cost (a quad's old place and its new
    // one, a neighbour a few pixels off), else a box of its own while there
    // is room, else the box it wastes least in.
    size_t into = MAX_AREAS;
    float least = 0;
    for (size_t i = 0; i < boxCount_; ++i) {
        const float w = waste(boxes_[i], b);
        if (into == MAX_AREAS || w < least) into = i, least = w;
    }
    if ((into == MAX_AREAS || least > CHEAP_JOIN) && boxCount_ < MAX_AREAS) {
        boxes_[boxCount_++] = b;
        return;
    }
    Box& o = boxes_[into];
    o = {std::min(o.left, b.left), std::min(o.top, b.top), std::max(o.right, b.right),
         std::max(o.bottom, b.bottom)};
}

void PassRecord::join(size_t i, size_t j) {
    Box& a = boxes_[i];
    const Box& b = boxes_[j];
    a = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
         std::max(a.bottom, b.bottom)};
    boxes_[j] = boxes_[--boxCount_];
}

bool PassRecord::cutAreas() {
    std::array<rt::gpu::ScissorRect, MAX_AREAS> pixels{};
    for (size_t i = 0; i < boxCount_; ++i) {
        const Box& b = boxes_[i];
        // A pixel more on each side takes in the filtering of the edges.
        const int x0 = std::clamp(int(std::floor(b.left)) - 1, 0, width_);
        const int y0 = std::clamp(int(std::floor(b.top)) - 1, 0, height_);
        const int x1 = std::clamp(int(std::ceil(b.right)) + 1, 0, width_);
        const int y1 = std::clamp(int(std::ceil(b.bottom)) + 1, 0, height_);
        pixels[i] = rt::gpu::ScissorRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    return areas_.cover(std::span(pixels.data(), boxCount_));
}

void PassRecord::closeAreas() {
    // A box grown by a join may join another cheaply now.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxCount_ && !joined; ++i) {
            for (size_t j = i + 1; j < boxCount_ && !joined; ++j) {
                if (waste(boxes_[i], boxes_[j]) > CHEAP_JOIN) continue;
                join(i, j);
                joined = true;
            }
        }
    }
    // Boxes that overlap in many pieces are joined, least waste first,
    // until their pixels fit in the areas.
    while (!cutAreas()) {
        size_t bi = 0, bj = 1;
        float least = 0;
        for (size_t i = 0; i < boxCount_; ++i) {
            for (size_t j = i + 1; j < boxCount_; ++j) {
                const float w = waste(boxes_[i], boxes_[j]);
                if ((i == 0 && j == 1) || w < least) bi = i, bj = j, least = w;
            }
        }
        join(bi, bj);
    }
}
