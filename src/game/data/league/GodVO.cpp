/*
 * Turns a guardian's server record into a GodVO and derives what the record lacks: its place and
 * facing from side and type through two constant tables, and its animal row from type and level.
 */
#include "game/data/league/GodVO.h"

#include "game/data/table/league/LeagueAnimalTable.h"

namespace {

struct Placement {
    int32_t xmlId;
    int x;
    int y;
};

constexpr int FIRST_TYPE = 29, LAST_TYPE = 32;

// By type 29 to 32.
constexpr Placement ATTACKING[] = {
    {5040001, 2623, 550}, {5040002, 2808, 214}, {5040003, 3211, 295}, {5040004, 2253, 347}};
// Both tables need one row per type in ascending order, as they are indexed by type - FIRST_TYPE.
constexpr Placement DEFENDING[] = {
    {5040001, 5280, 576}, {5040002, 4736, 880}, {5040003, 5696, 784}, {5040004, 5088, 1088}};

}  // namespace

std::shared_ptr<GodVO> GodVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<GodVO> vo) {
    if (!arr.isArray() || arr.size() < 4) return nullptr;
    for (size_t i = 0; i < 3; ++i) {
        if (!arr[i].isNumber()) return nullptr;
    }
    const int type = arr[0].toInt();
    // The type picks a placement row, so one outside the four animals is
    // refused rather than drawn nowhere.
    if (type < FIRST_TYPE || type > LAST_TYPE) return nullptr;
    // Built before vo is created or written, so a bad role can still refuse the record.
    auto role = FightRoleBaseVO::serverDataToVO(arr[3]);
    if (!role) return nullptr;
    if (!vo) vo = std::make_shared<GodVO>();
    vo->type = type;
    vo->state = arr[1].toInt();
    vo->fightState = arr[2].toInt();
    vo->fightRole = std::move(role);
    const bool attacking = vo->fightState == 1;
    // Type 30 with fightState 1 takes ATTACKING[1], at 2808, 214; with another fightState it takes
    // DEFENDING[1], at 4736, 880.
    const Placement& at = (attacking ? ATTACKING : DEFENDING)[type - FIRST_TYPE];
    vo->xmlId = at.xmlId;
    vo->x = at.x;
    vo->y = at.y;
    vo->reverse = attacking;
    // A reused vo may still hold the row of an earlier level.
    vo->tableVO = nullptr;
    if (auto rows = LeagueAnimalTable::data.find(type); rows != LeagueAnimalTable::data.end()) {
        if (auto row = rows->second.find(vo->fightRole->lv()); row != rows->second.end())
            vo->tableVO = row->second;
    }
    return vo;
}
