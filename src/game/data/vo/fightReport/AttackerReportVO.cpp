/*
 * Parses one turn of a fight report into a new object. The outer shape, the acting role and the
 * two flags are checked first; then the buffs before, the action and the buffs after are read
 * straight into the object.
 */
#include "game/data/vo/fightReport/AttackerReportVO.h"

#include "game/data/vo/fightReport/BuffReportList.h"
#include "game/data/vo/fightReport/ReportRead.h"

std::shared_ptr<AttackerReportVO> AttackerReportVO::serverDataToVO(const rt::Value& arr) {
    using namespace reportRead;
    if (!isArrayOf(arr, 5)) return nullptr;
    const rt::Value& who = arr[0];
    const rt::Value& state = arr[2];
    if (!isArrayOf(who, 2) || !isTeam(who[0]) || !isSeat(who[1])) return nullptr;
    if (!isArrayOf(state, 2) || !isFlag(state[0]) || !isFlag(state[1])) return nullptr;
    auto vo = std::make_shared<AttackerReportVO>();
    vo->attTeam = std::string(who[0].stringView());
    vo->attSeat = who[1].toInt();
    vo->isGiddy = state[0].toBool();
    vo->isNoskill = state[1].toBool();
    // These readers fill vo as they go, so a failure midway drops the partly filled object instead
    // of returning it.
    if (!readBuffList(arr[1], vo->agoBuff) || !vo->readAction(arr[3]) ||
        !readBuffList(arr[4], vo->afterBuff)) {
        return nullptr;
    }
    return vo;
}

bool AttackerReportVO::readAction(const rt::Value& action) {
    using namespace reportRead;
    // A turn without an action is valid: isAtt stays false and styleList empty.
    if (isAbsent(action)) return true;
    if (!isArrayOf(action, 2)) return false;
    const rt::Value& skill = action[0];
    const rt::Value& styles = action[1];
    if (!isArrayOf(skill, 2) || !skill[0].isNumber() || !skill[1].isNumber() || !isList(styles)) return false;
    isAtt = true;
    attSkill = skill[0].toInt();
    mp = skill[1].toInt();
    for (size_t i = 0; i < styles.size(); ++i) {
        auto style = StyleReportVO::serverDataToVO(styles[i]);
        // A false result may leave isAtt set and some styles added, so the caller must discard the
        // object.
        if (!style) return false;
        styleList.push_back(std::move(style));
    }
    return true;
}
