/*
 * Reads a mine and its nested owner summary, checking both before anything is written.
 */
#include "game/data/vo/MineVO.h"

std::shared_ptr<MineVO> MineVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<MineVO> vo) {
    if (!arr.isArray() || arr.size() < 7) return nullptr;
    for (int i = 1; i <= 5; ++i) {
        if (!arr[i].isNumber()) return nullptr;
    }
    // Checked ahead of the fill, because a summary refused later would leave vo half updated.
    if (!BaseRoleVO::isServerForm(arr[6])) return nullptr;
    if (!vo) vo = std::make_shared<MineVO>();
    vo->hostUid = arr[1].toInt();
    vo->guardUid = arr[2].toInt();
    vo->levyTime = arr[3].toInt();
    vo->attTime = arr[4].toInt();
    vo->lv = arr[5].toInt();
    vo->baseRole = BaseRoleVO::serverDataToVO(arr[6], vo->baseRole);
    return vo;
}
