/*
 * Moves a clip's play head and keeps its children in step with the timeline. The goto calls and
 * tick() change frames through showFrame(), which sets the frame number, swaps the children,
 * applies the stop flag and then runs the script. Listeners may move the play head in the middle
 * of this, so the steps compare currentFrame_ with the frame they were started for and give up
 * when the two differ.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace rt {

namespace {

constexpr int MAX_NESTED_FRAME_CHANGES = 8;

std::shared_ptr<const Timeline> emptyTimeline() {
    static const auto timeline = std::make_shared<const Timeline>();
    return timeline;
}

}  // namespace

MovieClip::MovieClip() : MovieClip(nullptr) {}

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline)
    : timeline_(timeline ? std::move(timeline) : emptyTimeline()) {
    // Not through showFrame(), which would clear firstScriptPending_ and so lose frame 1's script.
    placeChildren(1);
    playing_ = totalFrames() > 1 && !timeline_->frame(1).stop;
}

void MovieClip::nextFrame() {
    if (currentFrame_ < totalFrames()) gotoAndStop(currentFrame_ + 1);
    // Needed after the jump too: on the last frame there is no jump, and a script of the new frame
    // may have called play().
    playing_ = false;
}

void MovieClip::prevFrame() {
    if (currentFrame_ > 1) gotoAndStop(currentFrame_ - 1);
    playing_ = false;
}

void MovieClip::gotoAndStop(int frame) {
    // Set before the frame is shown, so a play() in its script has the last word. Going to the
    // current frame runs no script again.
    playing_ = false;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != currentFrame_) showFrame(frame);
}

bool MovieClip::gotoAndStop(std::string_view label) {
    int frame = timeline_->frameOfLabel(label);
    // Frames count from 1, so 0 is free to mean an unknown label.
    if (frame == 0) return false;
    gotoAndStop(frame);
    return true;
}

void MovieClip::gotoAndPlay(int frame) {
    // Set first, so the new frame's stop flag or script can still stop the clip.
    playing_ = true;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != currentFrame_) showFrame(frame);
}

bool MovieClip::gotoAndPlay(std::string_view label) {
    int frame = timeline_->frameOfLabel(label);
    if (frame == 0) return false;
    gotoAndPlay(frame);
    return true;
}

void MovieClip::addFrameScript(int frameIndex, Task script) {
    if (frameIndex < 0 || frameIndex >= totalFrames()) return;
    int frame = frameIndex + 1;
    // Each frame holds one script at most; a new one replaces the old.
    std::erase_if(scripts_, [frame](const auto& s) { return s.first == frame; });
    if (script) scripts_.emplace_back(frame, std::move(script));
}

void MovieClip::tick() {
    if (firstScriptPending_) {
        firstScriptPending_ = false;
        runScript(currentFrame_);
    }
    // Tested after the first script, so a stop() there holds the clip on its frame in this same
    // tick.
    if (!playing_ || totalFrames() <= 1) return;
    showFrame(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
}

void MovieClip::onStageChanged(Stage* previous) {
    // Leaves the old stage before joining the new one, so the clip is never ticked by both.
    if (previous) previous->unregisterClip(*this);
    if (stage()) stage()->registerClip(*this);
}

void MovieClip::showFrame(int frame) {
    // Eight nested changes pass (depth_ 0 to 7); a ninth is dropped and the play head stays put.
    if (depth_ >= MAX_NESTED_FRAME_CHANGES) return;
    ++depth_;
    currentFrame_ = frame;
    firstScriptPending_ = false;
    placeChildren(frame);
    // A listener of the new children may already have moved the play head on.
    if (currentFrame_ == frame) {
        // The flag comes before the script, so the script can call play() to override it.
        if (timeline_->frame(frame).stop) playing_ = false;
        runScript(frame);
    }
    --depth_;
}

void MovieClip::placeChildren(int frame) {
    if (!removeEndedParts(frame)) return;
    const TimelineFrame& f = timeline_->frame(frame);
    const std::vector<int>& spans = timeline_->spans(frame);
    DisplayObject* previous = nullptr;
    for (size_t i = 0; i < f.children.size(); ++i) {
        const ChildPlacement& p = f.children[i];
        if (Part* part = findPart(spans[i])) {
            auto o = part->object.lock();
            if (!o || o->parent() != this)
                continue;  // code took it away; the timeline does not bring it back
            // Compared with the transform the timeline last gave, not the object's present one,
            // which code may have changed.
            if (!(part->matrix == p.matrix)) o->setMatrix(part->matrix = p.matrix);
            if (!(part->colorTransform == p.colorTransform))
                o->setColorTransform(part->colorTransform = p.colorTransform);
            previous = o.get();
            continue;
        }
        std::shared_ptr<DisplayObject> o = p.factory ? p.factory() : nullptr;
        // A part that cannot be made is remembered too, so it is not tried again on every frame of its span.
        parts_.push_back({spans[i], o, p.matrix, p.colorTransform});
        if (!o) continue;
        o->setName(p.name);
        o->setMatrix(p.matrix);
        o->setColorTransform(p.colorTransform);
        // Goes just above the timeline child before it: with that one at index 2, this one lands
        // at 3. The first goes to the bottom.
        addChildAt(o, previous ? getChildIndex(previous) + 1 : 0);
        // The nested frame change has already placed its own children; going on would mix in this
        // frame's.
        if (currentFrame_ != frame) return;
        previous = o.get();
    }
}

// False when a listener of a removed child moved the play head elsewhere.
bool MovieClip::removeEndedParts(int frame) {
    const std::vector<int>& spans = timeline_->spans(frame);
    // Removal waits until parts_ is settled, since a listener of it can change frames and edit
    // parts_ again.
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    std::erase_if(parts_, [&](const Part& part) {
        if (std::find(spans.begin(), spans.end(), part.span) != spans.end()) return false;
        if (auto o = part.object.lock(); o && o->parent() == this) leaving.push_back(std::move(o));
        return true;
    });
    for (const auto& o : leaving) {
        removeChild(o.get());
        if (currentFrame_ != frame) return false;
    }
    return true;
}

void MovieClip::runScript(int frame) {
    for (const auto& [f, script] : scripts_) {
        if (f == frame) {
            Task run = script;  // the script may replace itself
            run();
            // The script may have changed scripts_, so the loop must not go on.
            return;
        }
    }
}

MovieClip::Part* MovieClip::findPart(int span) {
    for (auto& p : parts_) {
        if (p.span == span) return &p;
    }
    return nullptr;
}

}  // namespace rt
