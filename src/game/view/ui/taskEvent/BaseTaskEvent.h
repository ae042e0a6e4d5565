#pragma once

#include <functional>
#include <memory>

#include "game/data/table/tableVO/TaskEventTableVO.h"
#include "runtime/codec/XmlNode.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseTaskEventPool;
class Sprite3D;

// What the six task-event players share: one player per kind of on-screen
// event, made once with the runner and reused for every row of its kind.
//
//     player->start(row, [](const Row& followUp) { ... });   // plays the row's script
//     player->hide();                                         // ends the run early
//
// A run plays the script its pool loaded; when the pool is still loading,
// an invisible busy backdrop blocks input until the pool's end-of-loading
// call shows the first step. Every run ends the same way: the player's own
// clean-up (its override of hide), then this base end, which dispatches
// the row's done key "TaskEventData_task_event" + doId + "," + doAcc and
// calls the runner's return with the follow-up row (only guides set one).
// The clean-up comes first so that a run the done key starts on the same
// player is not torn down by the run that just ended.
class BaseTaskEvent : public rt::Object {
public:
    using Row = std::shared_ptr<TaskEventTableVO>;
    using CallBack = std::function<void(const Row& followUp)>;

    ~BaseTaskEvent() override;

    std::shared_ptr<BaseTaskEventPool> pool;
    int step = 0;
    Row taskEventTableVO;
    std::shared_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<Sprite3D> parent3d;
    CallBack callBack;
    Row backTaskEventTableVO;

    virtual void start(const Row& row, CallBack back);
    virtual void show() {}
    // Ends the run; nothing on an idle player.
    virtual void hide();
    virtual void align() {}

    bool isPlaying() const { return pool != nullptr; }
    // The run waits for its pool to finish loading.
    bool isWaiting() const { return waiting_; }

protected:
    virtual void loadOver();
    // The number of Step elements of the running script.
    int len() const;
    // Step `step` of the running script; an empty handle past its end.
    rt::XmlNode stepXml() const;

private:
    bool waiting_ = false;
};
