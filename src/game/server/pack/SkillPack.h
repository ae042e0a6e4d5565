#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1012: the four skill tables, pushed as JSON row lists (types 1 to
// 4); the player's skill state (the set, the learned skills, the passive and
// inner-power skills, the collected books, single-record updates); and every
// skill request. Every payload from the server is JSON, announced as
// "pack_skill_recv" followed by the type; a payload that is empty or not JSON
// is dropped without an event. The records themselves are checked by the
// models and tables that read them.
class SkillPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_skill_recv";

    static constexpr int RECV_SKILL_TABLE = 1;
    static constexpr int RECV_STYLE_TABLE = 2;
    static constexpr int RECV_BY_TABLE = 3;
    static constexpr int RECV_MAGIC_TABLE = 4;
    static constexpr int GET_SKILL_TABLE = 6;
    static constexpr int RECV_SET_DATA = 10;
    static constexpr int RECV_SKILL = 11;
    static constexpr int RECV_BY_DATA = 12;
    static constexpr int RECV_MAGIC_DATA = 13;
    static constexpr int RECV_NO_USE_SKILL = 14;
    static constexpr int STYLE_LV_UP = 100;
    static constexpr int STUDY_SKILL = 101;
    static constexpr int ADD_RATE_STUDY_SKILL = 102;
    static constexpr int SKILL_LV_UP = 103;
    static constexpr int UPDATE_SKILL = 1000;
    static constexpr int SEND_SET_SKILL = 2000;
    // Reserved for the passive and inner-power seats; nothing sends them.
    static constexpr int SEND_SET_BY = 2001;
    static constexpr int SEND_SET_MAGIC = 2002;

    static std::string eventOf(int type);

    // The fight code asks for the rows of skills its fighters hold that the
    // tables lack; they come as pushes of types 1 and 2 before the reply.
    static void getSkillTable(const std::vector<int>& tableIdList);
    // styleId is the style's number 1 to 6.
    static void styleLvUp(int tableId, int styleId);
    static void study(int tableId);
    static void addStudyRate(int tableId);
    static void skillLvUp(int tableId);
    static void setSkill(const std::vector<int>& seats);

    static void recvData(int type, rt::ByteArray& payload);
};
