#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;
// The quick task tracker unfolded: a column of every entry of the task list
// at the right edge, scrolled by dragging, a tap on a row acting on its
// entry, and "btn" folding it into the strip ("show_fast_task_frame_type"
// with true). It unrolls from the strip's height to its own whenever it
// shows, and rolls up again before the host swaps it for the strip
// ("after_retract" with false at the end). The clip window is one rectangle,
// set on each tween step.
class FastTaskList : public rt::Object, public ITweenTarget {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.fastTaskMc.ListMc";
    static constexpr int WIDTH = 245;
    static constexpr int HALF_HEIGHT = 138;
    static constexpr int FOLDED_HEIGHT = 92;
    static constexpr EventName SHOW_TYPE = "show_fast_task_frame_type";
    static constexpr EventName AFTER_RETRACT = "after_retract";

    // The parent is the fixed layer, which outlives its pieces.
    explicit FastTaskList(rt::DisplayObjectContainer& parent);
    ~FastTaskList() override;

    void show();
    void hide();
    void align();
    void onMainBarOpenOrClose(bool open);
    // Where the main bar stands, learnt without moving: the next show slides
    // the view there.
    void setMainBarOpen(bool open) { mainBarOpen_ = open; }
    // Folds the list; "after_retract" follows when it has rolled up.
    void showBack();

    bool getTweenValue(std::string_view name, double& value) const override;
    void setTweenValue(std::string_view name, double value) override;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<TouchList> list;
    // The clip window's height now and the skin's full height.
    double clipHeight = 0;
    double fullHeight = 0;

private:
    void refresh(const rt::Value& = rt::Value());
    void unfold();
    void onFolded(const rt::Value&);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    int shownX() const;

    rt::DisplayObjectContainer* parent_;
    std::shared_ptr<Touch> touch_;
    bool mainBarOpen_ = false;
};
