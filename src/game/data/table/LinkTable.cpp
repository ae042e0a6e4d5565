#include "game/data/table/LinkTable.h"

#include <vector>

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
        // A missing or non-numeric part reads as 0.
        const std::vector<int> types = TableRows::intList(cells[2]);
        vo->mainnType = types.empty() ? 0 : types[0];
        vo->subType = types.size() > 1 ? types[1] : 0;
        TableRows::slot(data, vo->id) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("LinkTable");
}

std::shared_ptr<LinkTableVO> LinkTable::getTableVO(int id) {
    auto it = data.find(id);
    return it == data.end() ? nullptr : it->second;
}
