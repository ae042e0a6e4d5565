#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"
#include "runtime/loop/Listener.h"

namespace rt {

// A sprite with a timeline: frames of children, labels and per-frame stops.
// A clip of more than one frame plays from its construction, one frame per
// stage frame while it is on the stage, and loops, unless a frame's stop flag
// (or a script) stops it; frame 1's flag makes a clip that starts stopped.
//
// On each frame change the clip makes the children of the new frame through
// their factories, keeps the ones whose span continues (see Timeline), and
// removes the ones whose span ended. A kept child takes the timeline's
// transform only where the timeline changes it, so a part moved by code stays
// where it was put. Children added by code are left alone.
//
// gotoAndStop and gotoAndPlay apply at once, on the stage or off it: the
// frame's children exist as soon as the call returns, and a clip added to the
// stage later shows that frame and plays on from it. Frame scripts run when
// their frame is entered, after its children exist; frame 1's script, which a
// constructor cannot have registered yet, runs at the clip's first stage
// frame. Nested clips on the stage all move on the same stage frame, parents
// first; a clip made during that frame starts moving on the next one.
class MovieClip : public Sprite {
public:
    MovieClip();
    explicit MovieClip(std::shared_ptr<const Timeline> timeline);

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return timeline_->totalFrames(); }
    // The label of the current frame or of the nearest labelled frame before it.
    const std::string& currentLabel() const { return timeline_->labelAtOrBefore(currentFrame_); }
    // The label of the current frame only.
    const std::string& currentFrameLabel() const { return timeline_->frame(currentFrame_).label; }
    bool isPlaying() const { return playing_; }
    const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void nextFrame();
    void prevFrame();
    // Frame numbers are clamped to 1 .. totalFrames(); an unknown label does
    // nothing and answers false.
    void gotoAndStop(int frame);
    bool gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    bool gotoAndPlay(std::string_view label);
    // Numbered from 0, as the runtime's addFrameScript; an empty task removes it.
    void addFrameScript(int frameIndex, Task script);

    // One stage frame; the stage calls it for every clip it holds.
    void tick();

protected:
    void onStageChanged(Stage* previous) override;

private:
    // One timeline child this clip made, with the transform it last gave it.
    struct Part {
        int span;
        std::weak_ptr<DisplayObject> object;
        Matrix matrix;
        ColorTransform colorTransform;
    };

    void showFrame(int frame);
    void placeChildren(int frame);
    bool removeEndedParts(int frame);
    void runScript(int frame);
    Part* findPart(int span);

    std::shared_ptr<const Timeline> timeline_;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool firstScriptPending_ = true;
    int depth_ = 0;  // frame changes inside frame changes, bounded against scripts that jump forever
    std::vector<Part> parts_;
    std::vector<std::pair<int, Task>> scripts_;
};

}  // namespace rt
