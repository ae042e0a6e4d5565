/*
 * Collects wash rows from server pushes and looks them up by four keys. init registers onTable as
 * the event's listener and sends no request, so the rows arrive when a push does. onTable merges
 * what readRow accepts into the static map.
 */
#include "game/data/table/EquSuccinctTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/TableRows.h"
#include "game/server/pack/EquPack.h"

namespace {

std::string pushEvent() {
    return EquPack::eventOf(EquPack::GET_SUCCINCT_TABLEE);
}

}  // namespace

void EquSuccinctTable::init() {
    // Calling init again drops the rows already pushed, and nothing here asks the server for them.
    data.clear();
    EventManager::addEventListener(pushEvent(), rt::listener(&EquSuccinctTable::onTable));
}

void EquSuccinctTable::onTable(const rt::Value& table) {
    // The map is not cleared first: with levels 10 and 20 held, a push of level 20 alone leaves
    // level 10 in place.
    TableRows::forEach(table, "equ_succinct_table", [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        TableRows::slot(data, {vo->lv, vo->quality, vo->mainType, vo->minorType}) = std::move(vo);
        return true;
    });
}

const EquSuccinctTableVO* EquSuccinctTable::getTableVO(int lv, int quality, int mainType, int minorType) {
    auto found = data.find({lv, quality, mainType, minorType});
    // The map keeps ownership; a push that replaces this row can end the pointer's life.
    return found == data.end() ? nullptr : found->second.get();
}

std::shared_ptr<EquSuccinctTableVO> EquSuccinctTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, 10)) return nullptr;
    auto vo = TableRows::make<EquSuccinctTableVO>();
    vo->lv = cells[0].toInt();
    vo->quality = cells[1].toInt();
    vo->mainType = cells[2].toInt();
    vo->minorType = cells[3].toInt();
    vo->maxHp = cells[4].toInt();
    vo->normalAtt = cells[5].toInt();
    vo->magicAtt = cells[6].toInt();
    vo->normalDef = cells[7].toInt();
    vo->magicDef = cells[8].toInt();
    vo->pay = cells[9].toInt();
    return vo;
}
