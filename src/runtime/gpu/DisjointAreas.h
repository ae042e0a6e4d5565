#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace rt::gpu {

// The pixels of a few rectangles that may overlap, as at most N rectangles
// that do not: what a frame draws again when several things moved, each
// pixel once, and nothing of the space between them.
//
// A picture is drawn again in each rectangle on its own, under a scissor,
// and a layer blended over the scene must be laid on every pixel once, so
// the rectangles may not overlap; yet the box around two overlapping ones
// (two drifting clouds, one a little below the other) holds far more than
// both. The union is cut into horizontal bands at every top and bottom edge;
// within a band the spans that overlap or touch join, and a span that
// continues the one of the band above, at the same left and right edges,
// lengthens it. So two rectangles apart stay two, one that overlaps another
// at a corner becomes three or four.
//
// Rect has x, y, width and height (the window's PixelRect, the scene's
// ScissorRect); empty ones are ignored. Nothing is allocated.
template <typename Rect, size_t N>
class DisjointAreas {
public:
    static constexpr size_t CAPACITY = N;
    static constexpr size_t MOST_SOURCES = 16;

    // Covers exactly the union of the areas; false, with nothing kept, when
    // that takes more than N rectangles or there are more than MOST_SOURCES
    // areas.
    bool cover(std::span<const Rect> areas) {
        clear();
        size_t used = 0;
        std::array<int, 2 * MOST_SOURCES> edges{};
        size_t edgeCount = 0;
        for (const Rect& a : areas) {
            if (a.width <= 0 || a.height <= 0) continue;
            if (used == MOST_SOURCES) return false;
            input_[used++] = a;
            edges[edgeCount++] = a.y;
            edges[edgeCount++] = a.y + a.height;
        }
        std::sort(edges.begin(), edges.begin() + std::ptrdiff_t(edgeCount));
        edgeCount =
            size_t(std::unique(edges.begin(), edges.begin() + std::ptrdiff_t(edgeCount)) - edges.begin());
        for (size_t k = 0; k + 1 < edgeCount; ++k) {
            std::array<Span, MOST_SOURCES> spans{};
            const size_t spanCount = spansOf(std::span(input_.data(), used), edges[k], edges[k + 1], spans);
            if (!addBand(edges[k], edges[k + 1], std::span<const Span>(spans.data(), spanCount)))
                return false;
        }
        return true;
    }

    // A horizontal run of pixels, from left up to right.
    struct Span {
        int left = 0, right = 0;
    };
    // Built band by band, from the top down, by a caller that has its
    // bands already (rows of squares): one band's spans, left to right and
    // apart from each other. A span with the same left and right edges as
    // a rectangle that ends at this band's top lengthens it; any other
    // starts one. False, with nothing kept, past N rectangles.
    bool addBand(int top, int bottom, std::span<const Span> spans) {
        std::array<size_t, N> next{};
        size_t nextCount = 0;
        for (const Span& span : spans) {
            const size_t* above = std::find_if(open_.data(), open_.data() + openCount_, [&](size_t i) {
                return out_[i].y + out_[i].height == top && out_[i].x == span.left &&
                       out_[i].x + out_[i].width == span.right;
            });
            if (above != open_.data() + openCount_) {
                out_[*above].height += bottom - top;
                next[nextCount++] = *above;
                continue;
            }
            if (count_ == N) {
                clear();
                return false;
            }
            out_[count_] = Rect{span.left, top, span.right - span.left, bottom - top};
            next[nextCount++] = count_++;
        }
        open_ = next;
        openCount_ = nextCount;
        return true;
    }

    void clear() {
        count_ = 0;
        openCount_ = 0;
    }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Rect* begin() const { return out_.data(); }
    const Rect* end() const { return out_.data() + count_; }
    const Rect& operator[](size_t i) const { return out_[i]; }

private:
    // The joined spans of the areas that cross the whole band, left to right.
    static size_t spansOf(std::span<const Rect> areas, int top, int bottom,
                          std::array<Span, MOST_SOURCES>& spans) {
        size_t n = 0;
        for (const Rect& a : areas)
            if (a.y <= top && a.y + a.height >= bottom) spans[n++] = Span{a.x, a.x + a.width};
        std::sort(spans.begin(), spans.begin() + std::ptrdiff_t(n),
                  [](const Span& a, const Span& b) { return a.left < b.left; });
        size_t joined = 0;
        for (size_t i = 0; i < n; ++i) {
            if (joined > 0 && spans[i].left <= spans[joined - 1].right) {
                spans[joined - 1].right = std::max(spans[joined - 1].right, spans[i].right);
            } else {
                spans[joined++] = spans[i];
            }
        }
        return joined;
    }

    std::array<Rect, MOST_SOURCES> input_{};
    std::array<Rect, N> out_{};
    size_t count_ = 0;
    // The rectangles the last band lengthened or started, which the next
    // band may lengthen.
    std::array<size_t, N> open_{};
    size_t openCount_ = 0;
};

}  // namespace rt::gpu
