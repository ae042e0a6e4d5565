#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/TimelineFrame.h"

namespace rt {

// The description of a clip's frames, shared by every instance of one symbol
// (the skin loader builds one per clip class). Frames are numbered from 1; a
// timeline without frames acts as one empty frame.
//
// While frames are added, each placement is given a span: the run of
// consecutive frames on which the same child (same name, same symbol, same
// rank among equals) appears. A clip keeps one instance for a whole span, so
// a part that lasts several frames is the same object on all of them, and a
// clip that jumps within a span keeps it too.
class Timeline {
public:
    // Returns the new frame's number.
    int addFrame(TimelineFrame frame);

    int totalFrames() const { return frames_.empty() ? 1 : static_cast<int>(frames_.size()); }
    // Numbers outside 1 .. totalFrames() are clamped.
    const TimelineFrame& frame(int number) const;
    // The span of each of the frame's placements, in order.
    const std::vector<int>& spans(int number) const;
    // The frame carrying the label (the first one if several do), or 0.
    int frameOfLabel(std::string_view label) const;
    // The label of the frame, or of the nearest labelled frame before it.
    const std::string& labelAtOrBefore(int number) const;

private:
    std::vector<TimelineFrame> frames_;
    std::vector<std::vector<int>> spans_;
    int nextSpan_ = 0;
};

}  // namespace rt
