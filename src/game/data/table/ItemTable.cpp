/*
 * Fills the item maps from the server's table and answers lookups by item id. init gives the
 * loader the request and onTable as callback; onTable empties both maps, turns rows into shared
 * objects through readRow, then reports to TableManager. A drug row sits in data and drugData as
 * one object, so a change through either map shows in both.
 */
#include "game/data/table/ItemTable.h"

#include <charconv>
#include <string>
#include <utility>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/ItemPack.h"

namespace {

constexpr size_t COLUMNS = 21;
constexpr int DRUG = 2;

// The end check refuses text with a number only at its front: "12x" parses as 12 but fails. Empty,
// overflowing or space-led text fails too, and out may already be written on failure.
bool wholeNumber(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void ItemTable::init() {
    const std::string event = ItemPack::eventOf(ItemPack::GET_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &ItemTable::onTable, &ItemPack::getTable, event, false);
}

void ItemTable::onTable(const rt::Value& table) {
    data.clear();
    drugData.clear();
    // Creates the three kinds up front, so their keys exist even when no row belongs to them.
    for (std::string kind : {"drug1", "drug2", "drug3"}) drugData[kind];
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        if (vo->mainType == DRUG && vo->minorType >= 1 && vo->minorType <= 3)
            drugData["drug" + std::to_string(vo->minorType)][vo->id] = vo;
        // Must follow the drugData copy, because the move leaves vo empty.
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("ItemTable");
}

// The maps own the row, so the pointer must not be kept across onTable, which clears them.
const ItemTableVO* ItemTable::getTableVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second.get();
}

std::shared_ptr<ItemTableVO> ItemTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, COLUMNS, {1, 14, 15, 20}) || !TableRows::ids(row, {0, 2})) return nullptr;
    auto vo = TableRows::make<ItemTableVO>();
    vo->id = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->icon = cells[2].toInt();
    vo->lv = cells[3].toInt();
    vo->quality = cells[4].toInt();
    vo->mainType = cells[5].toInt();
    vo->minorType = cells[6].toInt();
    vo->maxNum = cells[7].toInt();
    vo->price = cells[8].toInt();
    vo->price_1 = cells[9].toInt();
    vo->price_2 = cells[10].toInt();
    vo->type_1 = cells[11].toInt();
    vo->id_1 = cells[12].toInt();
    vo->num_1 = cells[13].toInt();
    vo->txt = TableRows::text(cells[14]);
    vo->txt1 = TableRows::text(cells[15]);
    vo->isBuy = cells[16].toBool();
    vo->isSell = cells[17].toBool();
    vo->sellType = cells[18].toInt();
    vo->sellGold = cells[19].toInt();
    vo->source = readSource(TableRows::text(cells[20]));
    return vo;
}

std::vector<rt::Value> ItemTable::readSource(const std::string& text) {
    std::vector<rt::Value> list;
    size_t start = 0;
    // For "1,20;3,4" the parts start at 0 and 5, then start becomes 9, past the size of 8, and the
    // loop ends. Empty text gives one empty part, which has no comma and adds nothing.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string_view part(text.data() + start, end - start);
        const size_t comma = part.find(',');
        int type = 0;
        int id = 0;
        if (comma != std::string_view::npos && wholeNumber(part.substr(0, comma), type) &&
            wholeNumber(part.substr(comma + 1), id)) {
            list.push_back(rt::Value::object({{"type", type}, {"id", id}}));
        }
        start = end + 1;
    }
    return list;
}
