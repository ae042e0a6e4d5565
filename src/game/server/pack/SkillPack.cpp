/*
 * Builds skill requests from plain ints and vectors, encodes them as JSON in one local send, and
 * announces replies as events. No skill state is kept or checked here.
 */
#include "game/server/pack/SkillPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

// Keeps the order and any duplicates of ids; an empty vector gives an empty array.
rt::Value listOf(const std::vector<int>& ids) {
    rt::Value list = rt::Value::array();
    for (int id : ids) list.push(id);
    return list;
}

void send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::SKILL, type, PackUtil::dataToJsonByte(data));
}

}  // namespace

std::string SkillPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void SkillPack::getSkillTable(const std::vector<int>& tableIdList) {
    send(GET_SKILL_TABLE, listOf(tableIdList));
}

void SkillPack::styleLvUp(int tableId, int styleId) {
    send(STYLE_LV_UP, rt::Value::array({tableId, styleId}));
}

// Single-id requests carry a bare number, so study(12) sends 12, not [12].
void SkillPack::study(int tableId) {
    send(STUDY_SKILL, tableId);
}

void SkillPack::addStudyRate(int tableId) {
    send(ADD_RATE_STUDY_SKILL, tableId);
}

void SkillPack::skillLvUp(int tableId) {
    send(SKILL_LV_UP, tableId);
}

void SkillPack::setSkill(const std::vector<int>& seats) {
    send(SEND_SET_SKILL, listOf(seats));
}

// No table types are named because this message's tables are pushed as plain JSON.
void SkillPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "SkillPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
