/*
 * Loads the goto links by id and splits each link's type text into two numbers. init registers
 * onComplete with the loader; onComplete rebuilds the map and then counts the table in, and
 * getTableVO reads from the result.
 */
#include "game/data/table/LinkTable.h"

#include <string>
#include <string_view>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/AchievePack.h"

void LinkTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LinkTable::onComplete, &AchievePack::getLinkTable,
                            AchievePack::eventOf(AchievePack::RECV_LINK_TABLE), false);
}

void LinkTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::isRow(r, 3)) return false;
        auto vo = TableRows::make<LinkTableVO>();
        vo->id = cells[0].toInt();
        vo->linkInfo = TableRows::text(cells[1]);
        // The first two parts of "main,sub", read where they lie (a number's
        // digits end at its comma); a missing or non-numeric part reads as 0.
        std::string spare;
        const std::string_view types = TableRows::textView(cells[2], spare);
        const char* const end = types.data() + types.size();
        // With "13,4" this stops at the comma and gives main type 13; the search below finds the
        // comma at index 2 and reads 4 from index 3. Without a comma subType is left as it was.
        TableRows::readInt(types.data(), end, vo->mainnType);
        if (const size_t comma = types.find(','); comma != std::string_view::npos)
            TableRows::readInt(types.data() + comma + 1, end, vo->subType);
        TableRows::slot(data, vo->id) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("LinkTable");
}

// Returns shared ownership, so a row in hand outlives a reload that clears data.
std::shared_ptr<LinkTableVO> LinkTable::getTableVO(int id) {
    auto it = data.find(id);
    return it == data.end() ? nullptr : it->second;
}
