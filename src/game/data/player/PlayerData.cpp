/*
 * Applies the server's messages about the player's own role to a fight role and a group of static
 * fields, and announces the changes. Handlers check a message before they write, then go through
 * the same setters the screens use, so both routes raise the same events. init must run at each
 * login before the first record, since received_ decides what counts as the first one. Vitality is
 * the exception to plain storage: vit and vitTime work it out from a stored value and a time base,
 * and a chain of ticks announces each new point.
 */
#include "game/data/player/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/QvConfig.h"
#include "engine/util/TimeUtils.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/LineupData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/PvpRolePack.h"
#include "runtime/io/Log.h"
#include "runtime/value/Conversions.h"

namespace {

void dispatch(std::string_view event) {
    EventManager::dispatchEvent(event, true);
}

// Stores value and announces it, but only when it differs from the held one.
template <typename T>
void change(T& field, T value, std::string_view event) {
    // Listeners run after the store and so read the new value. One that sets the same value again
    // ends here, which stops the events from looping.
    if (field == value) return;
    field = value;
    dispatch(event);
}

void dropped(std::string_view message, std::string_view why) {
    rt::log("data", "PlayerData dropped " + std::string(message) + ": " + std::string(why));
}

// A record position holds a number, or a text (null standing for none).
enum class Kind { Number, Text };

bool isKind(const rt::Value& v, Kind kind) {
    // Null passes as a text only; a null in a number position fails the check and costs the whole
    // record.
    return kind == Kind::Number ? v.isNumber() : v.isString() || v.isNull();
}

std::string text(const rt::Value& v) {
    return v.isString() ? std::string(v.stringView()) : std::string();
}

}  // namespace

void PlayerData::init() {
    // Joining the barrier comes before listening, so the first record cannot report to a barrier
    // that does not yet count this model.
    DataManager::addReceiveInitData();
    received_ = false;
    // The role is replaced, not cleared: code that kept its own shared pointer from an earlier
    // login goes on seeing the old role, so fetch it through fightPlayerVO() each time.
    fightPlayerVO_ = std::make_shared<FightRoleBaseVO>();
    // The hub refuses a second registration, so later logins add nothing.
    EventManager::addEventListener(ATTR_RECV_EVENT, rt::listener(&PlayerData::onAttrRecord));
    EventManager::addEventListener(FIGHT_ATTR_RECV_EVENT, rt::listener(&PlayerData::onFightAttr));
    EventManager::addEventListener(TEAM_STRENGTH_RECV_EVENT, rt::listener(&PlayerData::onTeamStrength));
    EventManager::addEventListener(LineupData::UPDATE, rt::listener(&PlayerData::onLineupUpdate));
}

void PlayerData::reset() {
    // The pending tick is removed first, as it belongs to the time base cleared below. The numbers
    // that follow repeat the field initialisers in the header and must change together with them.
    // No events are raised, and the listeners added by init stay registered.
    TimeManager::remove(rt::listener(&PlayerData::onVitTick));
    fightPlayerVO_ = std::make_shared<FightRoleBaseVO>();
    received_ = false;
    gold_ = 12345678;
    rmb_ = 123456;
    learn_ = 0;
    vit_ = 80;
    vitTime_ = 0;
    maxExp_ = 100;
    rank_ = teamRank_ = drug_ = atkNum_ = friendPass_ = stopChat_ = 0;
    buyVitNum_ = sweepPoint_ = buySweepPoint_ = hpBagValue_ = flag_ = 0;
    loginTime_ = 0;
    oldStrength = 0;
}

