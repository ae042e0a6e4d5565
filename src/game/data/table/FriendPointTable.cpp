/*
 * Keeps the intimacy levels in a static map by level and finds the points the next level asks for.
 * onTable refills the map from the loader's table, and getNextLvTableVO reads it.
 */
#include "game/data/table/FriendPointTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/FriendPack.h"

void FriendPointTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &FriendPointTable::onTable, &FriendPack::getTable,
                            FriendPack::eventOf(FriendPack::GET_TABLE), false);
}

void FriendPointTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "friend_point_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        if (!TableRows::isRow(row, 2) || !cells[1].isNumber()) {
            return false;
        }
        auto vo = TableRows::make<FriendPointTableVO>();
        vo->lv = cells[0].toInt();
        vo->point = cells[1].toInt();
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("friendPointTable");
}

std::shared_ptr<FriendPointTableVO> FriendPointTable::getNextLvTableVO(int lv) {
    // With rows 1 to 10, level 3 gives row 4, and level 10 finds no row 11 and falls back to row
    // 10. A gap in the table has the same effect as the last level.
    auto next = data.find(lv + 1);
    if (next != data.end()) return next->second;
    auto own = data.find(lv);
    return own == data.end() ? nullptr : own->second;
}
