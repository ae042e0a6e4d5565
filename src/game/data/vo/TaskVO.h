#pragma once

#include <memory>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The state of one task the player holds, as the server reports it. Made and
// updated only by the task model.
class TaskVO : public rt::Object {
public:
    static constexpr int STATE_UNDER_WAY = 1;
    static constexpr int STATE_CLAIMABLE = 2;
    // Set by the client just before it drops the record.
    static constexpr int STATE_TAKEN = 3;

    int tableId = 0;
    int state = 0;
    int currentNum_1 = 0;
    int currentNum_2 = 0;
    int currentNum_3 = 0;

    // Fills vo (or a new record) from [tableId, state, currentNum_1,
    // currentNum_2, currentNum_3]. Null, and vo untouched, unless the record
    // is an array of whole numbers with a tableId.
    static std::shared_ptr<TaskVO> serverDataToVO(const rt::Value& arr,
                                                  std::shared_ptr<TaskVO> vo = nullptr) {
        if (!arr.isArray() || !arr[0].isInt()) return nullptr;
        for (size_t i = 1; i < arr.size() && i < 5; ++i) {
            if (!arr[i].isNumber()) return nullptr;
        }
        if (!vo) vo = std::make_shared<TaskVO>();
        vo->tableId = arr[0].toInt();
        vo->state = arr[1].toInt();
        vo->currentNum_1 = arr[2].toInt();
        vo->currentNum_2 = arr[3].toInt();
        vo->currentNum_3 = arr[4].toInt();
        return vo;
    }
};
