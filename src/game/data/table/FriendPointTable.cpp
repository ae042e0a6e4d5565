#include "game/data/table/FriendPointTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/FriendPack.h"
#include "runtime/io/Log.h"

void FriendPointTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &FriendPointTable::onTable, &FriendPack::getTable,
                            FriendPack::eventOf(FriendPack::GET_TABLE), false);
}

void FriendPointTable::onTable(const rt::Value& table) {
    data.clear();
    size_t skipped = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::Value& row = table[i];
        if (!TableRows::isRow(row, 2) || !row[1].isNumber()) {
            ++skipped;
            continue;
        }
        auto vo = std::make_shared<FriendPointTableVO>();
        vo->lv = row[0].toInt();
        vo->point = row[1].toInt();
        data[vo->lv] = std::move(vo);
    }
    if (skipped)
        rt::log("table", "friend_point_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("friendPointTable");
}

std::shared_ptr<FriendPointTableVO> FriendPointTable::getNextLvTableVO(int lv) {
    auto next = data.find(lv + 1);
    if (next != data.end()) return next->second;
    auto own = data.find(lv);
    return own == data.end() ? nullptr : own->second;
}
