#include "game/data/vo/SkillQueueVO.h"

#include "engine/util/TimeUtils.h"

void SkillQueueVO::serverDataToVO(const rt::Value& row) {
    needTime = row[0].toInt();
    isOpen = row[1].toBool();
    startTime = row[2].toUint();
    const double now = TimeUtils::getTime() / 1000;
    // Worked out once per read: needTime 60 from startTime 1000 gives false at 1060, true at 1061.
    isCan = needTime < now - startTime;
}
