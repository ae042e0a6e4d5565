#pragma once

#include <memory>
#include <string>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One buff change of a round: added, triggered again, updated or removed on
// the role of team and seat. The server form is
//     [type, team, seat, buffTableId, num, times, layer]
class BuffReportVO : public rt::Object {
public:
    static constexpr int ADD = 0;
    static constexpr int TRIGGER = 1;
    static constexpr int UPDATE = 2;
    static constexpr int REMOVE = 3;

    int type = 0;
    std::string team;
    int seat = 0;
    int buffTableId = 0;
    // Signed amount of this change: negative HP for a damage buff, positive
    // MP for an MP buff, the added maximum HP for the max-HP buff.
    int num = 0;
    int times = 0;
    // Stack count; the icon shows it above 1.
    int layer = 0;

    // Null when the record is not of the form above (a team other than "a"
    // or "b", a seat outside 1 to 9, a value that is not a number).
    static std::shared_ptr<BuffReportVO> serverDataToVO(const rt::Value& arr);
};
