#pragma once

#include <memory>
#include <string>

#include "runtime/value/Value.h"

// One guild war result, [winName, loseName, time].
class LeagueFightLogVO {
public:
    std::string winName;
    std::string loseName;
    // Server seconds.
    int time = 0;

    // Null for a value not of the form.
    static std::shared_ptr<LeagueFightLogVO> serverDataToVO(const rt::Value& arr);
};
