#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace rt {

// The most areas apart that the 2D stage is redrawn in, kept alike by the
// stage's dirty region and the renderer's device areas: more separate
// rectangles cost more passes of the renderer than they save in pixels.
inline constexpr size_t REDRAW_AREAS = 4;

// A few rectangles apart from each other that together cover every area
// added to them: what a frame must draw again, kept as separate boxes so two
// small changes far apart do not become one box over everything between.
//
// An area that meets a box (overlaps it or shares an edge) is merged with
// it, and the grown box with any other it then meets; while all N boxes are
// taken, a new area goes into the box that grows least by it. So the boxes
// never overlap and never number more than N, and nothing is allocated.
//
// Rect is a rectangle with x, y, right(), bottom() and unionWith() (the
// stage's Rectangle, the renderer's PixelRect); empty areas are ignored.
template <typename Rect, size_t N>
class AreaSet {
    static_assert(N > 0);

public:
    static constexpr size_t CAPACITY = N;

    void add(Rect area) {
        if (blank(area)) return;
        for (;;) {
            size_t i = meeting(area);
            if (i == count_) {
                if (count_ < N) break;
                i = leastGrown(area);
            }
            area = area.unionWith(take(i));
        }
        boxes_[count_++] = area;
    }
    void add(const AreaSet& other) {
        for (const Rect& area : other) add(area);
    }
    void clear() { count_ = 0; }

    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    const Rect* begin() const { return boxes_.data(); }
    const Rect* end() const { return boxes_.data() + count_; }
    // One box around them all; empty when there is none.
    Rect bounds() const {
        Rect all{};
        for (const Rect& box : *this) all = all.unionWith(box);
        return all;
    }

private:
    static bool blank(const Rect& r) { return !(r.right() > r.x) || !(r.bottom() > r.y); }
    static bool meet(const Rect& a, const Rect& b) {
        return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
    }
    static double areaOf(const Rect& r) { return double(r.right() - r.x) * double(r.bottom() - r.y); }

    // The first box the area meets; count_ when none.
    size_t meeting(const Rect& area) const {
        size_t i = 0;
        while (i < count_ && !meet(boxes_[i], area)) ++i;
        return i;
    }
    size_t leastGrown(const Rect& area) const {
        size_t best = 0;
        double bestGrowth = 0;
        for (size_t i = 0; i < count_; ++i) {
            const double growth = areaOf(boxes_[i].unionWith(area)) - areaOf(boxes_[i]);
            if (i == 0 || growth < bestGrowth) {
                best = i;
                bestGrowth = growth;
            }
        }
        return best;
    }
    // Removes box i (the last one takes its place) and returns it.
    Rect take(size_t i) {
        const Rect box = boxes_[i];
        boxes_[i] = boxes_[--count_];
        return box;
    }

    std::array<Rect, N> boxes_{};
    size_t count_ = 0;
};

}  // namespace rt
