#pragma once

#include <cstdint>
#include <memory>

#include "engine/gpu/Sprite3D.h"
#include "game/view/fight/fightViewData/StyleXml.h"
#include "game/view/ui/login/createRole/EffectAction.h"
#include "runtime/display/DisplayFwd.h"

class FightRoleIcon;
class SkillName;

// The animated figure of the create step: it stands for STAND_MS while the
// badge of its signature skill shows, then plays its four style actions one
// after another with their flying effects, then stands again, until clear()
// or another setSkin. Everything it plays except the stand and the weapon
// layer comes from LoadXml, which the create step has filled for the camp
// before it calls startPlay.
class RoleAction : public Sprite3D {
public:
    static constexpr double STAND_MS = 1500;
    static constexpr int WEAPON_STYLE = 6;
    static constexpr int BADGE_RISE = 140;

    explicit RoleAction(const std::shared_ptr<rt::DisplayObjectContainer>& badgeParent);
    ~RoleAction() override;

    void setSkin(int slot);
    void startPlay(int campId);
    void clear();
    void dispose() override;

    int roleId = 0;
    int campId = 0;
    int cartoonIndex = 0;
    std::shared_ptr<StyleXml> style;
    EffectAction::Running effects;
    std::shared_ptr<FightRoleIcon> role;
    std::shared_ptr<SkillName> skillName;

private:
    void stand();
    void onStandOver();
    void playStyle(int key);
    void onEnterFrame(const rt::Value&);
    void startEffects(int frame);

    std::weak_ptr<rt::DisplayObjectContainer> badgeParent_;
    uint64_t standTimer_ = 0;
};
