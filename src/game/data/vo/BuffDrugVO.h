#pragma once

#include <memory>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One buff drug in effect, as the server lists it.
class BuffDrugVO : public rt::Object {
public:
    static constexpr int FIGHTS = 2;
    static constexpr int UNTIL = 3;

    int itemId = 0;
    // FIGHTS: time is the fights left; UNTIL: time is the end in server
    // seconds.
    int type = 0;
    double time = 0;

    // [itemId, type, time]; null, and vo untouched, when malformed.
    static std::shared_ptr<BuffDrugVO> serverDataToVO(const rt::Value& arr,
                                                      std::shared_ptr<BuffDrugVO> vo = nullptr);
};
