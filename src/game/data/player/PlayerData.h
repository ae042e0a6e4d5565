#pragma once

#include <string>
#include <utility>

// The mirror of the player's own role. So far it holds what the start-up data
// barrier reports to the adapters when a role's first data are in (the
// role's name, sex, level, guild name and premium currency) and the values
// that the property ids name: currencies, experience, vitality, the fight
// attributes, strength and the role's look.
//
// Ingots (`rmb`) and silver (`gold`) are kept across logins and read 123456
// and 12345678 until the server's first record; vitality reads 80 and the
// experience of a level 100 until then, and the maximum rage starts at 100
// as a new fight role's does. `maxVit` is always 100 and `maxExp` follows the
// level, so neither has a setter.
class PlayerData {
public:
    static const std::string& name() { return name_; }
    static void setName(std::string value) { name_ = std::move(value); }
    static int sex() { return sex_; }
    static void setSex(int value) { sex_ = value; }
    static int lv() { return lv_; }
    static void setLv(int value) { lv_ = value; }
    static const std::string& guildName() { return guildName_; }
    static void setGuildName(std::string value) { guildName_ = std::move(value); }
    static int rmb() { return rmb_; }
    static void setRmb(int value) { rmb_ = value; }

    static int gold() { return gold_; }
    static void setGold(int value) { gold_ = value; }
    static int learn() { return learn_; }
    static void setLearn(int value) { learn_ = value; }
    static int exp() { return exp_; }
    static void setExp(int value) { exp_ = value; }
    static int maxExp() { return maxExp_; }
    static int vit() { return vit_; }
    static void setVit(int value) { vit_ = value; }
    static int maxVit() { return 100; }
    static int ge() { return ge_; }
    static void setGe(int value) { ge_ = value; }
    static int rank() { return rank_; }
    static void setRank(int value) { rank_ = value; }
    static int teamRank() { return teamRank_; }
    static void setTeamRank(int value) { teamRank_ = value; }
    static int practice() { return practice_; }
    static void setPractice(int value) { practice_ = value; }
    static int score() { return score_; }
    static void setScore(int value) { score_ = value; }

    static int gangId() { return gangId_; }
    static void setGangId(int value) { gangId_ = value; }
    static int styleId() { return styleId_; }
    static void setStyleId(int value) { styleId_ = value; }
    static int weaponStyle() { return weaponStyle_; }
    static void setWeaponStyle(int value) { weaponStyle_ = value; }

    static int hp() { return hp_; }
    static void setHp(int value) { hp_ = value; }
    static int maxHp() { return maxHp_; }
    static void setMaxHp(int value) { maxHp_ = value; }
    static int normalAtt() { return normalAtt_; }
    static void setNormalAtt(int value) { normalAtt_ = value; }
    static int magicAtt() { return magicAtt_; }
    static void setMagicAtt(int value) { magicAtt_ = value; }
    static int normalDef() { return normalDef_; }
    static void setNormalDef(int value) { normalDef_ = value; }
    static int magicDef() { return magicDef_; }
    static void setMagicDef(int value) { magicDef_ = value; }
    static int mp() { return mp_; }
    static void setMp(int value) { mp_ = value; }
    static int maxRage() { return maxRage_; }
    static void setMaxRage(int value) { maxRage_ = value; }
    static int mpAdd() { return mpAdd_; }
    static void setMpAdd(int value) { mpAdd_ = value; }
    static int agile() { return agile_; }
    static void setAgile(int value) { agile_ = value; }
    static int critDmg() { return critDmg_; }
    static void setCritDmg(int value) { critDmg_ = value; }
    static int dodge() { return dodge_; }
    static void setDodge(int value) { dodge_ = value; }
    static int ridCrit() { return ridCrit_; }
    static void setRidCrit(int value) { ridCrit_ = value; }
    // The fight role keeps hit as a real; through the player's accessor it
    // is whole, and a fraction set here is cut off.
    static int hit() { return hit_; }
    static void setHit(int value) { hit_ = value; }
    static double block() { return block_; }
    static void setBlock(double value) { block_ = value; }
    static double blockDmg() { return blockDmg_; }
    static void setBlockDmg(double value) { blockDmg_ = value; }
    static double crit() { return crit_; }
    static void setCrit(double value) { crit_ = value; }

private:
    static inline std::string name_;
    static inline int sex_ = 0;
    static inline int lv_ = 0;
    static inline std::string guildName_;
    static inline int rmb_ = 123456;

    static inline int gold_ = 12345678;
    static inline int learn_ = 0;
    static inline int exp_ = 0;
    static inline int maxExp_ = 100;
    static inline int vit_ = 80;
    static inline int ge_ = 0;
    static inline int rank_ = 0;
    static inline int teamRank_ = 0;
    static inline int practice_ = 0;
    static inline int score_ = 0;
    static inline int gangId_ = 0;
    static inline int styleId_ = 0;
    static inline int weaponStyle_ = 0;
    static inline int hp_ = 0;
    static inline int maxHp_ = 0;
    static inline int normalAtt_ = 0;
    static inline int magicAtt_ = 0;
    static inline int normalDef_ = 0;
    static inline int magicDef_ = 0;
    static inline int mp_ = 0;
    static inline int maxRage_ = 100;
    static inline int mpAdd_ = 0;
    static inline int agile_ = 0;
    static inline int critDmg_ = 0;
    static inline int dodge_ = 0;
    static inline int ridCrit_ = 0;
    static inline int hit_ = 0;
    static inline double block_ = 0;
    static inline double blockDmg_ = 0;
    static inline double crit_ = 0;
};
