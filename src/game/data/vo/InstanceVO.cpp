/*
 * Builds a new pass record on each call, once the form and the mode have been checked; unlike the
 * refilling readers it takes no object to reuse.
 */
#include "game/data/vo/InstanceVO.h"

#include "game/data/table/InstanceTable.h"
#include "game/data/table/TableRows.h"

std::shared_ptr<InstanceVO> InstanceVO::serverDataToVO(const rt::Value& arr) {
    if (!TableRows::numbers(arr, 5) || !arr[0].isInt()) return nullptr;
    const int mode = arr[1].toInt();
    // Modes 0 and 1 pass; -1 or 2 gives null.
    if (mode < 0 || mode >= InstanceTable::MODES) return nullptr;
    auto vo = std::make_shared<InstanceVO>();
    vo->id = arr[0].toInt();
    vo->mode = mode;
    vo->modeScore_1 = arr[2].toInt();
    vo->modeScore_2 = arr[3].toInt();
    vo->modeScore_3 = arr[4].toInt();
    return vo;
}
