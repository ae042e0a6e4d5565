#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "runtime/value/Value.h"

// One wild NPC of the world regions, kept by MapRoleData under its world
// position: a monster, an adventure point, a key box or a partner-equipment
// box. The server sends it as 14 positional fields; a later record for the
// same position overwrites it in place and it announces "update" (true).
class MapWildNpcInfo : public QvEventDispatcher {
public:
    static constexpr std::string_view UPDATE = "update";

    static constexpr int STATE_DEAD = 0;
    static constexpr int STATE_NORMAL = 1;
    static constexpr int STATE_FIGHTING = 2;

    static constexpr int WILD = 0;
    static constexpr int ADVENTURE = 1;
    static constexpr int BOX = 2;
    static constexpr int MATE_EQU_BOX = 3;

    static constexpr size_t FIELDS = 14;

    double x = 0;
    double y = 0;
    int32_t id = 0;
    int32_t dir = 0;
    int32_t state = 0;
    int32_t type = 0;
    std::string name;
    int32_t lv = 0;
    int32_t styleId = 0;
    int32_t quality = 0;
    int32_t score = 0;
    std::string txt;
    int32_t iconId = 0;
    int32_t needKey = 0;

    // What is wrong with arr as an NPC record; empty when nothing is.
    static std::string check(const rt::Value& arr);
    // Copies a checked record's fields.
    void read(const rt::Value& arr);
};
