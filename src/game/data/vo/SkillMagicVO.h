#pragma once

#include <memory>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A inner-power skill as a role holds it, read from the record
// [not read, tableId, lv].
class SkillMagicVO : public rt::Object {
public:
    int tableId = 0;
    int lv = 0;

    // Fills vo, or a new record when vo is null, and returns it; what the
    // record lacks reads as 0. Anything but an array is no skill record:
    // null, and vo is left untouched.
    static std::shared_ptr<SkillMagicVO> serverDataToVO(const rt::Value& record,
                                                        std::shared_ptr<SkillMagicVO> vo = nullptr);
};
