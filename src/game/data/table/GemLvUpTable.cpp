/*
 * Keeps each gem row in two static maps, one by item id and one listing the gems of a level.
 * onTable clears and refills both together, so they come from the same table. readRow does the
 * checking, including the comma-joined gem ids, and a row it refuses enters neither map.
 */
#include "game/data/table/GemLvUpTable.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/ItemPack.h"

void GemLvUpTable::init() {
    const std::string event = ItemPack::eventOf(ItemPack::GET_GEM_LV_UP_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &GemLvUpTable::onTable, &ItemPack::getGemLvUpTable, event, false);
}

void GemLvUpTable::onTable(const rt::Value& table) {
    data.clear();
    dataLvKey.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // The list takes its copy first, because the next line empties vo. Should an item id
        // repeat, the list keeps both rows while data keeps the later.
        dataLvKey[vo->gemLv].push_back(vo);
        data[vo->itemId] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("GemLvUpTable");
}

const GemLvUpTableVO* GemLvUpTable::getTableVO(int itemId) {
    auto found = data.find(itemId);
    return found == data.end() ? nullptr : found->second.get();
}

std::shared_ptr<GemLvUpTableVO> GemLvUpTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, 8, {1}) || !TableRows::ids(row, {7})) return nullptr;
    // Exactly three whole numbers between two commas, read where they lie.
    std::string spare;
    // The view may lie in spare, so spare has to outlive the parsing.
    const std::string_view gems = TableRows::textView(cells[1], spare);
    std::array<int, 3> gemIds{};
    const char* p = gems.data();
    const char* const last = p + gems.size();
    for (size_t i = 0; i < 3; ++i) {
        const char* const end = TableRows::readInt(p, last, gemIds[i]);
        if (!end) return nullptr;
        const bool more = i < 2;
        // The first two numbers need a comma after them and the third must end the text:
        // "11,12,13" passes, "11,12" and "11,12,13,14" do not. Testing end against last first
        // avoids reading past the text.
        if (more ? end == last || *end != ',' : end != last) return nullptr;
        p = more ? end + 1 : end;
    }
    auto vo = TableRows::make<GemLvUpTableVO>();
    vo->needGemTableId = gemIds;
    vo->itemId = cells[0].toInt();
    vo->needGemNum = cells[2].toInt();
    vo->gemLv = cells[3].toInt();
    vo->needLvUpMoney = cells[4].toInt();
    vo->needChangeMoney = cells[5].toInt();
    vo->needUnMoney = cells[6].toInt();
    vo->needGemIcon = cells[7].toInt();
    return vo;
}
