/*
 * Turns one buff record into what is seen on its role: play looks up the table row, then drives
 * the icon, the effect and the bars in that order. The record and row it stores are what hide
 * later uses to take the max-HP bonus back.
 */
#include "game/view/fight/buff/Buff.h"

#include "game/data/table/BuffTable.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/buff/BuffEffect.h"
#include "game/view/fight/buff/BuffIcon.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/fight/scene/FlyImg.h"

Buff::Buff(FightRole& owner)
    : role(&owner), effect_(std::make_shared<BuffEffect>()), icon_(std::make_shared<BuffIcon>()) {}

Buff::~Buff() = default;

bool Buff::play(std::shared_ptr<BuffReportVO> report, bool together, bool special) {
    if (!report) return false;
    buffReportVO = std::move(report);
    buffTableVO = BuffTable::getRow(buffReportVO->buffTableId);
    // The record names its role; a seat that holds none keeps the owner.
    if (FightRole* named = FightMain::getRole(buffReportVO->team, buffReportVO->seat)) role = named;
    if (!buffTableVO) return false;
    if (buffTableVO->mainBuffId == 0 && buffTableVO->icon != 0)
        icon_->play(*buffReportVO, *buffTableVO, *role);
    bool signals = false;
    if (buffTableVO->effect != 0) {
        // The effect's answer is passed on unchanged; the bars move at once either way, without
        // waiting for the animation.
        signals = effect_->play(buffReportVO, buffTableVO, together, special, *role);
    }
    changeBars();
    return signals;
}

void Buff::changeBars() {
    const int attr = buffTableVO->attr;
    const int num = buffReportVO->num;
    const double flyX = role->selfX;
    const double flyY = role->selfY + FightRole::FLY_BLOOD_OFFSET_Y;
    // A loss arrives as a negative number and is passed on as a positive amount: -120 floats 120
    // and calls updateHpBar(120, true). Zero changes neither bar.
    if (FightConfig::has(FightConfig::NEED_FLY_HP_BUFF, attr) && num < 0) {
        FlyImg::flyDelHp(-num, flyX, flyY);
        role->roleBar->updateHpBar(-num, true);
    }
    if (FightConfig::has(FightConfig::NEED_FLY_MP_BUFF, attr) && num > 0) {
        FlyImg::flyAddMp(num, flyX, flyY);
        role->roleBar->updateMpBar(num, false);
    }
    if (attr == FightConfig::ADD_MAX_BUFF) role->roleBar->updateHpMax(num, buffReportVO->buffTableId, false);
}

void Buff::hide() {
    // The bonus is taken back under the same buffTableId it was granted with.
    effect_->hide();
    icon_->hide();
    if (buffTableVO && buffTableVO->attr == FightConfig::ADD_MAX_BUFF && buffReportVO) {
        role->roleBar->updateHpMax(0, buffReportVO->buffTableId, true);
    }
}

// Leaves the effect and any max-HP bonus in place.
void Buff::clearIcon() {
    icon_->hide();
}
