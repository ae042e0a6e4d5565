#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class TaskOfferLook;
class Touch;
// One offer row of a daily-task panel, the elder's (TaskTile) or the
// guild's (LeagueTaskTile): the look (TaskOfferLook) over the row's skin and
// its action clip "receiveMc" (1 accept, 2 in progress with finish-now, 3
// goal reached, 4 done). A tap on accept asks the panel's own tile to
// accept; finish-now goes to the panel (RIGHT_NOW, with the row's number),
// which asks about the ingots; a reached goal is claimed in the task list
// or the task-complete bar, not here. Each tile reads its own tables and
// model.
class TaskOfferTile : public rt::Object {
public:
    static constexpr EventName RIGHT_NOW = "task_tile_right_now";
    static constexpr EventName ACCEPT_TASK_EFFECT = "elder_accept_task_effect";
    static constexpr int ONE_AT_A_TIME_MSG = 519;

    ~TaskOfferTile() override;

    const int number;

    virtual void update(int id, int state, int quality) = 0;
    // Only the look: a tap on a greyed accept still reaches its checks.
    void setDisable(bool b);
    void show();
    void hide();

    std::shared_ptr<rt::MovieClip> receiveMc() const { return receiveMc_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

protected:
    TaskOfferTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int number);

    virtual void accept() = 0;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> receiveMc_;
    std::shared_ptr<TaskOfferLook> look_;

private:
    void onClick(const rt::Value& target);

    std::shared_ptr<Touch> touch_;
};
