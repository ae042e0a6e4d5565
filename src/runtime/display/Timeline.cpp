/*
 * Stores a clip's frames and gives each placement the number of the span it belongs to. addFrame()
 * compares a new frame only with the last one added, so frames must be added in playing order. The
 * lookups read the two parallel lists it fills, and answer with shared empty values when there are
 * no frames.
 */
#include "runtime/display/Timeline.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace rt {

namespace {

const TimelineFrame& emptyFrame() {
    static const TimelineFrame frame;
    return frame;
}

// Name, symbol and rank among placements of that frame with the same two.
using Key = std::tuple<std::string, std::string, int>;

std::vector<Key> keysOf(const TimelineFrame& frame) {
    std::map<std::pair<std::string, std::string>, int> seen;
    std::vector<Key> keys;
    for (const auto& p : frame.children) {
        // Starts at 0, so two equal placements in one frame get ranks 0 and 1 and keep separate
        // spans.
        int rank = seen[{p.name, p.symbol}]++;
        keys.emplace_back(p.name, p.symbol, rank);
    }
    return keys;
}

}  // namespace

int Timeline::addFrame(TimelineFrame frame) {
    std::vector<Key> keys = keysOf(frame);
    std::vector<Key> before = frames_.empty() ? std::vector<Key>() : keysOf(frames_.back());
    std::vector<int> spans;
    for (const Key& k : keys) {
        auto it = std::find(before.begin(), before.end(), k);
        // keys and spans share their order, so the position in before picks the old span. After a
        // frame A, B with spans 0, 1, a frame B, C gets 1, 2; if A returns later, it gets a new
        // number.
        spans.push_back(it != before.end() ? spans_.back()[it - before.begin()] : nextSpan_++);
    }
    frames_.push_back(std::move(frame));
    spans_.push_back(std::move(spans));
    return static_cast<int>(frames_.size());
}

const TimelineFrame& Timeline::frame(int number) const {
    if (frames_.empty()) return emptyFrame();
    return frames_[std::clamp(number, 1, totalFrames()) - 1];
}

const std::vector<int>& Timeline::spans(int number) const {
    static const std::vector<int> none;
    if (frames_.empty()) return none;
    return spans_[std::clamp(number, 1, totalFrames()) - 1];
}

int Timeline::frameOfLabel(std::string_view label) const {
    if (label.empty()) return 0;
    for (size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i].label == label) return static_cast<int>(i) + 1;
    }
    return 0;
}

const std::string& Timeline::labelAtOrBefore(int number) const {
    for (int n = std::min(number, static_cast<int>(frames_.size())); n >= 1; --n) {
        if (!frames_[n - 1].label.empty()) return frames_[n - 1].label;
    }
    return emptyFrame().label;
}

}  // namespace rt
