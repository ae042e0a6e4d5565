#pragma once

#include <memory>

#include "game/view/ui/active/elder/TaskOfferTile.h"

class LeagueDailyTaskTableVO;

// One offer of the guild task window, from the guild's task table and
// model: the rewards for the player's level and the offer's quality. The
// accept is refused once the day's allowance (the VIP field leagueTaskNum)
// is used up.
class LeagueTaskTile : public TaskOfferTile {
public:
    static constexpr int ALL_DONE_MSG = 518;

    LeagueTaskTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int number);

    std::shared_ptr<LeagueDailyTaskTableVO> vo;

    void update(int id, int state, int quality) override;

private:
    void accept() override;
};
