#pragma once

#include <cstdint>
#include <memory>

#include "game/data/table/tableVO/LeagueAnimalTableVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "runtime/value/Value.h"

// A guardian animal on the guild-war battlefield, [type, state, fightState,
// fightRole]. Where it stands and how it is drawn do not come with it: they
// follow from its side and type by a fixed placement, the attacking side on
// the left half of the station map and the defending side on the right.
class GodVO {
public:
    // 29 to 32.
    int type = 0;
    // 0 gone (not drawn), 1 standing, 2 being fought.
    int state = 0;
    // 1 the attacking guild's; any other value the defending guild's.
    int fightState = 0;
    std::shared_ptr<FightRoleBaseVO> fightRole;
    int32_t xmlId = 0;
    int x = 0;
    int y = 0;
    bool reverse = false;
    // The animal table's row at the guardian's level, whose fight an attack
    // starts; null when the table has no such row.
    std::shared_ptr<LeagueAnimalTableVO> tableVO;

    // The guild the guardian belongs to.
    int guildId() const { return fightRole ? fightRole->baseRoleVO->guildId : 0; }

    // Fills vo, or a new record when vo is null, then places it and looks up
    // its table row. Null, and vo untouched, for a record of another form.
    static std::shared_ptr<GodVO> serverDataToVO(const rt::Value& arr, std::shared_ptr<GodVO> vo = nullptr);
};
