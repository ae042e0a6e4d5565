/*
 * Reads a formation after checking that all eleven elements are whole numbers.
 */
#include "game/data/vo/LineupVO.h"

std::shared_ptr<LineupVO> LineupVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<LineupVO> vo) {
    if (!arr.isArray() || arr.size() < SERVER_SIZE) return nullptr;
    for (size_t i = 0; i < SERVER_SIZE; ++i)
        if (!arr[i].isInt()) return nullptr;
    if (!vo) vo = std::make_shared<LineupVO>();
    vo->serverId = arr[0].toInt();
    vo->tableId = arr[1].toInt();
    vo->gridUidVector[0] = 0;
    // The cells start at element 2: cell 1 comes from arr[2] and cell 9 from arr[10], the last one
    // checked.
    for (int cell = 1; cell <= CELLS; ++cell) vo->gridUidVector[cell] = arr[1 + cell].toInt();
    return vo;
}
