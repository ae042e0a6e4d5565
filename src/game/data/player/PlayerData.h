#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/server/RecvEvent.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/FightAttrPack.h"
#include "game/server/pack/LineupPack.h"
#include "runtime/value/Value.h"

// The mirror of the player's own role as the server last sent it. Nearly
// every screen reads it and many redraw on its change events.
//
// The server fills it with two pushes: the 31-field attribute record
// (message 1005 type 1) and the thirteen fight attributes (message 1011 type
// 1); the party's strength and the player's hit points come from the
// formation model. Screens also write through the setters (they deduct
// ingots or silver as soon as they ask for a purchase), so the same events
// fire, and the server's next record overwrites what they wrote.
//
// Most values live in the player's own fight role fightPlayerVO, which init
// replaces at each login; the currencies and counters are static fields kept
// across logins. Ingots (`rmb`) and silver (`gold`) read 123456 and 12345678
// until the first record, the stored vitality 80.
//
// Each setter dispatches its own event with the payload true, and only when
// the value changes, except where the event's constant says otherwise:
//
//     EventManager::addEventListener(PlayerData::GOLD_UPDATE, rt::listener(this, &ShopFrame::onGold));
//     PlayerData::setGold(PlayerData::gold() - price);  // the server's next record corrects it
//
// Vitality is never counted on the client: the stored value and its time
// base give the value when read, one point per VIT_TIME ms up to maxVit, and
// one scheduler entry per point only prompts the vitality bar to redraw.
class PlayerData {
public:
    static constexpr double VIT_TIME = 300000;
    static constexpr int MAX_VIT = 100;

    // Once per login, after the first attribute record is applied.
    static constexpr EventName UPDATE = "playerDataUpdate";
    static constexpr std::string_view HP_UPDATE = "data_hp_update";
    // Also on every regeneration tick.
    static constexpr EventName VIT_UPDATE = "data_vit_update";
    // Before the new level is stored, and never for the first level after
    // init.
    static constexpr EventName LV_UP = "data_lv_up";
    // After the new level and its maxExp are stored.
    static constexpr EventName LV_UPDATE = "data_lv_update";
    static constexpr EventName EXP_UPDATE = "data_exp_update";
    // On every set, changed or not.
    static constexpr EventName RMB_UPDATE = "data_rmb_update";
    static constexpr EventName GOLD_UPDATE = "data_gold_update";
    static constexpr std::string_view LEARN_UPDATE = "data_learn_update";
    static constexpr std::string_view GE_UPDATE = "data_ge_update";
    static constexpr std::string_view NORMAL_ATT_UPDATE = "data_normal_att_update";
    static constexpr std::string_view MAGIC_ATT_UPDATE = "data_magic_att_update";
    static constexpr std::string_view NORMAL_DEF_UPDATE = "data_normal_def_update";
    static constexpr std::string_view MAGIC_DEF_UPDATE = "data_magic_def_update";
    static constexpr std::string_view RAGE_UPDATE = "data_rage_update";
    static constexpr std::string_view MAX_RAGE_UPDATE = "data_max_rage_update";
    static constexpr std::string_view RAGE_ADD_UPDATE = "data_rageadd_update";
    static constexpr std::string_view AGILE_UPDATE = "data_agile_update";
    static constexpr std::string_view CRIT_DMG_UPDATE = "data_crit_dmg_update";
    static constexpr std::string_view DODGE_UPDATE = "data_dodge_update";
    static constexpr std::string_view RID_CRIT_UPDATE = "data_rid_crit_update";
    static constexpr std::string_view HIT_UPDATE = "data_hit_update";
    static constexpr std::string_view BLOCK_UPDATE = "data_block_update";
    static constexpr std::string_view BLOCK_DMG_UPDATE = "data_block_dmg_update";
    static constexpr std::string_view CRIT_UPDATE = "data_crit_update";
    static constexpr EventName STRENGTH_UPDATE = "data_score_update";
    static constexpr std::string_view PRACTICE_UPDATE = "data_practice_update";
    static constexpr std::string_view RANK_UPDATE = "data_rank_update";
    static constexpr std::string_view TEAM_RANK_UPDATE = "data_team_rank_update";
    static constexpr EventName DATA_WEAPON_STYLE_UPDATE = "data_weapon_style_update";
    // On every set, changed or not.
    static constexpr EventName GUILD_NAME_UPDATE = "data_guild_name_update";
    static constexpr std::string_view TEAM_SCORE_UPDATE = "team_score_update";
    static constexpr EventName DRUG_UPDATE = "drug_update";
    // On every set, changed or not.
    static constexpr EventName TEAM_NUM_MAX_UPDATE = "team_num_max_update";
    static constexpr std::string_view BUY_VIT_NUM_UPDATE = "buy_vit_num_update";
    static constexpr std::string_view ATK_NUM = "atk_gang_num";
    static constexpr EventName SWEEP_POINT_NUM = "sweep_point_num";
    static constexpr EventName HP_BAG_VALUE_UPDATE = "hp_bag_value_update";
    // Its payload is the amount by which the bag went down.
    static constexpr EventName HP_BAG_VALUE_REDUCE = "hp_bag_value_reduce";

