/*
 * Turns one mail array into a letter in two passes: the whole array is checked first, and only
 * then is a field written, so a refused array leaves the caller's letter untouched.
 */
#include "game/data/vo/MailVO.h"

namespace {

bool isPrize(const rt::Value& p) {
    return p.isArray() && p[0].isInt() && p[1].isInt() && p[2].isNumber();
}

}  // namespace

bool MailVO::isServerForm(const rt::Value& arr) {
    // Positions 2, 4, 5 and 7 are not checked here: a text that is no string is read as empty.
    if (!arr.isArray() || arr.size() < 8 || !arr[0].isInt() || !arr[1].isInt() || !arr[3].isNumber() ||
        !arr[6].isArray()) {
        return false;
    }
    for (size_t i = 0; i < arr[6].size(); ++i) {
        // One malformed prize refuses the whole letter.
        if (!isPrize(arr[6][i])) return false;
    }
    return true;
}

std::shared_ptr<MailVO> MailVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<MailVO> vo) {
    if (!isServerForm(arr)) return nullptr;
    if (!vo) vo = std::make_shared<MailVO>();
    vo->id = arr[0].toInt();
    vo->uid = arr[1].toInt();
    vo->roleName = arr[2].isString() ? std::string(arr[2].stringView()) : std::string();
    vo->time = arr[3].toNumber() * 1000;
    vo->title = arr[4].isString() ? std::string(arr[4].stringView()) : std::string();
    vo->info = arr[5].isString() ? std::string(arr[5].stringView()) : std::string();
    // A refilled letter still holds its earlier prizes, and the loop below only appends.
    vo->data.clear();
    const rt::Value& prizes = arr[6];
    for (size_t i = 0; i < prizes.size(); ++i) {
        vo->data.push_back(
            std::make_shared<PrizeVO>(prizes[i][0].toInt(), prizes[i][1].toInt(), prizes[i][2].toInt()));
    }
    vo->isLook = arr[7].toBool();
    return vo;
}
