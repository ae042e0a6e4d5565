#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

class EquVO;
class FightRoleBaseVO;

// The player last looked at: the fight role and the eight worn pieces, slot
// i holding the piece of equipment main type i + 1 (helmet, breastplate,
// weapon, knee guard, necklace, ring, belt, shoes). One role at a time:
// each reply replaces the role and all eight slots, and a reply without a
// role (the server found none) empties them and says so with message 12.
// Either way "look_data_update" followed by the uid is dispatched, on which
// the caller's busy wait ends.
class LookData {
public:
    static constexpr EventName UPDATE = "look_data_update";
    static constexpr int SLOTS = 8;
    static constexpr int MSG_QUERY_ERROR = 12;

    static inline std::shared_ptr<FightRoleBaseVO> fightRoleVO;
    static inline std::array<std::shared_ptr<EquVO>, SLOTS> equList{};

    static std::string eventOf(int uid);

    static void init();
    static void look(int uid);

private:
    static void onReply(const rt::Value& arr);
};
