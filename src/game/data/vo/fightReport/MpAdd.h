#pragma once

#include <memory>
#include <string>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// MP a role gains at the end of a round. The server form is [team, seat, mp].
class MpAdd : public rt::Object {
public:
    std::string team;
    int seat = 0;
    int mp = 0;

    // Null when the record is not of that form.
    static std::shared_ptr<MpAdd> serverDataToVO(const rt::Value& arr);
};
