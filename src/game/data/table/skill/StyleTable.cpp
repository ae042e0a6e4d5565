/*
 * Stores style rows by id and then level as the skill message brings them, and answers lookups
 * through getTable. init must run before the first push, since it both clears the store and
 * subscribes onRows.
 */
#include "game/data/table/skill/StyleTable.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

void StyleTable::init() {
    data.clear();
    TableManager::completeNumAdd("StyleStyleTable");
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_STYLE_TABLE),
                                   rt::listener(&StyleTable::onRows));
}

// Uses find at both steps, so asking for an unknown style or level creates no entry.
std::shared_ptr<StyleTableVO> StyleTable::getTable(int tableId, int lv) {
    if (lv == 0) lv = 1;
    auto style = data.find(tableId);
    if (style == data.end()) return nullptr;
    auto row = style->second.find(lv);
    return row == style->second.end() ? nullptr : row->second;
}

void StyleTable::onRows(const rt::Value& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        auto vo = StyleTableVO::fromRow(rows[i]);
        if (!vo) {
            rt::log("table", "style table row " + std::to_string(i) + " dropped: not a style row");
            continue;
        }
        // Both keys are copied before vo is moved. Levels 1 and 2 of one style share an inner map,
        // made when its first row arrives.
        const int id = vo->id;
        const int lv = vo->lv;
        data[id][lv] = std::move(vo);
    }
}
