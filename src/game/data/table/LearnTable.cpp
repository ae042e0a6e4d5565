/*
 * Reads the income rows by building level and picks the one for the player's current level.
 * onTable rebuilds the map when the loader delivers the table, using prizeOf for the four grade
 * texts of a row. getCurrTable then joins that map with the live level from MyRegData, so its
 * answer can change without a reload.
 */
#include "game/data/table/LearnTable.h"

#include <string>
#include <vector>

#include "game/data/player/MyRegData.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LearnPack.h"

namespace {

constexpr int RETREAT_BUILDING = 6;

// Five comma-separated integers, or none when the text is not of that form.
std::shared_ptr<PrizeVO> prizeOf(const rt::Value& cell) {
    std::string spare;
    const std::string_view text = TableRows::textView(cell, spare);
    int parts[5];
    size_t count = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p <= end && count < 5) {
        // readInt leaves p at the first character after the number. The end test must come before
        // *p is read, as end is one past the text. "1,2,3" stops here with a count of 3 and is
        // refused below.
        const char* next = TableRows::readInt(p, end, parts[count]);
        if (!next) return nullptr;
        ++count;
        p = next;
        if (p == end) break;
        if (*p != ',') return nullptr;
        ++p;
    }
    if (count != 5 || p != end) return nullptr;
    return TableRows::make<PrizeVO>(parts[0], parts[1], parts[2], parts[3], parts[4]);
}

}  // namespace

void LearnTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LearnTable::onTable, &LearnPack::getTable,
                            LearnPack::eventOf(LearnPack::GET_TABLE), false);
}

void LearnTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "learn_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        auto vo = TableRows::make<LearnTableVO>();
        bool ok = TableRows::isRow(row, 5);
        // The grade is both the column and the learnObj index, 1 to 4. The first bad prize ends
        // the loop and the whole row is left out.
        for (int grade = 1; ok && grade <= 4; ++grade) {
            auto prize = prizeOf(cells[grade]);
            ok = prize != nullptr;
            vo->learnObj[grade] = std::move(prize);
        }
        if (!ok) {
            return false;
        }
        vo->buildLv = cells[0].toInt();
        TableRows::slot(data, vo->buildLv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("LearnTable");
}

std::shared_ptr<LearnTableVO> LearnTable::getCurrTable() {
    // Exact match on the level: there is no fall back to a lower row.
    auto it = data.find(MyRegData::getBuildingLv(RETREAT_BUILDING));
    return it == data.end() ? nullptr : it->second;
}
