/*
 * Loads the escort missions and looks one up by id. init hands onComplete to the loader;
 * onComplete empties data, stores the accepted rows and reports to TableManager, and getTableVO
 * reads the result.
 */
#include "game/data/table/escort/EscortCaseItemTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EscortPack.h"

void EscortCaseItemTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &EscortCaseItemTable::onComplete, &EscortPack::getCaseItemTable,
                            EscortPack::eventOf(EscortPack::RECV_CASE_DATA_TABLE), false);
}

void EscortCaseItemTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        // Columns 1 and 4 hold the texts name and txt; column 3, the icon, must pass the ids check
        // too. A failing row is left out before an object is made.
        if (!TableRows::numbers(r, 9, {1, 4}) || !TableRows::ids(r, {3})) return false;
        auto vo = TableRows::make<EscortCaseItemTableVO>();
        vo->id = r[0].toInt();
        vo->name = TableRows::text(r[1]);
        vo->quality = r[2].toInt();
        vo->icon = r[3].toInt();
        vo->txt = TableRows::text(r[4]);
        vo->lv = r[5].toInt();
        vo->length = r[6].toInt();
        vo->widthType = r[7].toInt();
        vo->rmb = r[8].toInt();
        TableRows::slot(data, vo->id) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("escortCaseItemTable");
}

// Null for an unknown id. A pointer handed out earlier keeps its old row alive after a new
// delivery has emptied data.
std::shared_ptr<EscortCaseItemTableVO> EscortCaseItemTable::getTableVO(int id) {
    auto it = data.find(id);
    return it == data.end() ? nullptr : it->second;
}
