/*
 * Fetches the buff rows and serves them by id. init starts the load, onTable passes the reply to
 * setRows, and that has readRow turn each row into an object or refuse it.
 */
#include "game/data/table/BuffTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/BuffPack.h"

void BuffTable::init() {
    // Old rows go when the load starts, so getRow returns null until setRows has run.
    data.clear();
    ServerTableLoader::load(SHARED_OBJ_KEY, &BuffTable::onTable, &BuffPack::getTable,
                            BuffPack::eventOf(BuffPack::GET_TABLE), false);
}

void BuffTable::onTable(const rt::Value& table) {
    setRows(table);
    TableManager::completeNumAdd("buff_table");
}

std::shared_ptr<BuffTableVO> BuffTable::getRow(int id) {
    auto found = data.find(id);
    return found != data.end() ? found->second : nullptr;
}

void BuffTable::setRows(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        const int id = vo->id;
        data[id] = std::move(vo);
        return true;
    });
}

std::shared_ptr<BuffTableVO> BuffTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Cells 3 and 4 are listed apart because they are read as text below.
    if (!TableRows::numbers(row, ROW_SIZE, {3, 4}) || !TableRows::ids(row, {2, 20})) return nullptr;
    auto vo = TableRows::make<BuffTableVO>();
    vo->id = cells[0].toInt();
    vo->lv = cells[1].toInt();
    vo->icon = cells[2].toInt();
    vo->name = TableRows::text(cells[3]);
    vo->txt = TableRows::text(cells[4]);
    int* ints[] = {&vo->target, &vo->affair, &vo->type,       &vo->time,  &vo->layer, &vo->attr_m,
                   &vo->num_m,  &vo->attr_b, &vo->num_b,      &vo->num,   &vo->attr,  &vo->mid,
                   &vo->reset,  &vo->eff,    &vo->mainBuffId, &vo->effect};
    // The pointers stand in cell order: target takes cell 5 and effect cell 20, which leaves cell
    // 21 for isDeBuff. Moving an entry shifts the columns of its neighbours.
    for (size_t i = 0; i < std::size(ints); ++i) *ints[i] = cells[5 + i].toInt();
    vo->isDeBuff = cells[21].toBool();
    return vo;
}
