/*
 * Fills a boss record from the wire form and, separately, its damage ranking. Both readers finish
 * checking their input before they change the record, so a rejected message leaves the held values
 * in place.
 */
#include "game/data/vo/BossVO.h"

#include <string>

#include "runtime/io/Log.h"

std::shared_ptr<BossVO> BossVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<BossVO> vo) {
    if (!arr.isArray() || arr.size() < 5) return nullptr;
    for (size_t i = 0; i < 4; ++i)
        if (!arr[i].isInt()) return nullptr;
    // The fighter is read into a scratch record first, so a malformed fighter
    // leaves a held record as it was.
    auto fighter = FightRoleBaseVO::serverDataToVO(arr[4]);
    if (!fighter) return nullptr;
    if (!vo) vo = std::make_shared<BossVO>();
    vo->type = arr[0].toInt();
    vo->startTime = arr[1].toInt();
    vo->endTime = arr[2].toInt();
    vo->waitTime = arr[3].toInt();
    // A held fighter is refilled from the wire, so screens that hold it see the new values; the
    // scratch one then served only as the check.
    if (vo->fightRoleBaseVO)
        FightRoleBaseVO::serverDataToVO(arr[4], vo->fightRoleBaseVO);
    else
        vo->fightRoleBaseVO = std::move(fighter);
    return vo;
}

// Rows are gathered aside and moved in at the end. An empty list is valid and clears the ranking.
bool BossVO::setHarmList(const rt::Value& list) {
    if (!list.isArray()) return false;
    std::vector<Harm> read;
    read.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const rt::Value& entry = list[i];
        auto role = entry.isArray() && entry[1].isNumber() ? BaseRoleVO::serverDataToVO(entry[0]) : nullptr;
        if (!role) {
            rt::log("data", "BossVO dropped a ranking: entry " + std::to_string(i) + " is malformed");
            return false;
        }
        read.emplace_back(std::move(role), entry[1].toNumber());
    }
    harmData = std::move(read);
    return true;
}
