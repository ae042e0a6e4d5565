#pragma once

#include <memory>
#include <string>

#include "game/data/vo/PrizeVO.h"

// One achievement: its goal count, prize and level label, and the item it
// is about or the link to where it is worked on (0 for none).
class AchieveTableVO {
public:
    int id = 0;
    // Compared as text in the lists' order.
    std::string lv;
    int preTask = 0;
    std::string txt;
    int classId = 0;
    int type = 0;
    int targetId = 0;
    int num = 0;
    std::shared_ptr<PrizeVO> drop;
    int needItem = 0;
    int link = 0;
};
