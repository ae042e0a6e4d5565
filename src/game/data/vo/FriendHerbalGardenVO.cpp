/*
 * Reads a visited garden in two stages: the whole array is checked before the target is touched,
 * so a rejected record leaves a garden passed in unchanged, and a good one overwrites it or fills
 * a new one.
 */
#include "game/data/vo/FriendHerbalGardenVO.h"

std::shared_ptr<FriendHerbalGardenVO> FriendHerbalGardenVO::serverDataToVO(
    const rt::Value& arr, std::shared_ptr<FriendHerbalGardenVO> vo) {
    if (!arr.isArray() || arr.size() < SERVER_SIZE) return nullptr;
    for (int i = 0; i < SERVER_SIZE; ++i) {
        // Booleans pass in all 14 positions, not only in the three flag ones.
        if (!arr[i].isNumber() && !arr[i].isBool()) return nullptr;
    }
    if (!vo) vo = std::make_shared<FriendHerbalGardenVO>();
    vo->uid = arr[0].toInt();
    vo->farm = arr[1].toInt();
    vo->farmStartTime = arr[2].toInt();
    vo->isFarmHelp = !arr[3].toBool();
    vo->isFarmSteal = !arr[4].toBool();
    vo->isTreeHelp = !arr[5].toBool();
    vo->farmerQuality = arr[6].toInt();
    vo->farmerLv = arr[7].toInt();
    vo->farmerTime = arr[8].toInt();
    vo->currentTreeHelpNum = arr[9].toInt();
    vo->maxTreeHelpNum = arr[10].toInt();
    vo->gardenLv = arr[11].toInt();
    vo->stealNum = arr[12].toInt();
    // A plain number read as sent, unlike isFarmHelp above, which is the negated element 3.
    vo->farmHelp = arr[13].toInt();
    return vo;
}
