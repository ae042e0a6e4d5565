/*
 * Turns a sufferer report into a single defense() call on the role at its seat; a null report, an
 * empty seat or a cleared role takes no hit.
 */
#include "game/view/fight/part3D/action/StyleHits.h"

#include <memory>

#include "game/view/fight/FightMain.h"
#include "game/view/fight/part3D/FightRole.h"

void StyleHits::strike(const std::shared_ptr<SuffererReportVO>& sufferer, bool addBuff) {
    if (!sufferer) return;
    FightRole* target = FightMain::getRole(sufferer->team, sufferer->seat);
    if (!target || target->isClear) return;
    auto point = std::make_shared<AtkPointXml>();
    point->dmg = 1;
    target->defense(sufferer, point, true, addBuff, sufferer->dmg);
}
