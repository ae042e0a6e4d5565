#pragma once

#include <memory>

#include "game/view/ui/active/elder/TaskOfferTile.h"

class DailyTaskTableVO;

// One offer row of the elder's daily-task panel, from the elder's task
// table and model: the rewards for the offer's quality. The accept is
// refused once no task is left today.
class TaskTile : public TaskOfferTile {
public:
    static constexpr int ALREADY_DONE_MSG = 721;

    TaskTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int number);

    std::shared_ptr<DailyTaskTableVO> vo;

    void update(int id, int state, int quality) override;

private:
    void accept() override;
};