    // The events the record listens to.
    static constexpr EventName ATTR_RECV_EVENT = AttrPack::RECV_EVENT;
    static constexpr EventName FIGHT_ATTR_RECV_EVENT =
        RecvEvent<FightAttrPack::RECV_EVENT, FightAttrPack::UPDATE_ALL>::name;
    static constexpr EventName TEAM_STRENGTH_RECV_EVENT =
        RecvEvent<LineupPack::RECV_EVENT, LineupPack::TEAM_UPDATE>::name;

    static constexpr size_t RECORD_SIZE = 31;
    static constexpr size_t FIGHT_ATTR_SIZE = 13;

    // At every login: joins the start-up data barrier, starts a new fight
    // role and listens for the record's messages. The static fields keep
    // their values.
    static void init();

    static const std::shared_ptr<FightRoleBaseVO>& fightPlayerVO() { return fightPlayerVO_; }

    // Held in fightPlayerVO and its summary; these store without an event.
    static int uid() { return role().uid; }
    static void setUid(int value) { role().uid = value; }
    static const std::string& name() { return role().name; }
    static void setName(std::string value) { role().name = std::move(value); }
    static int sex() { return role().sex; }
    static void setSex(int value) { role().sex = value; }
    static const std::string& txt() { return role().txt; }
    static void setTxt(std::string value) { role().txt = std::move(value); }
    // Sect, 1 to 6.
    static int gangId() { return role().gangId; }
    static void setGangId(int value) { role().gangId = value; }
    static int styleId() { return role().styleId; }
    static void setStyleId(int value) { role().styleId = value; }
    // 1 or 2.
    static int camp() { return role().camp; }
    static void setCamp(int value) { role().camp = value; }
    static int guildId() { return role().guildId; }
    static void setGuildId(int value) { role().guildId = value; }
    static int isBattle() { return fightPlayerVO_->isBattle; }
    static void setIsBattle(int value) { fightPlayerVO_->isBattle = value; }

    // Held in fightPlayerVO and its summary, with events.
    static int weaponStyle() { return role().weaponStyle; }
    static void setWeaponStyle(int value);
    static int lv() { return role().lv; }
    static void setLv(int value);
    static int exp() { return role().exp; }
    static void setExp(int value);
    // Chivalry.
    static int ge() { return role().ge; }
    static void setGe(int value);
    // Cultivation.
    static int practice() { return role().practice; }
    static void setPractice(int value);
    // Overall fighting strength.
    static int score() { return role().strength; }
    static void setScore(int value);
    static const std::string& guildName() { return role().guildName; }
    static void setGuildName(std::string value);
    // The largest team, the player included.
    static int teamNumMax() { return role().teamNumMax; }
    static void setTeamNumMax(int value);
    // Strength of the player's fighting party.
    static int teamStrength() { return role().teamStrength; }
    static void setTeamStrength(int value);

    static int hp() { return fightPlayerVO_->hp; }
    static void setHp(int value);
    static int maxHp() { return fightPlayerVO_->maxHp; }
    static void setMaxHp(int value);
    static int normalAtt() { return fightPlayerVO_->normalAtt; }
    static void setNormalAtt(int value);
    static int magicAtt() { return fightPlayerVO_->magicAtt; }
    static void setMagicAtt(int value);
    static int normalDef() { return fightPlayerVO_->normalDef; }
    static void setNormalDef(int value);
    static int magicDef() { return fightPlayerVO_->magicDef; }
    static void setMagicDef(int value);
    // Rage.
    static int mp() { return fightPlayerVO_->mp; }
    static void setMp(int value);
    static int maxRage() { return fightPlayerVO_->maxMp; }
    static void setMaxRage(int value);
    // Rage absorption.
    static int mpAdd() { return fightPlayerVO_->rageAdd; }
    static void setMpAdd(int value);
    static int agile() { return fightPlayerVO_->agile; }
    static void setAgile(int value);
    static int critDmg() { return fightPlayerVO_->critDmg; }
    static void setCritDmg(int value);
    static int dodge() { return fightPlayerVO_->dodge; }
    static void setDodge(int value);
    static int ridCrit() { return fightPlayerVO_->ridCrit; }
    static void setRidCrit(int value);
    // The fight role keeps hit as a real; through the player's accessor it
    // is whole.
    static int hit();
    static void setHit(int value);
    static double block() { return fightPlayerVO_->block; }
    static void setBlock(double value);
    static double blockDmg() { return fightPlayerVO_->blockDmg; }
    static void setBlockDmg(double value);
    static double crit() { return fightPlayerVO_->crit; }
    static void setCrit(double value);

