/*
 * Reads a martial skill record of fixed positions into a new or existing skill.
 */
#include "game/data/vo/SkillVO.h"

#include <utility>

std::shared_ptr<SkillVO> SkillVO::serverDataToVO(const rt::Value& record, std::shared_ptr<SkillVO> vo) {
    if (!record.isArray()) return nullptr;
    if (!vo) vo = std::make_shared<SkillVO>();
    vo->tableId = record[1].toInt();
    vo->lv = record[2].toInt();
    // Six styles take positions 3 to 8, which is why studyNum follows at 9.
    for (size_t i = 0; i < vo->styleLvList.size(); ++i) vo->styleLvList[i] = record[3 + i].toInt();
    vo->studyNum = record[9].toInt();
    vo->addRate = record[10].toBool();
    return vo;
}
