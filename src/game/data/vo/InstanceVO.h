#pragma once

#include <memory>

#include "runtime/value/Value.h"

// One pass record: an instance passed in one mode, with three scores that
// the client keeps and shows nowhere.
class InstanceVO {
public:
    int id = 0;
    int mode = 0;
    int modeScore_1 = 0;
    int modeScore_2 = 0;
    int modeScore_3 = 0;

    // [id, mode, score 1, score 2, score 3]; null for another form or a mode
    // other than 0 and 1.
    static std::shared_ptr<InstanceVO> serverDataToVO(const rt::Value& arr);
};
