#pragma once

#include <string>
#include <vector>

// One instance in one mode (0 normal, 1 elite): where it sits on its
// chapter's map, what opens it, its fights in order and what a run costs.
class InstanceTableVO {
public:
    int id = 0;
    int chapter = 0;
    int icon = 0;
    int iconX = 0;
    int iconY = 0;
    int mode = 0;
    std::string name;
    int bossIcon = 0;
    std::string bossName;
    std::string txt;
    int prev = 0;
    int next = 0;
    int unlockCondition = 0;
    int dropId = 0;
    int section = 0;
    // 1 to 9 fight ids; the run's length.
    std::vector<int> fightList;
    int vit = 0;
    int lv = 0;
    int nameIcon = 0;
    int nameX = 0;
    int nameY = 0;
    int strength = 0;
    int taskId = 0;
};
