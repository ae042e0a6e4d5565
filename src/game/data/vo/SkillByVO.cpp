/*
 * Reads a passive skill record; position 0 is skipped and only the outer array is checked.
 */
#include "game/data/vo/SkillByVO.h"

std::shared_ptr<SkillByVO> SkillByVO::serverDataToVO(const rt::Value& record, std::shared_ptr<SkillByVO> vo) {
    if (!record.isArray()) return nullptr;
    if (!vo) vo = std::make_shared<SkillByVO>();
    vo->tableId = record[1].toInt();
    vo->lv = record[2].toInt();
    return vo;
}
