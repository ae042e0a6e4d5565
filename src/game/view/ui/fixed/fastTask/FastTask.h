#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "game/data/task/TaskData.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// The quick task tracker folded: a strip at the right edge with one task,
// chosen to prefer the tutorial guide and then the main story, kept while it
// is still worth showing and chosen anew when it is gone, its reward taken
// or its daily count reached. A tap on the task acts on it, on an empty
// strip says there is nothing to do; "btn" unfolds the list
// ("show_fast_task_frame_type" with false). The skin lies left of its
// origin.
class FastTask : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.FastTaskMc";
    static constexpr int NO_TASK_MSG = 1092;
    static constexpr int GUIDE_TYPE = 7;
    static constexpr int MAIN_TYPE = 1;

    // The parent is the fixed layer, which outlives its pieces.
    explicit FastTask(rt::DisplayObjectContainer& parent);
    ~FastTask() override;

    void show();
    void hide();
    void align();
    void onMainBarOpenOrClose(bool open);
    // Where the main bar stands, learnt without moving: the next show slides
    // the view there.
    void setMainBarOpen(bool open) { mainBarOpen_ = open; }
    // Picks the entry to show and draws it.
    void update(const rt::Value& = rt::Value());

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    // The entry shown; none at first, kept while the strip is hidden.
    std::optional<TaskData::TaskEntry> oldTaskVO;

private:
    // A guide task, else a main task, among the tasks in hand.
    static std::optional<TaskData::TaskEntry> pick();
    // Whether the entry shown still stands (looked up again), or a new one is due.
    bool keepsShown();
    void onClick(const rt::Value& target);
    int shownX() const;

    rt::DisplayObjectContainer* parent_;
    std::shared_ptr<rt::TextField> txt_;
    std::shared_ptr<Touch> touch_;
    bool mainBarOpen_ = false;
};
