/*
 * Applies hp and mp changes to the shared record, holding each within 0 and its maximum.
 */
#include "game/view/fight/part3D/RoleHp.h"

#include <algorithm>

namespace {

int bounded(int value, int delta, bool isDel, int max) {
    // Summed in long long so a large delta cannot overflow int before the clamp.
    const long long next = static_cast<long long>(value) + (isDel ? -1LL : 1LL) * delta;
    return static_cast<int>(std::clamp<long long>(next, 0, std::max(0, max)));
}

}  // namespace

void RoleHp::updateHpBar(int value, bool isDel) {
    if (data) data->hp = bounded(data->hp, value, isDel, data->maxHp);
}

void RoleHp::updateMpBar(int value, bool isDel) {
    if (data) data->mp = bounded(data->mp, value, isDel, data->maxMp);
}
