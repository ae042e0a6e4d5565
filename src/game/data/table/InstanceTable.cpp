/*
 * Turns the instance table into rows reachable by chapter, id and mode, or by id and mode alone.
 * onComplete clears both maps and stores the same shared row in each, so a change to a row shows
 * through either. rowOf checks and converts a row, and getInstanceTableVO reads the map by id.
 */
#include "game/data/table/InstanceTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/InstancePack.h"

namespace {

// Both ends are included: nine columns, 15 to 23, lie between the section and vit.
constexpr int FIRST_FIGHT = 15, LAST_FIGHT = 23;

std::shared_ptr<InstanceTableVO> rowOf(const rt::Value& r) {
    const TableRows::Row cells(r);
    // Columns 6, 8 and 9 are the texts; 1, 2, 7 and 26 must also pass the id check.
    if (!TableRows::numbers(r, InstanceTable::COLUMNS, {6, 8, 9}) || !TableRows::ids(r, {1, 2, 7, 26}))
        return nullptr;
    const int mode = cells[5].toInt();
    // onComplete uses mode as an index, so a row outside 0 to MODES - 1 must stop here.
    if (mode < 0 || mode >= InstanceTable::MODES) return nullptr;
    auto vo = TableRows::make<InstanceTableVO>();
    int* const before[] = {&vo->id, &vo->chapter, &vo->icon, &vo->iconX, &vo->iconY, &vo->mode};
    for (int i = 0; i < 6; ++i) *before[i] = cells[i].toInt();
    vo->name = TableRows::text(cells[6]);
    vo->bossIcon = cells[7].toInt();
    vo->bossName = TableRows::text(cells[8]);
    vo->txt = TableRows::text(cells[9]);
    int* const middle[] = {&vo->prev, &vo->next, &vo->unlockCondition, &vo->dropId, &vo->section};
    for (int i = 0; i < 5; ++i) *middle[i] = cells[10 + i].toInt();
    // The first 0 ends the run.
    int last = FIRST_FIGHT;
    while (last <= LAST_FIGHT && cells[last].toInt() != 0) ++last;
    // Fights 101, 102, 0, 103 give last = 17 and a list of two; 103 is ignored. Nine filled
    // columns give last = 24 and a list of nine.
    vo->fightList.reserve(static_cast<size_t>(last - FIRST_FIGHT));
    for (int i = FIRST_FIGHT; i < last; ++i) vo->fightList.push_back(cells[i].toInt());
    // These pointers follow column order from 24 to 30, as the two lists above do from 0 and 10.
    int* const after[] = {&vo->vit,   &vo->lv,       &vo->nameIcon, &vo->nameX,
                          &vo->nameY, &vo->strength, &vo->taskId};
    for (int i = 0; i < 7; ++i) *after[i] = cells[24 + i].toInt();
    return vo;
}

}  // namespace

void InstanceTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &InstanceTable::onComplete, &InstancePack::getTable,
                            InstancePack::eventOf(InstancePack::GET_INSTANCE_TABLE), false);
}

void InstanceTable::onComplete(const rt::Value& table) {
    data.clear();
    dataIdKey.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        auto vo = rowOf(r);
        if (!vo) return false;
        TableRows::slot(TableRows::slot(data, vo->chapter), vo->id)[vo->mode] = vo;
        TableRows::slot(dataIdKey, vo->id)[vo->mode] = vo;
        return true;
    });
    TableManager::completeNumAdd("InstanceTable");
}

std::shared_ptr<InstanceTableVO> InstanceTable::getInstanceTableVO(int id, int mode) {
    auto it = dataIdKey.find(id);
    // The mode is checked before it indexes the entry; find leaves an unknown id out of the map.
    if (it == dataIdKey.end() || mode < 0 || mode >= MODES) return nullptr;
    return it->second[mode];
}
