/*
 * Fills the passive skill list from the first well-formed snapshot after init, then reports to the
 * start-up barrier. Each record becomes one object that both the list and the current skill set's
 * index share, so SkillStyleData must have created that set first.
 */
#include "game/data/player/SkillByData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/SkillStyleData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

void SkillByData::init() {
    data.clear();
    DataManager::addReceiveInitData();
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_BY_DATA),
                                   rt::listener(&SkillByData::onData));
}

void SkillByData::onData(const rt::Value& records) {
    if (!records.isArray()) {
        rt::log("data", "SkillByData dropped message 1012 type " + std::to_string(SkillPack::RECV_BY_DATA) +
                            ": not a list of records");
        return;
    }
    // Unsubscribed only after the list check, so a malformed message leaves the handler waiting
    // for the next one.
    EventManager::removeEventListener(SkillPack::eventOf(SkillPack::RECV_BY_DATA),
                                      rt::listener(&SkillByData::onData));
    for (size_t i = 0; i < records.size(); ++i) {
        const rt::Value& record = records[i];
        if (!record.isArray() || !record[1].isInt()) {
            rt::log("data",
                    "SkillByData dropped record " + std::to_string(i) + ": not a passive skill record");
            continue;
        }
        auto vo = SkillByVO::serverDataToVO(record);
        // Indexed before the move below, which leaves vo empty.
        SkillStyleData::skillSetVO->byData[vo->tableId] = vo;
        data.push_back(std::move(vo));
    }
    // Reported even when the list is empty or records were dropped; otherwise the barrier would
    // keep waiting.
    DataManager::receiveInitData("SkillByData");
}
