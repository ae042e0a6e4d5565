#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/fightReport/AttackerReportVO.h"
#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/buff/BuffList.h"
#include "game/view/fight/fightViewData/AtkPointXml.h"
#include "game/view/fight/scene/ActionList.h"
#include "game/view/fight/scene/BusyInfo.h"
#include "game/view/fight/scene/FightRoleIcon.h"
#include "game/view/fight/scene/RoleHp.h"
#include "runtime/loop/RunLoop.h"

class DropList;
class Effect;
class Fire;
class Shadow;
class SkillName;
class Touch3d;

// One fighter on the fight scene: its figure and bars, its place and facing
// by team and seat, and the glue between the round reports and its action
// list. It plays an attacker record (before-buffs, stun and silence, then
// the attack chain), takes hits (numbers, fire, HP, the target chain) and
// plays the after-buffs when its chain and effects are done.
//
// The controller owns eighteen roles, one per team and seat, and reuses them
// from fight to fight: update puts a role into a fight, clearAll takes it
// out. The record is shared with the model's team list; the bars change its
// hp and mp in place during playback.
class FightRole : public Sprite3D, public ITweenTarget {
public:
    struct Point {
        double x = 0;
        double y = 0;
    };

    static constexpr EventName SHOW_TIPS = "fight_frame_show_role_tips";
    static constexpr EventName UPDATA_BOSS_AVATAR = "fight_frame_updata_boss_avatar";
    static constexpr int FLY_BLOOD_OFFSET_Y = -145;
    static constexpr int FLY_MP_OFFSET_Y = -145;
    static constexpr int FLY_DODGE_OFFSET_Y = -145;
    static constexpr int SKILL_OFFSET_X = 0;
    static constexpr int SKILL_OFFSET_Y = -140;
    static constexpr int SKILL_NAME_MC_FRAMES = 32;
    static constexpr std::string_view STAND_XML = "fightStand_6.xml";
    static constexpr std::string_view DODGE_SOUND = "sound/dodge.mp3";

    FightRole();
    ~FightRole() override;
    FightRole(const FightRole&) = delete;
    FightRole& operator=(const FightRole&) = delete;

    std::shared_ptr<FightRoleBaseVO> fightRoleBaseVo;
    std::string actionKey;
    double selfX = 0;
    double selfY = 0;
    std::shared_ptr<FightRoleIcon> roleIcon;
    std::shared_ptr<Shadow> shadow;
    std::shared_ptr<Fire> fire;
    std::shared_ptr<RoleHp> roleBar;
    BusyInfo busyInfo;
    ActionList actionList;
    BuffList buffList;
    // The skill effects of the role's attacks still playing.
    std::set<std::shared_ptr<Effect>> effectDic;
    std::shared_ptr<Touch3d> touch3D;
    bool isFly = false;
    int currStyleIndex = 0;
    // Holds no fight.
    bool isClear = true;
    std::shared_ptr<AttackerReportVO> atkReport;
    // Made at the first skill attack, on the fight overlay.
    std::shared_ptr<SkillName> skillName;
    // The prizes this role lets fall; made when it falls with prizes.
    std::shared_ptr<DropList> dropList;

    // The seat's position on the scene: its entry in the team's seat table
    // from the scene centre; the origin for a seat outside 1 to 9.
    static Point sitePoint(std::string_view team, int seat);

    void update(std::shared_ptr<FightRoleBaseVO> record);
    void turnRound();
    void attack(std::shared_ptr<AttackerReportVO> report);
    void showSkillName();
    // Lets the prizes of this role's seat in the current round fall.
    void showDrop();
    void playAfterBuff();
    void defense(const std::shared_ptr<SuffererReportVO>& suffererVo,
                 const std::shared_ptr<AtkPointXml>& atkPointXml, bool isDie, bool addBuff, int dmg);
    void addMp(int mp);
    // The fight stance, as each chain ends.
    void stand();
    void clearAll();

    // Runs, dodges and the fade of a death tween the role itself.
    bool getTweenValue(std::string_view name, double& value) const override;
    void setTweenValue(std::string_view name, double value) override;

private:
    void afterAgoBuff();
    void afterSpecialBuff();
    void startAttack();
    void flyAmount(const SuffererReportVO& sufferer, int amount);
    void onTap(const rt::Value&);
    void hideSkillName();

    rt::RunLoop::Id skillNameTimer_ = 0;
};
