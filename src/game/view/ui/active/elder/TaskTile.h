#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DailyTaskTableVO;
class TaskOfferLook;
class Touch;
namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

// One offer row of the elder's daily-task panel: the task's name in its
// quality's colour, its goal, its rewards for that quality, its picture and
// its state clip (1 accept, 2 in progress with finish-now, 3 count reached,
// 4 done).
class TaskTile : public rt::Object {
public:
    static constexpr EventName RIGHT_NOW = "task_tile_right_now";
    static constexpr EventName ACCEPT_TASK_EFFECT = "elder_accept_task_effect";
    static constexpr int ALREADY_DONE_MSG = 721;
    static constexpr int ONE_AT_A_TIME_MSG = 519;

    TaskTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int number);
    ~TaskTile() override;

    const int number;
    std::shared_ptr<DailyTaskTableVO> vo;

    void update(int id, int state, int quality);
    void setDisable(bool b);
    void show();
    void hide();

    std::shared_ptr<rt::MovieClip> receiveMc() const { return receiveMc_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onClick(const rt::Value& target);
    void accept();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> receiveMc_;
    std::shared_ptr<TaskOfferLook> look_;
    std::shared_ptr<Touch> touch_;
};
