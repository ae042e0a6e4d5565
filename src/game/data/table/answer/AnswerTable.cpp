/*
 * Loads the quiz questions into two containers that share the same objects. init hands onComplete
 * to the loader; onComplete empties both containers together, fills them row by row and reports to
 * TableManager.
 */
#include "game/data/table/answer/AnswerTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/AnswerPack.h"

void AnswerTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &AnswerTable::onComplete, &AnswerPack::getAnswerTable,
                            AnswerPack::eventOf(AnswerPack::ANSWER_TABLE), false);
}

void AnswerTable::onComplete(const rt::Value& table) {
    data.clear();
    arr.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::isRow(r, 7)) return false;
        auto vo = TableRows::make<AnswerTableVO>();
        vo->id = cells[0].toInt();
        // Listed in column order: texts[0], quest, takes cell 1 and texts[5], trueAnswer, takes
        // cell 6.
        std::string* const texts[] = {&vo->quest,   &vo->answerA, &vo->answerB,
                                      &vo->answerC, &vo->answerD, &vo->trueAnswer};
        for (int i = 0; i < 6; ++i) *texts[i] = TableRows::text(cells[1 + i]);
        // Copied here and moved only in the next line, since vo is empty after the move. A
        // repeated id replaces the map entry but stays twice in arr.
        TableRows::slot(data, vo->id) = vo;
        arr.push_back(std::move(vo));
        return true;
    });
    TableManager::completeNumAdd("answerTable");
}
