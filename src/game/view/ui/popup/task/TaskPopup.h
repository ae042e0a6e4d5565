#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "game/data/task/TaskData.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// The task-complete bar: it slides up at the bottom centre when a task has
// reached its goal and shows the first claimable entry's name; the next
// press anywhere on the stage claims it (the press still acts on what lies
// beneath). The bar then slides up again with the next claimable entry, or
// leaves. While a guide restricts taps to "taskPopup", only a tap on the bar
// claims.
//
// Claims are optimistic: the main task model takes the entry out of its
// lists before the request goes, and the reward effect plays at once.
//
//     TaskPopup::getInstance()->show();
//     TaskPopup::getInstance()->setNeedShow(true);   // when the world comes back
//
// One instance for the process, on the UI root's tips layer.
class TaskPopup : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.TaskPopup";
    static constexpr std::string_view OVER_LIGHT = "asset.ui.OverTaskLight";
    static constexpr std::string_view BAR = "taskPopup";
    static constexpr int SLIDE = 70;
    static constexpr int SLIDE_FRAMES = 14;
    static constexpr int NO_GUILD_MSG = 1192;

    static inline bool isNeedShowTaskPopup = false;

    static const std::shared_ptr<TaskPopup>& getInstance();
    // Forgets the instance; for tests.
    static void reset();

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    double baseY = 0;

    void show() override;
    void hide() override;
    void align() override;
    void setNeedShow(bool b);
    void playOverMc();

    bool isShown() const { return shown_.has_value(); }
    const std::optional<TaskData::TaskEntry>& entryShown() const { return shown_; }

private:
    void build();
    void claim();
    void onStagePress(const rt::Value&);
    void onClick(const rt::Value& target);
    void onTaskUpdate(const rt::Value&);
    void onShowLayer(const rt::Value& entry);
    void onOverFrame(const rt::Value&);

    std::shared_ptr<Touch> touch_;
    std::optional<TaskData::TaskEntry> shown_;
    std::shared_ptr<rt::MovieClip> overMc_;

    static inline std::shared_ptr<TaskPopup> instance_;
};
