/*
 * Chooses the spark for a hit, places it and takes it off again. play works out the set and the
 * position, then puts the sprite on the scene's parent3D5 layer. PLAY_END leads through onPlayEnd
 * to clear, which only detaches the sprite, so the next play can use it again.
 */
#include "game/view/fight/scene/Fire.h"

#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/EffectView.h"
#include "game/view/fight/scene/FightRole.h"

Fire::Fire(FightRole& role) : role_(&role) {
    setIsPlaying(true);
    addEventListener(PLAY_END, rt::listener(this, &Fire::onPlayEnd));
}

// A parry shows its spark unless this last hit kills; the role's hp is still
// the one before the hit, as the spark comes before the damage.
void Fire::play(const SuffererReportVO& suffererVo, const AtkPointXml* atkPointXml, bool isDie) {
    const bool teamA = role_->fightRoleBaseVo && role_->fightRoleBaseVo->team == FightMain::TEAM_A;
    // Later choices override earlier ones: the attack point's fire, then the parry, then the
    // block. With fireX 20 and the role at 300, x becomes 320 for team a and 280 otherwise.
    int id = atkPointXml ? atkPointXml->fireId : 0;
    double px = role_->x + (atkPointXml ? (teamA ? atkPointXml->fireX : -atkPointXml->fireX) : 0);
    double py = role_->y + (atkPointXml ? atkPointXml->fireY : 0);
    if (suffererVo.styleId != 0) {
        const int hp = role_->fightRoleBaseVo ? role_->fightRoleBaseVo->hp : 0;
        if (!(isDie && hp <= 0)) id = PARRY_FIRE;
    }
    if (suffererVo.isBlock) {
        id = BLOCK_FIRE;
        px = role_->x;
        py = role_->y;
    }
    if (id == 0) return;
    auto texture = FightLoad::fireTexture(id);
    auto& scene = FightMain::fight3D;
    if (!texture || !scene) return;
    x = px;
    y = py;
    scaleX = teamA ? 1 : -1;
    setup(texture);
    setIsPlaying(true);
    if (parent() != scene->parent3D5.get()) {
        // The lock gives null unless a shared_ptr owns this spark, and then nothing is added.
        if (auto self = std::static_pointer_cast<DisplayObject3D>(weak_from_this().lock()))
            scene->parent3D5->addChild(self);
    }
}

void Fire::clear() {
    if (Sprite3D* owner = parent()) owner->removeChild(this);
}

void Fire::present() {
    EffectView::presentAdditive(*this);
}

void Fire::onPlayEnd(const rt::Value&) {
    clear();
}