// The record's fields are applied in position order through the setters, so
// a listener of an early field still sees the later ones at their previous
// values. A record that is short or has a field of the wrong kind is dropped
// whole, before anything is applied.
void PlayerData::onAttrRecord(const rt::Value& record) {
    struct Field {
        const char* name;
        Kind kind;
        void (*apply)(const rt::Value&);
    };
    using V = const rt::Value&;
    // The row index is the position in the message, so a new field goes in at its wire position
    // and RECORD_SIZE grows with it. A row missing at the end would compile but leave a null
    // apply. lv stands before exp, so an EXP_UPDATE listener already reads the maxExp of the new
    // level.
    static constexpr Field FIELDS[RECORD_SIZE] = {
        {"name", Kind::Text, [](V v) { setName(text(v)); }},
        {"sex", Kind::Number, [](V v) { setSex(v.toInt()); }},
        {"txt", Kind::Text, [](V v) { setTxt(text(v)); }},
        {"gangId", Kind::Number, [](V v) { setGangId(v.toInt()); }},
        {"styleId", Kind::Number, [](V v) { setStyleId(v.toInt()); }},
        {"camp", Kind::Number, [](V v) { setCamp(v.toInt()); }},
        {"weaponStyle", Kind::Number, [](V v) { setWeaponStyle(v.toInt()); }},
        {"lv", Kind::Number, [](V v) { setLv(v.toInt()); }},
        {"exp", Kind::Number, [](V v) { setExp(v.toInt()); }},
        {"gold", Kind::Number, [](V v) { setGold(v.toInt()); }},
        {"rmb", Kind::Number, [](V v) { setRmb(v.toInt()); }},
        {"vit", Kind::Number, [](V v) { setVit(v.toInt()); }},
        {"ge", Kind::Number, [](V v) { setGe(v.toInt()); }},
        {"learn", Kind::Number, [](V v) { setLearn(v.toInt()); }},
        {"rank", Kind::Number, [](V v) { setRank(v.toInt()); }},
        {"teamRank", Kind::Number, [](V v) { setTeamRank(v.toInt()); }},
        {"practice", Kind::Number, [](V v) { setPractice(v.toInt()); }},
        {"score", Kind::Number, [](V v) { setScore(v.toInt()); }},
        {"guildName", Kind::Text, [](V v) { setGuildName(text(v)); }},
        // Seconds on the wire, milliseconds in the record.
        {"vitTime", Kind::Number, [](V v) { setVitTime(v.toNumber() * 1000); }},
        {"drug", Kind::Number, [](V v) { setDrug(v.toInt()); }},
        {"teamNumMax", Kind::Number, [](V v) { setTeamNumMax(v.toInt()); }},
        {"atkNum", Kind::Number, [](V v) { setAtkNum(v.toInt()); }},
        {"friendPass", Kind::Number, [](V v) { setFriendPass(v.toInt()); }},
        {"stopChat", Kind::Number, [](V v) { stopChat_ = v.toInt(); }},
        {"buyVitNum", Kind::Number, [](V v) { setBuyVitNum(v.toInt()); }},
        {"sweepPoint", Kind::Number, [](V v) { setSweepPoint(v.toInt()); }},
        {"buySweepPoint", Kind::Number, [](V v) { setBuySweepPoint(v.toInt()); }},
        {"loginTime", Kind::Number, [](V v) { setLoginTime(v.toNumber()); }},
        {"hpBagValue", Kind::Number, [](V v) { setHpBagValue(v.toInt()); }},
        {"guildId", Kind::Number, [](V v) { setGuildId(v.toInt()); }},
    };

    constexpr std::string_view MESSAGE = "message 1005 type 1";
    // A longer record is accepted and its extra fields are ignored.
    if (!record.isArray() || record.size() < RECORD_SIZE) return dropped(MESSAGE, "the record is short");
    for (size_t i = 0; i < RECORD_SIZE; ++i) {
        if (!isKind(record[i], FIELDS[i].kind))
            return dropped(MESSAGE,
                           "field " + std::to_string(i) + " " + FIELDS[i].name + " is of the wrong kind");
    }

    // The uid comes from the login, not from the record; it wraps as an int.
    setUid(static_cast<int>(LoginData::uid));
    for (size_t i = 0; i < RECORD_SIZE; ++i) FIELDS[i].apply(record[i]);

    // Later records of the same login end here: their setters have raised the single events, and
    // the barrier must get one report per login.
    if (received_) return;
    // The barrier may complete and announce itself inside this report,
    // before the record's own announcement.
    DataManager::receiveInitData("PlayerData");
    // The flag goes up only after all fields are applied, because setScore reads it to tell the
    // first record's strength from a real rise.
    received_ = true;
    dispatch(UPDATE);
}

void PlayerData::onFightAttr(const rt::Value& attrs) {
    constexpr std::string_view MESSAGE = "message 1011 type 1";
    if (!attrs.isArray() || attrs.size() < FIGHT_ATTR_SIZE)
        return dropped(MESSAGE, "the attributes are short");
    // All thirteen are checked before the first is stored, so a bad entry cannot leave old and new
    // attributes mixed.
    for (size_t i = 0; i < FIGHT_ATTR_SIZE; ++i) {
        if (!attrs[i].isNumber())
            return dropped(MESSAGE, "attribute " + std::to_string(i) + " is not a number");
    }
    // The order of the calls is the order on the wire. Current hit points, rage, dodge and
    // critical resistance are not in this message; hit points come through onLineupUpdate.
    setMaxHp(attrs[0].toInt());
    setNormalAtt(attrs[1].toInt());
    setMagicAtt(attrs[2].toInt());
    setNormalDef(attrs[3].toInt());
    setMagicDef(attrs[4].toInt());
    setMaxRage(attrs[5].toInt());
    setMpAdd(attrs[6].toInt());
    setAgile(attrs[7].toInt());
    setCrit(attrs[8].toNumber());
    setBlock(attrs[9].toNumber());
    setBlockDmg(attrs[10].toNumber());
    setHit(attrs[11].toInt());
    setCritDmg(attrs[12].toInt());
}

