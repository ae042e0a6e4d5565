/*
 * Fills the answer rewards, keyed by level, from the server's table. init passes onComplete to the
 * loader; onComplete empties data, stores the accepted rows and then reports to TableManager. The
 * class has no getter, so readers search data themselves and must expect a missing level.
 */
#include "game/data/table/answer/AnswerRewardTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/AnswerPack.h"

void AnswerRewardTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &AnswerRewardTable::onComplete, &AnswerPack::getAnswerRewardTable,
                            AnswerPack::eventOf(AnswerPack::ANSWER_REWARD_TABLE), false);
}

void AnswerRewardTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 5)) return false;
        auto vo = TableRows::make<AnswerRewardTableVO>();
        vo->lv = cells[0].toInt();
        vo->totalNum = cells[1].toInt();
        vo->errorNum = cells[2].toInt();
        vo->totalExp = cells[3].toInt();
        vo->time = cells[4].toInt();
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    // Reported under a name that differs from SHARED_OBJ_KEY, and even when no row was accepted.
    TableManager::completeNumAdd("answerRewardTable");
}
