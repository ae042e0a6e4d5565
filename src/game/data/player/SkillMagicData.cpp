/*
 * Loads the inner-power skills from the first well-formed snapshot after init and reports to the
 * start-up barrier. The list keeps the server's order, and the skill set held by SkillStyleData
 * indexes the same objects by table id, so that set must exist before the snapshot arrives.
 */
#include "game/data/player/SkillMagicData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/SkillStyleData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

void SkillMagicData::init() {
    data.clear();
    DataManager::addReceiveInitData();
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_MAGIC_DATA),
                                   rt::listener(&SkillMagicData::onData));
}

void SkillMagicData::onData(const rt::Value& records) {
    if (!records.isArray()) {
        rt::log("data", "SkillMagicData dropped message 1012 type " +
                            std::to_string(SkillPack::RECV_MAGIC_DATA) + ": not a list of records");
        return;
    }
    // Removed only once the payload proves to be a list; until then the handler keeps listening.
    EventManager::removeEventListener(SkillPack::eventOf(SkillPack::RECV_MAGIC_DATA),
                                      rt::listener(&SkillMagicData::onData));
    for (size_t i = 0; i < records.size(); ++i) {
        const rt::Value& record = records[i];
        if (!record.isArray() || !record[1].isInt()) {
            rt::log("data", "SkillMagicData dropped record " + std::to_string(i) +
                                ": not a inner-power skill record");
            continue;
        }
        auto vo = SkillMagicVO::serverDataToVO(record);
        // This copy of the pointer has to be taken before the move into data empties vo.
        SkillStyleData::skillSetVO->magicData[vo->tableId] = vo;
        data.push_back(std::move(vo));
    }
    // Bad records are skipped one by one and do not hold back the report.
    DataManager::receiveInitData("SkillMagicData");
}
