/*
 * Turns a symbol's definition into a timeline and a measured size, each built on demand and cached
 * with the registry generation it was built under. Both builds call into SkinBuilder, which can
 * lead back to the same symbol, so each has its own flag against re-entry.
 */
#include "runtime/skin/SkinSymbol.h"

#include <algorithm>

#include "runtime/skin/SkinBuilder.h"

namespace rt {

std::shared_ptr<const Timeline> SkinSymbol::timeline(SkinBuilder& builder) {
    // Read before building, so a generation that moves during the build makes the next call build
    // again.
    uint64_t generation = builder.table().generation();
    if (timeline_ && timelineGeneration_ == generation) return timeline_;
    // The inner call's empty timeline is not cached; the outer call stores the full one.
    if (compiling_) return std::make_shared<const Timeline>();
    compiling_ = true;
    auto made = std::make_shared<Timeline>();
    for (int f = 1; f <= totalFrames(); ++f) made->addFrame(makeFrame(f, builder));
    compiling_ = false;
    timeline_ = std::move(made);
    timelineGeneration_ = generation;
    return timeline_;
}

TimelineFrame SkinSymbol::makeFrame(int number, SkinBuilder& builder) {
    const SkinFrameDef& frame = def_.frames[number - 1];
    std::vector<const SkinChildDef*> parts;
    for (const SkinChildDef& c : def_.children) {
        if (c.onFrame(number)) parts.push_back(&c);
    }
    for (const SkinChildDef& c : frame.children) parts.push_back(&c);
    // Merges the two lists by the order counter.
    std::stable_sort(parts.begin(), parts.end(), [](auto* a, auto* b) { return a->order < b->order; });

    TimelineFrame out;
    out.label = frame.label;
    out.stop = frame.stop;
    for (const SkinChildDef* c : parts) out.children.push_back(builder.placement(weak_from_this(), *c));
    return out;
}

Rectangle SkinSymbol::naturalBounds(SkinBuilder& builder) {
    uint64_t generation = builder.table().generation();
    if (bounds_ && boundsGeneration_ == generation) return *bounds_;
    if (measuring_) return {};
    measuring_ = true;
    std::shared_ptr<Sprite> sample = builder.createSymbol(*this, false);
    measuring_ = false;
    // A null sample is cached as an empty rectangle.
    bounds_ = sample ? sample->getBounds(sample.get()) : Rectangle();
    boundsGeneration_ = generation;
    return *bounds_;
}

}  // namespace rt