void PlayerData::onTeamStrength(const rt::Value& reply) {
    if (!reply[0].isNumber()) return dropped("message 1006 type 5", "the party's strength is not a number");
    setTeamStrength(reply[0].toInt());
}

// Entry 0 of the party is the player's own role once the first party message
// is in; before that, or when a message left it out, the hit points stay.
void PlayerData::onLineupUpdate(const rt::Value&) {
    const auto& team = LineupData::teamVector;
    if (team.empty() || !team[0]) return;
    setHp(team[0]->hp);
}

void PlayerData::setWeaponStyle(int value) {
    change(role().weaponStyle, value, DATA_WEAPON_STYLE_UPDATE);
}

void PlayerData::setLv(int value) {
    BaseRoleVO& r = role();
    if (r.lv == value) return;
    // The first level after init is no rise; listeners of a rise still read
    // the old level.
    if (r.lv != 0) dispatch(LV_UP);
    // Going from level 9 to 10, an LV_UP listener reads 9 and an LV_UPDATE listener reads 10.
    // maxExp_ is renewed before LV_UPDATE, so an experience bar redrawn on that event uses the
    // right limit.
    r.lv = value;
    maxExp_ = AttrTable::expOf(value);
    dispatch(LV_UPDATE);
    // The statistics object is optional, hence the null test.
    if (QvConfig::dataStatistics) QvConfig::dataStatistics->setLv(value);
}

void PlayerData::setExp(int value) {
    change(role().exp, value, EXP_UPDATE);
}

void PlayerData::setGe(int value) {
    change(role().ge, value, GE_UPDATE);
}

void PlayerData::setPractice(int value) {
    change(role().practice, value, PRACTICE_UPDATE);
}

// oldStrength keeps the strength from before the first of several rises
// until the popup that shows the rise clears it; the first record of a login
// is no rise.
void PlayerData::setScore(int value) {
    BaseRoleVO& r = role();
    if (r.strength == value) return;
    // With strength going 1000, 1200, 1500 and the popup not yet shown, oldStrength stays 1000, so
    // the popup can show the whole rise. A fall in between does not touch it.
    if (received_ && value > r.strength && oldStrength == 0) oldStrength = r.strength;
    r.strength = value;
    dispatch(STRENGTH_UPDATE);
}

void PlayerData::setGuildName(std::string value) {
    role().guildName = std::move(value);
    dispatch(GUILD_NAME_UPDATE);
}

void PlayerData::setTeamNumMax(int value) {
    role().teamNumMax = value;
    dispatch(TEAM_NUM_MAX_UPDATE);
}

void PlayerData::setTeamStrength(int value) {
    change(role().teamStrength, value, TEAM_SCORE_UPDATE);
}

void PlayerData::setHp(int value) {
    change(fightPlayerVO_->hp, value, HP_UPDATE);
}

void PlayerData::setMaxHp(int value) {
    // Shares HP_UPDATE with setHp, so one listener redraws a hit point bar whichever end of it
    // moved.
    change(fightPlayerVO_->maxHp, value, HP_UPDATE);
}

void PlayerData::setNormalAtt(int value) {
    change(fightPlayerVO_->normalAtt, value, NORMAL_ATT_UPDATE);
}

void PlayerData::setMagicAtt(int value) {
    change(fightPlayerVO_->magicAtt, value, MAGIC_ATT_UPDATE);
}

void PlayerData::setNormalDef(int value) {
    change(fightPlayerVO_->normalDef, value, NORMAL_DEF_UPDATE);
}

void PlayerData::setMagicDef(int value) {
    change(fightPlayerVO_->magicDef, value, MAGIC_DEF_UPDATE);
}

void PlayerData::setMp(int value) {
    change(fightPlayerVO_->mp, value, RAGE_UPDATE);
}

void PlayerData::setMaxRage(int value) {
    change(fightPlayerVO_->maxMp, value, MAX_RAGE_UPDATE);
}

void PlayerData::setMpAdd(int value) {
    change(fightPlayerVO_->rageAdd, value, RAGE_ADD_UPDATE);
}

void PlayerData::setAgile(int value) {
    change(fightPlayerVO_->agile, value, AGILE_UPDATE);
}

void PlayerData::setCritDmg(int value) {
    change(fightPlayerVO_->critDmg, value, CRIT_DMG_UPDATE);
}

void PlayerData::setDodge(int value) {
    change(fightPlayerVO_->dodge, value, DODGE_UPDATE);
}

void PlayerData::setRidCrit(int value) {
    change(fightPlayerVO_->ridCrit, value, RID_CRIT_UPDATE);
}

int PlayerData::hit() {
    return rt::numberToInt32(fightPlayerVO_->hit);
}