    // Static fields, kept across logins.
    // Silver, the common currency.
    static int gold() { return gold_; }
    static void setGold(int value);
    // Gold ingots, the premium currency.
    static int rmb() { return rmb_; }
    static void setRmb(int value);
    // Learn points.
    static int learn() { return learn_; }
    static void setLearn(int value);
    // The vitality as it reads now: the stored value, risen by one point per
    // VIT_TIME ms since the time base, up to maxVit; a stored value at or
    // above maxVit reads as stored.
    static int vit();
    // Sets the stored vitality; the time base stays.
    static void setVit(int value);
    static int maxVit() { return MAX_VIT; }
    // The milliseconds until the next point.
    static double vitTime();
    // Sets the time base (ms on the server clock) and schedules the next
    // redraw tick; 0 stops the ticks.
    static void setVitTime(double value);
    // The experience that finishes the current level; 0 for a level the
    // level table lacks.
    static int maxExp() { return maxExp_; }
    // Killing intent.
    static int rank() { return rank_; }
    static void setRank(int value);
    // Ranking score.
    static int teamRank() { return teamRank_; }
    static void setTeamRank(int value);
    // Herbs, the material for brewing drugs.
    static int drug() { return drug_; }
    static void setDrug(int value);
    static int atkNum() { return atkNum_; }
    static void setAtkNum(int value);
    // Visits to other players' homes left today; no event.
    static int friendPass() { return friendPass_; }
    static void setFriendPass(int value) { friendPass_ = value; }
    // Vitality purchases made today.
    static int buyVitNum() { return buyVitNum_; }
    static void setBuyVitNum(int value);
    static int sweepPoint() { return sweepPoint_; }
    static void setSweepPoint(int value);
    // No event.
    static int buySweepPoint() { return buySweepPoint_; }
    static void setBuySweepPoint(int value) { buySweepPoint_ = value; }
    // This login's moment in seconds on the server clock; no event.
    static double loginTime() { return loginTime_; }
    static void setLoginTime(double value) { loginTime_ = value; }
    // The hit points left in the bag that heals the party.
    static int hpBagValue() { return hpBagValue_; }
    static void setHpBagValue(int value);

    // The busy flag: 0 free, 1 while an instance's dice prizes are open, 3
    // while a full-screen activity runs. Stored and reported to the server
    // on every call, changed or not.
    static void changeFlag(int value);
    static int flag() { return flag_; }

    // The strength from before the first rise that the strength-rise popup
    // has not shown yet, 0 when none; the popup reads it and sets it back.
    static inline int oldStrength = 0;

    // Puts every field back to its process-start value and forgets the
    // regeneration tick; for tests, never called by the client.
    static void reset();

private:
    static BaseRoleVO& role() { return *fightPlayerVO_->baseRoleVO; }

    static void onAttrRecord(const rt::Value& record);
    static void onFightAttr(const rt::Value& attrs);
    static void onTeamStrength(const rt::Value& reply);
    static void onLineupUpdate(const rt::Value& payload);
    static void onVitTick();
    static void scheduleVitTick();

    static inline std::shared_ptr<FightRoleBaseVO> fightPlayerVO_ = std::make_shared<FightRoleBaseVO>();
    static inline bool received_ = false;

    static inline int gold_ = 12345678;
    static inline int rmb_ = 123456;
    static inline int learn_ = 0;
    static inline int vit_ = 80;
    static inline double vitTime_ = 0;
    static inline int maxExp_ = 100;
    static inline int rank_ = 0;
    static inline int teamRank_ = 0;
    static inline int drug_ = 0;
    static inline int atkNum_ = 0;
    static inline int friendPass_ = 0;
    static inline int stopChat_ = 0;
    static inline int buyVitNum_ = 0;
    static inline int sweepPoint_ = 0;
    static inline int buySweepPoint_ = 0;
    static inline double loginTime_ = 0;
    static inline int hpBagValue_ = 0;
    static inline int flag_ = 0;
};
