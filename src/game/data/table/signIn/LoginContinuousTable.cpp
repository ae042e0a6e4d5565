/*
 * Loads the consecutive-login rewards into two parallel lists, the rows themselves and their day
 * numbers. init registers onComplete with the loader, and onComplete rebuilds both lists from the
 * table it is given.
 */
#include "game/data/table/signIn/LoginContinuousTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/server/pack/LoginRewardPack.h"

void LoginContinuousTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LoginContinuousTable::onComplete,
                            &LoginRewardPack::getContinuousTable,
                            LoginRewardPack::eventOf(LoginRewardPack::GET_CONTINUOUS_TABLE), false);
}

void LoginContinuousTable::onComplete(const rt::Value& table) {
    // A table loads once a run; a second load starts the lists afresh.
    data.clear();
    dayArr.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::isRow(r, 2) || !cells[1].isArray()) return false;
        auto vo = TableRows::make<LoginContinuousTableVO>();
        vo->day = cells[0].toInt();
        for (size_t i = 0; i < cells[1].size(); ++i) {
            const rt::Value& p = cells[1][i];
            // One malformed prize rejects the whole row, before either list has grown.
            if (!TableRows::numbers(p, 3)) return false;
            vo->prizes.push_back(TableRows::make<PrizeVO>(p[0].toInt(), p[1].toInt(), p[2].toInt()));
        }
        // Both lists grow together, so an index into dayArr also fits data. The day must be read
        // before the next line moves vo away.
        dayArr.push_back(vo->day);
        data.push_back(std::move(vo));
        return true;
    });
}
