#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FastTask;
class FastTaskList;
// The quick task tracker at the right edge of the world's display: the
// host of its two looks, the unfolded list (FastTaskList) and the folded
// strip (FastTask), which swaps them on "show_fast_task_frame_type" and
// "after_retract" and keeps the player's choice across hide and show. The
// fixed layer makes it once; until the movie "fastTask" is in (behind the
// invisible busy indicator) show, hide and align do nothing, and a movie
// that fails leaves the tracker off the screen.
class FastTaskMainFrame : public rt::Object {
public:
    // The parent is the fixed layer, which outlives its pieces.
    explicit FastTaskMainFrame(rt::DisplayObjectContainer& parent);
    ~FastTaskMainFrame() override;

    static std::string skinUrl();

    void show();
    void hide();
    void align();

    std::shared_ptr<FastTaskList> list;
    std::shared_ptr<FastTask> strip;
    // Whether the list is the look shown; false for the strip.
    bool listIsCurrent = true;

private:
    void onSkin(const rt::Value& ok);
    void onShowType(const rt::Value& fold);
    void onAfterRetract(const rt::Value&);
    void onMainBarOpen(const rt::Value& open);
    void listen(bool on);
    void showCurrent();

    rt::DisplayObjectContainer* parent_;
    bool waiting_ = true;
    bool showing_ = false;
};