void PlayerData::setHit(int value) {
    // The cast is needed to compile: change deduces one type from both the field and the value,
    // and the field is a double.
    change(fightPlayerVO_->hit, static_cast<double>(value), HIT_UPDATE);
}

void PlayerData::setBlock(double value) {
    change(fightPlayerVO_->block, value, BLOCK_UPDATE);
}

void PlayerData::setBlockDmg(double value) {
    change(fightPlayerVO_->blockDmg, value, BLOCK_DMG_UPDATE);
}

void PlayerData::setCrit(double value) {
    change(fightPlayerVO_->crit, value, CRIT_UPDATE);
}

void PlayerData::setGold(int value) {
    change(gold_, value, GOLD_UPDATE);
}

void PlayerData::setRmb(int value) {
    rmb_ = value;
    dispatch(RMB_UPDATE);
}

void PlayerData::setLearn(int value) {
    change(learn_, value, LEARN_UPDATE);
}

int PlayerData::vit() {
    // A stored value above the cap, say 120, is returned as it is; without this test the min below
    // would cut it to 100.
    if (vit_ >= MAX_VIT) return vit_;
    // Stored 80 and 750000 ms since the base give 80 + 2.5, read as 82. After 7200000 ms the sum
    // is 104 and the cap makes it 100.
    const double grown = vit_ + (TimeUtils::getTime() - vitTime_) / VIT_TIME;
    return std::min(rt::numberToInt32(grown), MAX_VIT);
}

void PlayerData::setVit(int value) {
    // The value is taken as of the time base, not as of now: storing 50 when 600000 ms have passed
    // since the base reads back as 52.
    change(vit_, value, VIT_UPDATE);
}

double PlayerData::vitTime() {
    // With 750000 ms elapsed the remainder is 150000, so 150000 ms are left. Exactly on a step the
    // result is the full 300000, not 0. The cap plays no part here, so test vit() against maxVit()
    // before showing a countdown.
    return VIT_TIME - std::fmod(TimeUtils::getTime() - vitTime_, VIT_TIME);
}

void PlayerData::setVitTime(double value) {
    if (vitTime_ == value) return;
    vitTime_ = value;
    // The old tick was timed from the old base and has to go before a new one is added. The early
    // return above keeps the running tick when a record repeats the same base.
    TimeManager::remove(rt::listener(&PlayerData::onVitTick));
    if (vitTime_ != 0) scheduleVitTick();
    // The stored vitality has not changed, but its reading depends on the base, so the vitality
    // event is due.
    dispatch(VIT_UPDATE);
}

// The first whole step from the base that is not before now.
void PlayerData::scheduleVitTick() {
    // At 750000 ms past the base, 2.5 rounds up to 3 and the tick is set for base + 900000.
    // Counting from the base rather than from the last tick keeps a late tick from shifting the
    // ones after it.
    const double steps = std::ceil((TimeUtils::getTime() - vitTime_) / VIT_TIME);
    TimeManager::add(rt::listener(&PlayerData::onVitTick), vitTime_ + steps * VIT_TIME);
}

void PlayerData::onVitTick() {
    // At the cap no further tick is added and the chain ends; setVit does not restart it, only
    // setVitTime with a different non-zero base does. The event below still goes out, so the last
    // point is drawn too.
    if (vit() < MAX_VIT) scheduleVitTick();
    dispatch(VIT_UPDATE);
}

void PlayerData::setRank(int value) {
    change(rank_, value, RANK_UPDATE);
}

void PlayerData::setTeamRank(int value) {
    change(teamRank_, value, TEAM_RANK_UPDATE);
}

void PlayerData::setDrug(int value) {
    change(drug_, value, DRUG_UPDATE);
}

void PlayerData::setAtkNum(int value) {
    change(atkNum_, value, ATK_NUM);
}

void PlayerData::setBuyVitNum(int value) {
    change(buyVitNum_, value, BUY_VIT_NUM_UPDATE);
}

void PlayerData::setSweepPoint(int value) {
    change(sweepPoint_, value, SWEEP_POINT_NUM);
}

void PlayerData::setHpBagValue(int value) {
    const int held = hpBagValue_;
    // Sent before the store, so its listeners still read the old amount. A drop from 5000 to 4200
    // sends 800, then HP_BAG_VALUE_UPDATE follows. A negative value is stored but not reported as
    // a reduction.
    if (value >= 0 && value < held) EventManager::dispatchEvent(HP_BAG_VALUE_REDUCE, held - value);
    change(hpBagValue_, value, HP_BAG_VALUE_UPDATE);
}

void PlayerData::changeFlag(int value) {
    // Stored at once, without waiting for the server, and no event is raised here, so screens have
    // to read flag() when they need it.
    flag_ = value;
    PvpRolePack::updateFlag(value);
}
