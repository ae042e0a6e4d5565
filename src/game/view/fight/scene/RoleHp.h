#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/ui/progressBar/ProgressBarStretch.h"
#include "game/data/vo/FightRoleBaseVO.h"

// The bar over a fight role: its name, its HP bar and its inner-power (MP)
// bar, from the group "ui3d/fightRoleBar/fightRoleBar.xml" whose children
// "hpBar" and "mpBar" are the bar skins, 57 px long, each change tweened
// over 500 ms.
//
// The bar changes hp, maxHp and mp in the role's record itself (the record
// is shared with the fight model). A buff that raises max HP is remembered
// by its id, so playing it again replaces its bonus and its end takes back
// exactly what it gave. The bar stands 29 px left of the role's origin
// whichever way the role faces: it is mirrored back when the role is.
//
// Made once with its fight role and reused for every fight.
class RoleHp : public Sprite3DGroup {
public:
    static constexpr std::string_view URL = "ui3d/fightRoleBar/fightRoleBar.xml";
    static constexpr int BAR_LENGTH = 57;
    static constexpr int BAR_OFFSET_X = -29;
    static constexpr int REVERSE_BAR_OFFSET_X = 30;
    static constexpr int BAR_OFFSET_Y = -6;
    static constexpr int TWEEN_TIME = 500;
    static constexpr int NAME_X = -20;
    static constexpr int NAME_Y = 14;

    RoleHp();

    std::shared_ptr<ProgressBarStretch> hpBar;
    std::shared_ptr<ProgressBarStretch> mpBar;
    std::shared_ptr<Sprite3D> nameSprite;
    std::shared_ptr<FightRoleBaseVO> data;
    // Buff id to the max-HP bonus it granted.
    std::map<int, int> maxHpChange;

    // The name as markup in the role's colour.
    static std::string nameHtml(const FightRoleBaseVO& vo);

    void setData(std::shared_ptr<FightRoleBaseVO> vo);
    // isDel: amount is taken off (not below 0); otherwise added (not above
    // the maximum).
    void updateHpBar(int amount, bool isDel);
    void updateHpMax(int amount, int buffId, bool isDel);
    void updateMpBar(int amount, bool isDel);
    // true: facing right (unmirrored); false: mirrored.
    void turnRound(bool b);
    void clear();

protected:
    void setupXml(const std::shared_ptr<const GroupXml>& description) override;

private:
    void drawName();
    void showHp();
    void showMp();

    bool requested_ = false;
};
