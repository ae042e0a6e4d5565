#include "game/data/table/BuyVitTbale.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/AttrPack.h"

void BuyVitTbale::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &BuyVitTbale::onComplete, &AttrPack::getBuyVitTable,
                            std::string(AttrPack::RECV_EVENT) + std::to_string(AttrPack::GET_BUY_VIT_TABLE),
                            false);
}

void BuyVitTbale::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        if (!TableRows::numbers(r, 2)) return false;
        auto vo = std::make_shared<BuyVitTableVO>();
        vo->rmb = r[1].toInt();
        data[r[0].toInt()] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("buyVitTable");
}
