#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/task/TaskData.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class PrizeIcon;
struct TaskDailyEntry;
class TaskFrame;
class TaskVO;
class Touch;
// The task window: the shown task list on one side; on the other the chosen
// entry's name, description, goal lines, rewards and one button, which
// claims the reward or, for a daily task still under way, finishes it at
// once for gold ingots.
//
// Claims and finishes are optimistic: the entry leaves the lists and the
// reward effect plays before the server answers; the window redraws on the
// model's "task_data_update".
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<TaskMainFrame>());
class TaskMainFrame : public ActiveSkinFrame {
public:
    static constexpr EventName UPDATE_ATTR = "task_main_frame_update_attr";
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.TaskMc";
    static constexpr int PRIZES = 4;
    static constexpr int HELP_ID = 125001;
    static constexpr int NOT_DONE_MSG = 999;

    // The player chose not to be asked again before finishing a daily task
    // at once; kept until the client restarts.
    static inline bool isNotPrompt = false;

    static std::string skinUrl();
    // Goal line i (1 to 3) of a task record; empty for a goal without a count.
    static std::string getTargetTxt(const TaskVO& task, int i);

    explicit TaskMainFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~TaskMainFrame() override;

    std::shared_ptr<TaskFrame> taskFrame;
    std::array<std::shared_ptr<PrizeIcon>, PRIZES> prizes;
    std::optional<TaskData::TaskEntry> current;

    // The detail panel, or null before the skin is in.
    std::shared_ptr<rt::DisplayObjectContainer> panel() const;

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void onUpdateAttr(const rt::Value& entry);
    void onTaskUpdate(const rt::Value&);
    void refresh();
    void drawPanel();
    void drawTask(const std::shared_ptr<TaskVO>& task);
    void drawDaily(const TaskDailyEntry& daily);
    void claim();
    void rightNow();
    void finishNow();
    void help();
    std::shared_ptr<rt::TextField> text(std::string_view name) const;
    std::shared_ptr<rt::MovieClip> clip(std::string_view name) const;

    std::shared_ptr<Touch> touch_;
};
