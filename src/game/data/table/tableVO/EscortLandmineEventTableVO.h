#pragma once

#include <string>

#include "runtime/value/Value.h"

// One event behind an escort case. The client reads eventId, name and txt;
// the other columns reach the screen only through #field# places in txt.
class EscortLandmineEventTableVO {
public:
    int eventId = 0;
    std::string name;
    std::string txt;
    int icon = 0;
    int lv = 0;
    int must = 0;
    int appearNum = 0;
    int weight = 0;
    rt::Value fightId;
    int typeId_1 = 0, id_1 = 0, num_1 = 0;
    int typeId_2 = 0, id_2 = 0, num_2 = 0;

    // txt with each #field# replaced by that field's value; a place that
    // names no field stays as it is.
    std::string getTxt() const;
};
