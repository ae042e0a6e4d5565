#pragma once

#include <memory>

#include "runtime/value/Value.h"

// How often one activity task was done.
class EnergeVO {
public:
    int tableId = 0;
    int currNum = 0;

    // [task id, count] into vo (in place) or a new one; null for another form.
    static std::shared_ptr<EnergeVO> serverDataToVO(const rt::Value& arr,
                                                    std::shared_ptr<EnergeVO> vo = nullptr);
};
