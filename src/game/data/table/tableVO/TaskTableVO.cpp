/*
 * Reads one task row into typed fields and also keeps its raw cells, so that a column without a
 * field can still be asked for by name. read fills both from the same row; field looks the name up
 * in COLUMNS and returns the raw cell at that index.
 */
#include "game/data/table/tableVO/TaskTableVO.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "game/data/table/TableRows.h"
#include "runtime/value/ValueArray.h"

// The order is the row's cell order: a name moved or inserted here makes field answer with another
// column's cell.
const std::array<std::string_view, TaskTableVO::COLUMN_COUNT> TaskTableVO::COLUMNS = {
    "id",
    "name",
    "type",
    "questLv",
    "minLv",
    "getNpc",
    "takeNpc",
    "preTask",
    "totalStep",
    "nowStep",
    "subId",
    "txt",
    "reqClass",
    "reqLearn",
    "reqGe",
    "reqKillPoint",
    "reqFreind",
    "reqCohesion",
    "reqContribution",
    "reqPractise",
    "limitTime",
    "srcItemId",
    "srcItemNum",
    "type_1",
    "id_1",
    "num_1",
    "txt_1",
    "fight_table_1",
    "type_2",
    "id_2",
    "num_2",
    "txt_2",
    "fight_table_2",
    "type_3",
    "id_3",
    "num_3",
    "txt_3",
    "fight_table_3",
    "repeatLimit",
    "repeatTime",
    "dropIdList",
    "rewBuff",
    "isAuto",
    "txt1",
    "txt2",
    "txt3",
    "openFun",
    "openBuilding",
};

std::shared_ptr<TaskTableVO> TaskTableVO::read(const rt::Value& row) {
    // Beyond being an array, a row needs only an integer id to be accepted; the other cells are
    // not checked here.
    if (!row.isArray() || !row[0].isInt()) return nullptr;
    auto vo = TableRows::make<TaskTableVO>();
    // Every column is kept, the ones past a short row's end as undefined.
    const rt::ValueArray::Items& cells = row.asArray()->items;
    // Cells past the last known column are dropped: a row of 50 keeps 48, while one of 40 gets 8
    // undefined cells from the resize.
    const size_t given = std::min(cells.size(), COLUMN_COUNT);
    vo->columns.reserve(COLUMN_COUNT);
    vo->columns.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(given));
    vo->columns.resize(COLUMN_COUNT);
    const TableRows::Row cell(row);
    // num and text count columns from 1, so num(48) reads cell 47; the intList calls below index
    // from 0, so cell[40] is column 41, dropIdList.
    auto num = [&cell](size_t column) { return cell[column - 1].toInt(); };
    auto text = [&cell](size_t column) { return TableRows::text(cell[column - 1]); };
    vo->id = num(1);
    vo->name = text(2);
    vo->type = num(3);
    vo->questLv = num(4);
    vo->minLv = num(5);
    vo->getNpc = num(6);
    vo->takeNpc = num(7);
    vo->txt = text(12);
    vo->type_1 = num(24), vo->id_1 = num(25), vo->num_1 = num(26), vo->txt_1 = text(27),
    vo->fight_table_1 = num(28);
    vo->type_2 = num(29), vo->id_2 = num(30), vo->num_2 = num(31), vo->txt_2 = text(32),
    vo->fight_table_2 = num(33);
    vo->type_3 = num(34), vo->id_3 = num(35), vo->num_3 = num(36), vo->txt_3 = text(37),
    vo->fight_table_3 = num(38);
    vo->dropIdList = TableRows::intList(cell[40]);
    vo->isAuto = num(43);
    vo->txt1 = text(44);
    vo->txt2 = text(45);
    vo->txt3 = text(46);
    vo->openFun = TableRows::intList(cell[46]);
    vo->openBuilding = num(48);
    return vo;
}

rt::Value TaskTableVO::field(std::string_view f) const {
    for (size_t i = 0; i < COLUMN_COUNT; ++i) {
        if (COLUMNS[i] == f) return i < columns.size() ? columns[i] : rt::Value();
    }
    return {};
}
