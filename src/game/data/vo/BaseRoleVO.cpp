/*
 * Reads the positional role summary into a new or held object. Only the array's form is tested,
 * and that happens before anything is written, so a rejected message leaves a held object
 * unchanged.
 */
#include "game/data/vo/BaseRoleVO.h"

#include <utility>

namespace {

// A text field of a message: absent or null is no text.
std::string textOf(const rt::Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace

bool BaseRoleVO::isServerForm(const rt::Value& arr) {
    // Only the length is checked: 25 elements fail, 26 pass, and elements after the 27th are
    // ignored.
    return arr.isArray() && arr.size() >= SERVER_MIN_SIZE;
}

std::shared_ptr<BaseRoleVO> BaseRoleVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<BaseRoleVO> vo) {
    if (!isServerForm(arr)) return nullptr;
    if (!vo) vo = std::make_shared<BaseRoleVO>();
    vo->uid = arr[0].toInt();
    vo->name = textOf(arr[1]);
    vo->txt = textOf(arr[2]);
    vo->sex = arr[3].toInt();
    vo->gangId = arr[4].toInt();
    vo->lv = arr[5].toInt();
    vo->exp = arr[6].toInt();
    vo->styleId = arr[7].toInt();
    vo->camp = arr[8].toInt();
    vo->weaponStyle = arr[9].toInt();
    vo->strength = arr[10].toInt();
    vo->rank = arr[11].toInt();
    // Must run before vip is overwritten. A held VIP 2 refilled with 3 gives oldVipLv 2 and vip 3;
    // a new object starts from 0.
    vo->oldVipLv = vo->vip;
    vo->vip = arr[12].toInt();
    vo->realm = arr[13].toInt();
    vo->teamRank = arr[14].toInt();
    // Roles 1 and 2 count a team of two whatever the summary says.
    vo->teamNum = vo->uid == 1 || vo->uid == 2 ? 2 : arr[15].toInt();
    vo->teamLv = arr[16].toInt();
    vo->teamStrength = arr[17].toInt();
    vo->guildId = arr[18].toInt();
    vo->guildName = textOf(arr[19]);
    vo->practice = arr[20].toInt();
    vo->ge = arr[21].toInt();
    vo->regX = arr[22].toInt();
    vo->regY = arr[23].toInt();
    vo->teamNumMax = arr[24].toInt();
    vo->lastLeaveTime = arr[25].toInt();
    // A missing name is stored as empty text, so a refill also clears a former team mate.
    vo->teamerName = textOf(arr[26]);
    return vo;
}
