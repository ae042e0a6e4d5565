#pragma once

#include <functional>
#include <memory>

#include "game/data/table/tableVO/TaskEventTableVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// stand-in: subsystem 9 (task-event players)
// An event player: start plays a row's script, and the run's end dispatches
// the row's done key, "TaskEventData_task_event" + doId + "," + doAcc, and
// then calls the runner's return. Until the players are built, a run plays
// nothing: it ends on the next tap anywhere on the stage, or on hide.
class BaseTaskEvent : public rt::Object {
public:
    using Row = std::shared_ptr<TaskEventTableVO>;
    using CallBack = std::function<void(const Row& followUp)>;

    virtual ~BaseTaskEvent() = default;

    virtual void start(const Row& row, CallBack callBack);
    virtual void show() {}
    // Ends the run; fails (throws) when no run plays, as the runner's clear
    // expects of a player that is not playing.
    virtual void hide();
    virtual void align() {}

    bool isPlaying() const { return row_ != nullptr; }

private:
    void onTap(const rt::Value&);

    Row row_;
    CallBack callBack_;
};
