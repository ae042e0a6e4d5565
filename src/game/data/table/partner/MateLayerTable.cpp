/*
 * Stores the partner layer rows under a three-part key and finds the current and the following
 * step of a record. init registers onTable, which rebuilds the map through readRow. getCurrentVO
 * and getNextVO both go through getTableVO, so they share its key order and its null for an absent
 * row. The returned pointers are borrowed from the map and should not be kept across a reload.
 */
#include "game/data/table/partner/MateLayerTable.h"

#include <string>
#include <utility>

#include <limits>
#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LayerPack.h"

void MateLayerTable::init() {
    const std::string event = LayerPack::eventOf(LayerPack::MATE_LAYER_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateLayerTable::onTable, &LayerPack::getMateLayerTable, event,
                            false);
}

std::shared_ptr<MateLayerTableVO> MateLayerTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Cell 8 is exempt from the number check because it holds the cost as text, which is kept
    // unparsed in needWill.
    if (!TableRows::numbers(row, 11, {8})) return nullptr;
    auto vo = TableRows::make<MateLayerTableVO>();
    vo->layer = cells[0].toInt();
    vo->lv = cells[1].toInt();
    vo->quality = cells[2].toInt();
    vo->maxHp = cells[3].toInt();
    vo->normalAtt = cells[4].toInt();
    vo->magicAtt = cells[5].toInt();
    vo->normalDef = cells[6].toInt();
    vo->magicDef = cells[7].toInt();
    vo->needWill = TableRows::text(cells[8]);
    vo->needLv = cells[9].toInt();
    vo->rate = cells[10].toInt();
    return vo;
}

void MateLayerTable::onTable(const rt::Value& table) {
    dataByLayerAndLvAndQuality.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // The key order is layer, step, quality, the same as in getTableVO. std::move is only a
        // cast here, so the key fields are read before the assignment empties vo.
        TableRows::slot(dataByLayerAndLvAndQuality, {vo->layer, vo->lv, vo->quality}) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MateLayerTable");
}

const MateLayerTableVO* MateLayerTable::getTableVO(int layer, int lv, int quality) {
    auto found = dataByLayerAndLvAndQuality.find({layer, lv, quality});
    return found == dataByLayerAndLvAndQuality.end() ? nullptr : found->second.get();
}

// Step 0 or below returns null without a lookup, even if the table had such a row.
const MateLayerTableVO* MateLayerTable::getCurrentVO(int layer, int lv, int quality) {
    return lv > 0 ? getTableVO(layer, lv, quality) : nullptr;
}

const MateLayerTableVO* MateLayerTable::getNextVO(int layer, int lv, int quality) {
    // Records come from the server: a step at the int limit has no next.
    if (lv == std::numeric_limits<int>::max() || layer == std::numeric_limits<int>::max()) return nullptr;
    // From layer 2, step 10 this tries (2, 11) and then (3, 1), at the same quality. From step 0
    // it finds step 1 of the same layer. The end of a layer is known just by the missing row, so a
    // gap in the steps would also lead to the next layer.
    if (const MateLayerTableVO* next = getTableVO(layer, lv + 1, quality)) return next;
    return getTableVO(layer + 1, 1, quality);
}
