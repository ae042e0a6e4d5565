#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/SkillByVO.h"
#include "runtime/value/Value.h"

// The player's passive skills, in the order the server sent them. The first
// snapshot of each login (1012/12) fills the list and the skill set's
// index of them and reports to the start-up data barrier; later ones are not
// read. Its seats are the skill set's, as the set push gives them.
class SkillByData {
public:
    static constexpr int MAX_LV = 10;

    static inline std::vector<std::shared_ptr<SkillByVO>> data;

    // After SkillStyleData::init, whose new skill set this fills.
    static void init();

private:
    static void onData(const rt::Value& records);
};
