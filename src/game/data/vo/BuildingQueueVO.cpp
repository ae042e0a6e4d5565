#include "game/data/vo/BuildingQueueVO.h"

#include "engine/util/TimeUtils.h"

void BuildingQueueVO::serverDataToVO(const rt::Value& row) {
    needTime = row[0].toInt();
    isOpen = row[2].toBool();
    startTime = row[3].toUint();
    // The fraction of the present second counts, so a queue whose time ran
    // out exactly now is no longer counting.
    const double now = TimeUtils::getTime() / 1000;
    isNeedTiming = needTime > now - startTime;
    const bool isLock = row[1].toBool();
    isCan = isOpen && (!isLock || !isNeedTiming);
}
