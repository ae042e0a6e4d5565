/*
 * Reads an inner-power record, checking only that it is an array, so a short one still fills vo.
 */
#include "game/data/vo/SkillMagicVO.h"

std::shared_ptr<SkillMagicVO> SkillMagicVO::serverDataToVO(const rt::Value& record,
                                                           std::shared_ptr<SkillMagicVO> vo) {
    if (!record.isArray()) return nullptr;
    if (!vo) vo = std::make_shared<SkillMagicVO>();
    vo->tableId = record[1].toInt();
    vo->lv = record[2].toInt();
    return vo;
}
