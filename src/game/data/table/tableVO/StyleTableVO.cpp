/*
 * Turns one raw row of the style table into a StyleTableVO and answers its columns by name.
 * fromRow copies the columns the client uses into typed fields and keeps the whole row; field
 * finds a name's position in COLUMNS and reads the same position of the kept row.
 */
#include "game/data/table/tableVO/StyleTableVO.h"

#include <array>

#include "game/data/table/TableRows.h"

namespace {

// The column names in row order, as the description templates spell them.
constexpr std::array<std::string_view, StyleTableVO::ROW_SIZE> COLUMNS = {
    "id",          "lv",     "name",      "icon",     "txt",       "attTarget", "attRate",     "needLearn",
    "combo",       "maxHp",  "normalAtt", "magicAtt", "normalDef", "magicDef",  "rage",        "rageadd",
    "agile",       "crit",   "block",     "blockdmg", "hit",       "critdmg",   "condition_1", "condition_2",
    "condition_3", "buff_1", "buff_2",    "buff_3",   "fly",       "cartoon",   "apply",       "txt_1",
};

}  // namespace

std::shared_ptr<StyleTableVO> StyleTableVO::fromRow(const rt::Value& row) {
    // The checks come before anything is built, so a refused row yields null and never a
    // half-filled object; the attTarget loop below relies on row[5] being an array.
    if (!TableRows::isRow(row, ROW_SIZE) || !TableRows::numbersAt(row, {1, 3, 7, 8}) ||
        !TableRows::numbersFrom(row, 9, 30) || !row[5].isArray()) {
        return nullptr;
    }
    auto vo = TableRows::make<StyleTableVO>();
    vo->row_ = row;
    vo->id = row[0].toInt();
    vo->lv = row[1].toInt();
    vo->name = TableRows::text(row[2]);
    vo->icon = row[3].toInt();
    vo->txt = TableRows::text(row[4]);
    for (size_t i = 0; i < row[5].size(); ++i) vo->attTarget.push_back(row[5][i].toInt());
    vo->needLearn = row[7].toInt();
    vo->buff_1 = row[25].toInt();
    vo->buff_2 = row[26].toInt();
    vo->buff_3 = row[27].toInt();
    vo->cartoon = row[29].toInt();
    return vo;
}

rt::Value StyleTableVO::field(std::string_view name) const {
    for (size_t i = 0; i < COLUMNS.size(); ++i) {
        if (COLUMNS[i] == name) return row_[i];
    }
    return rt::Value();
}
