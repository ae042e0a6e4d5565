#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueDailyTaskTableVO;
class TaskOfferLook;
class Touch;
namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

// One offer of the guild task window: the task's name in its quality's
// colour, its goal, its rewards for the player's level and that quality,
// its picture and its action clip (1 accept, 2 in progress with finish-now,
// 3 goal reached, 4 done). The accept is tested here; the finish-now goes
// to the window, which asks about the ingots.
class LeagueTaskTile : public rt::Object {
public:
    static constexpr int ALL_DONE_MSG = 518;
    static constexpr int ONE_AT_A_TIME_MSG = 519;

    LeagueTaskTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int number);
    ~LeagueTaskTile() override;

    const int number;
    std::shared_ptr<LeagueDailyTaskTableVO> vo;

    void update(int id, int state, int quality);
    // Only the look: a tap on a greyed accept still reaches its checks.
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
