/*
 * Fetches the help texts and picks tips from them. The three containers are optional: they are
 * unset until the first answer and again after reset, and the tip lookup tests for this. Rows of
 * the tip type go into a map and a list as well as the main map, all sharing one record.
 */
#include "game/data/table/UiHelpTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/UiHelpPack.h"
#include "runtime/loop/Random.h"

namespace {

// The support numbers may come as JSON numbers; they are texts to the client
// all the same.
std::string textOf(const rt::Value& v) {
    if (v.isString()) return std::string(v.stringView());
    if (v.isNumber()) return v.toString();
    return {};
}

}  // namespace

void UiHelpTable::init() {
    const std::string event = UiHelpPack::eventOf(UiHelpPack::RECV_UIHELP_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &UiHelpTable::onTable, &UiHelpPack::getUiHelpTable, event, false);
}

void UiHelpTable::onTable(const rt::Value& table) {
    // Created before the walk because addRow dereferences all three unchecked; emplace also drops
    // the rows of an earlier answer.
    data.emplace();
    tipsData.emplace();
    tipsArr.emplace();
    TableRows::forEach(table, "ui_help_table", [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        addRow(std::move(vo));
        return true;
    });
    TableManager::completeNumAdd(SHARED_OBJ_KEY);
}

std::shared_ptr<UiHelpTableVO> UiHelpTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Only id and type are required. A row of two columns is accepted, with system and txt empty.
    if (!row.isArray() || !cells[0].isInt() || !cells[1].isNumber()) return nullptr;
    auto vo = TableRows::make<UiHelpTableVO>();
    vo->id = cells[0].toInt();
    vo->type = cells[1].toInt();
    vo->system = textOf(cells[2]);
    vo->txt = textOf(cells[3]);
    return vo;
}

void UiHelpTable::addRow(std::shared_ptr<UiHelpTableVO> vo) {
    if (vo->type == TIPS_TYPE) {
        (*tipsData)[vo->id] = vo;
        // A repeated tip id replaces the map's entry but adds a second one here, so both rows can
        // be drawn at random.
        tipsArr->push_back(vo);
    }
    // Read out first, as the pointer is moved from in the next statement.
    const int id = vo->id;
    (*data)[id] = std::move(vo);
}

std::string UiHelpTable::getStrByNum(int needId) {
    if (!tipsData || !tipsArr || tipsArr->empty()) return {};
    // A negative id asks for a random tip; an id that is no tip falls through to one too.
    if (needId >= 0) {
        auto it = tipsData->find(needId);
        if (it != tipsData->end()) return it->second->txt;
    }
    // Rounded, not truncated: the first and last tips come up half as often
    // as the inner ones, and with one tip the index is always 0.
    const size_t last = tipsArr->size() - 1;
    const double r = rt::Random::next();
    // With five tips last is 4: a draw of 0.1 gives floor(0.9) = 0 and 0.2 gives floor(1.3) = 1,
    // so index 0 takes draws below 0.125 and index 1 those from there up to 0.375.
    const auto index = static_cast<size_t>(std::floor(r * static_cast<double>(last) + 0.5));
    return (*tipsArr)[std::min(index, last)]->txt;
}

void UiHelpTable::reset() {
    data.reset();
    tipsData.reset();
    tipsArr.reset();
}
