#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/SkillByVO.h"
#include "game/data/vo/SkillMagicVO.h"
#include "game/data/vo/SkillVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A role as it fights: its side and cell, hit points and rage, the thirteen
// fight attributes, six dice skills (entry k for die face k + 1), three
// passive and three inner-power skills, and the role's summary. The player's
// own record, the party list and every fight hold such objects; it holds no
// buffs.
//
// A refill through serverDataToVO keeps the object, its summary and its skill
// records, so holders of any of them see the new values.
//
// The server form is an array of seven parts:
//     0 [team, seat, type, quality, icon, bossBar]
//     1 the role summary (BaseRoleVO)
//     2 [hp, mp]
//     3 [maxHp, normalAtt, magicAtt, normalDef, magicDef, maxMp, rageAdd,
//        agile, crit, block, blockDmg, hit, critDmg]
//     4 six skill records or empty values, 5 and 6 three each
class FightRoleBaseVO : public rt::Object {
public:
    static constexpr size_t SERVER_SIZE = 7;

    // The kind of fighting role as the server sends it.
    int type = 0;
    // 0 to 6: above 0 a partner's name takes the quality colour in fights.
    int quality = 0;
    int icon = 0;
    // Above 0: a boss that the fight screen gives the boss health bar.
    int bossBar = 0;
    // "a" or "b".
    std::string team;
    // The cell of the side's formation.
    int seat = 0;
    int hp = 0;
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
    // Rage.
    int mp = 0;
    int maxMp = 100;
    // Rage absorption.
    int rageAdd = 0;
    int agile = 0;
    int critDmg = 0;
    int dodge = 0;
    int ridCrit = 0;
    double hit = 0;
    double block = 0;
    double blockDmg = 0;
    double crit = 0;
    // 1 while the role stands in the formation in use; the formation model
    // sets it, the server form does not carry it.
    int isBattle = 0;
    std::shared_ptr<BaseRoleVO> baseRoleVO = std::make_shared<BaseRoleVO>();
    std::array<std::shared_ptr<SkillVO>, 6> skillList{};
    std::array<std::shared_ptr<SkillByVO>, 3> byList{};
    std::array<std::shared_ptr<SkillMagicVO>, 3> magicList{};

    int uid() const { return baseRoleVO->uid; }
    const std::string& name() const { return baseRoleVO->name; }
    int sex() const { return baseRoleVO->sex; }
    const std::string& txt() const { return baseRoleVO->txt; }
    int weaponStyle() const { return baseRoleVO->weaponStyle; }
    int vip() const { return baseRoleVO->vip; }
    int gangId() const { return baseRoleVO->gangId; }
    int camp() const { return baseRoleVO->camp; }
    int lv() const { return baseRoleVO->lv; }
    const std::string& guildName() const { return baseRoleVO->guildName; }
    int strength() const { return baseRoleVO->strength; }
    int rank() const { return baseRoleVO->rank; }
    int styleId() const { return baseRoleVO->styleId; }
    void setStyleId(int value) { baseRoleVO->styleId = value; }

    // Fills role, or a new object when role is null, from the seven-part form
    // and returns it. A form with a part missing, short or of the wrong kind
    // (a skill entry that is neither empty nor a record) fills nothing and
    // gives null, so the message can be dropped whole.
    static std::shared_ptr<FightRoleBaseVO> serverDataToVO(const rt::Value& arr,
                                                           std::shared_ptr<FightRoleBaseVO> role = nullptr);
};
