#include "game/data/vo/FightRoleBaseVO.h"

#include <utility>

namespace {

constexpr size_t PLACE_SIZE = 6;
constexpr size_t POINTS_SIZE = 2;
constexpr size_t ATTRIBUTES_SIZE = 13;

bool isArrayOf(const rt::Value& v, size_t minSize) {
    return v.isArray() && v.size() >= minSize;
}

// An empty seat is null, 0 or false; anything else present must be a record.
bool isSkillSeat(const rt::Value& entry) {
    return !entry.toBool() || entry.isArray();
}

bool isSkillList(const rt::Value& list, size_t seats) {
    if (!isArrayOf(list, seats)) return false;
    for (size_t k = 0; k < seats; ++k)
        if (!isSkillSeat(list[k])) return false;
    return true;
}

bool isServerForm(const rt::Value& arr) {
    return isArrayOf(arr, FightRoleBaseVO::SERVER_SIZE) && isArrayOf(arr[0], PLACE_SIZE) &&
           BaseRoleVO::isServerForm(arr[1]) && isArrayOf(arr[2], POINTS_SIZE) &&
           isArrayOf(arr[3], ATTRIBUTES_SIZE) && isSkillList(arr[4], 6) && isSkillList(arr[5], 3) &&
           isSkillList(arr[6], 3);
}

// Refills each seat's record in place, so a fighter's skill objects keep
// their identity across reports; a seat that is empty now loses its record.
template <typename VO, size_t N>
void fillSeats(std::array<std::shared_ptr<VO>, N>& seats, const rt::Value& list) {
    for (size_t k = 0; k < N; ++k) {
        const rt::Value& entry = list[k];
        seats[k] = entry.toBool() ? VO::serverDataToVO(entry, std::move(seats[k])) : nullptr;
    }
}

}  // namespace

std::shared_ptr<FightRoleBaseVO> FightRoleBaseVO::serverDataToVO(const rt::Value& arr,
                                                                 std::shared_ptr<FightRoleBaseVO> role) {
    if (!isServerForm(arr)) return nullptr;
    if (!role) role = std::make_shared<FightRoleBaseVO>();

    const rt::Value& place = arr[0];
    role->team = place[0].isNullish() ? std::string() : place[0].toString();
    role->seat = place[1].toInt();
    role->type = place[2].toInt();
    role->quality = place[3].toInt();
    role->icon = place[4].toInt();
    role->bossBar = place[5].toInt();

    // The same summary object, so its oldVipLv keeps this role's last VIP.
    role->baseRoleVO = BaseRoleVO::serverDataToVO(arr[1], std::move(role->baseRoleVO));

    role->hp = arr[2][0].toInt();
    role->mp = arr[2][1].toInt();

    const rt::Value& a = arr[3];
    role->maxHp = a[0].toInt();
    role->normalAtt = a[1].toInt();
    role->magicAtt = a[2].toInt();
    role->normalDef = a[3].toInt();
    role->magicDef = a[4].toInt();
    role->maxMp = a[5].toInt();
    role->rageAdd = a[6].toInt();
    role->agile = a[7].toInt();
    role->crit = a[8].toNumber();
    role->block = a[9].toNumber();
    role->blockDmg = a[10].toNumber();
    role->hit = a[11].toNumber();
    role->critDmg = a[12].toInt();

    fillSeats(role->skillList, arr[4]);
    fillSeats(role->byList, arr[5]);
    fillSeats(role->magicList, arr[6]);
    return role;
}
