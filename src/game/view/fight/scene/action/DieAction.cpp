/*
 * Freezes the figure, drops the role's buffs and starts an alpha tween, then hands over at once
 * while the fade runs on by itself.
 */
#include "game/view/fight/scene/action/DieAction.h"

#include "engine/touch/Touch3d.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/view/fight/scene/FightRole.h"

void DieAction::play() {
    if (!role) return;
    if (role->touch3D) role->touch3D->stop();
    icon->setIsPlaying(false);
    icon->mouseEnabled = false;
    role->buffList.clear();
    if (auto self = std::static_pointer_cast<rt::Object>(role->weak_from_this().lock())) {
        fading_ = true;
        QvTween::to(self, FADE_TIME, {{"alpha", 0}});
    }
    nextAction();
}

void DieAction::clear() {
    // Removal goes by role, so the flag limits it to a role this action faded.
    if (fading_ && role) QvTween::del(static_cast<const rt::Object*>(role));
    fading_ = false;
    BaseAction::clear();
}
