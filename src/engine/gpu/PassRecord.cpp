#include "engine/gpu/PassRecord.h"

#include <algorithm>
#include <cstring>

void PassRecord::begin() {
    lastCount_ = count_;
    count_ = 0;
    changed_ = false;
}

void PassRecord::add(const std::shared_ptr<rt::gpu::Texture>& texture, rt::gpu::Program3D* program,
                     const std::array<float, 16>& matrix, const std::array<float, 4>& factors, bool tinted,
                     int slot) {
    if (count_ == quads_.size()) {
        quads_.emplace_back();
        changed_ = true;
    }
    Quad& q = quads_[count_++];
    // Once the pass differs there is nothing left to compare, only to write;
    // the texture is assigned only when it is another, as a copy of the same
    // one would still pay two atomic counts.
    if (!changed_) {
        // Factors only count for a tinted quad: a plain one never sets them.
        changed_ = q.texture != texture || q.program != program || q.tinted != tinted || q.slot != slot ||
                   std::memcmp(q.matrix.data(), matrix.data(), sizeof matrix) != 0 ||
                   (tinted && std::memcmp(q.factors.data(), factors.data(), sizeof factors) != 0);
        if (!changed_) return;
    }
    if (q.texture != texture) q.texture = texture;
    q.program = program;
    q.matrix = matrix;
    q.factors = factors;
    q.tinted = tinted;
    q.slot = slot;
}

bool PassRecord::finish(std::span<const float> uv, int used, const std::array<float, 3>& bg,
                        uint64_t uploads) {
    const size_t n = std::min(size_t(std::max(used, 0)), uv.size());
    if (uv_.size() != uv.size()) {
        uv_.assign(uv.size(), 0.0f);
        changed_ = true;
    }
    if (!std::equal(uv.begin(), uv.begin() + std::ptrdiff_t(n), uv_.begin())) {
        std::copy(uv.begin(), uv.begin() + std::ptrdiff_t(n), uv_.begin());
        changed_ = true;
    }
    // Entries past this pass's end are no part of the picture; their
    // textures are let go.
    for (size_t i = count_; i < lastCount_; ++i) quads_[i].texture.reset();
    const bool differs = changed_ || !onScreen_ || count_ != lastCount_ || bg != bg_ || uploads != uploads_;
    bg_ = bg;
    uploads_ = uploads;
    onScreen_ = true;
    return differs;
}

void PassRecord::forget() {
    onScreen_ = false;
    for (Quad& q : quads_) q.texture.reset();
    count_ = lastCount_ = 0;
}
