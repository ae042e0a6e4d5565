/*
 * Plays one fighter's part of the round reports on the scene. update seats the role and has to
 * come before attack or defense, and clearAll resets it for the next fight. attack stores the
 * record and passes through two buff callbacks before startAttack hands it to actionList. defense
 * takes the other side: it shows the hit, lowers the HP bar and then has actionList build the
 * target's chain. An attack that gets as far as the ATK event, from a handled skill or after the
 * after-buffs, hands control back to the controller.
 */
#include "game/view/fight/scene/FightRole.h"

#include <algorithm>
#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch3d.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/fight/FightData.h"
#include "game/data/table/SkillTable.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/buff/BuffManager.h"
#include "game/view/fight/overlay/SkillName.h"
#include "game/view/fight/scene/Effect.h"
#include "game/view/fight/scene/Fire.h"
#include "game/view/fight/scene/FlyImg.h"
#include "game/view/fight/scene/Shadow.h"
#include "game/view/fight/scene/drop/DropList.h"
#include "runtime/display/BitmapData.h"
#include "runtime/loop/Timer.h"

namespace {

// A skill without a table row counts as not handled, so its attack is animated.
bool isHandled(int skillId) {
    auto row = SkillTable::getStyleMainTableVO(skillId);
    return row && row->isHandle;
}

}  // namespace

FightRole::FightRole() : busyInfo(this), actionList(*this), buffList(*this) {
    roleIcon = std::make_shared<FightRoleIcon>();
    shadow = std::make_shared<Shadow>(*this);
    roleBar = std::make_shared<RoleHp>();
    fire = std::make_shared<Fire>(*this);
    mouseChildren = true;
    // The shadow lies behind the figure, the bars over it.
    addChild(shadow);
    addChild(roleIcon);
    addChild(roleBar);
}

// The delayed banner hide is bound to this role, so it must not fire after the role is gone.
FightRole::~FightRole() {
    if (touch3D) touch3D->stop();
    if (skillNameTimer_) rt::cancelDelay(skillNameTimer_);
}

FightRole::Point FightRole::sitePoint(std::string_view team, int seat) {
    if (seat < 1 || seat > FightConfig::ROLE_MAX) return {};
    // The seat is the table index itself, with no shift by one. On a 960 by 640 stage an entry of
    // (-200, 50) gives (480 - 200, 320 + 50) = (280, 370).
    const auto& site = FightConfig::getSiteConfig(team)[static_cast<size_t>(seat)];
    return {double(site.x + StageManager::width / 2), double(site.y + StageManager::height / 2)};
}

// Only these three properties can be tweened; for another name value is left untouched and false
// is returned.
bool FightRole::getTweenValue(std::string_view name, double& value) const {
    if (name == "x")
        value = x;
    else if (name == "y")
        value = y;
    else if (name == "alpha")
        value = alpha;
    else
        return false;
    return true;
}

void FightRole::setTweenValue(std::string_view name, double value) {
    if (name == "x")
        x = value;
    else if (name == "y")
        y = value;
    else if (name == "alpha")
        alpha = value;
}

void FightRole::update(std::shared_ptr<FightRoleBaseVO> record) {
    // A null record or a seat out of range leaves the role exactly as it was, still cleared if it
    // was cleared.
    if (!record || record->seat < 1 || record->seat > FightConfig::ROLE_MAX) return;
    fightRoleBaseVo = std::move(record);
    // Team b at seat 3 gives "b3", the form of key the busy registry uses.
    actionKey = fightRoleBaseVo->team + std::to_string(fightRoleBaseVo->seat);
    isClear = false;
    roleIcon->setInfo(fightRoleBaseVo->styleId(), fightRoleBaseVo->weaponStyle());
    roleIcon->setupXml(std::string(STAND_XML));
    roleIcon->setIsPlaying(true);
    roleIcon->mouseEnabled = true;
    alpha = 1;
    if (FightMain::fight3D) FightMain::fight3D->addRole(*this);
    const Point seat = sitePoint(fightRoleBaseVo->team, fightRoleBaseVo->seat);
    selfX = seat.x;
    selfY = seat.y;
    x = selfX;
    y = selfY;
    scaleX = fightRoleBaseVo->team == FightMain::TEAM_A ? 1 : -1;
    roleBar->setData(fightRoleBaseVo);
    shadow->show();
    // The touch handler is made once and survives clearAll, so a reused role does not get a second
    // click listener.
    if (!touch3D) {
        touch3D = std::make_shared<Touch3d>(roleIcon.get());
        touch3D->addEventListener(Touch3d::CLICK, rt::listener(this, &FightRole::onTap));
    }
    touch3D->start();
}

void FightRole::onTap(const rt::Value&) {
    // The event carries an owning reference, which keeps the role alive while listeners use it.
    if (auto self = weak_from_this().lock()) EventManager::dispatchEvent(SHOW_TIPS, rt::Value(self));
}

// The bars always read left to right: they turn back whenever the role is
// mirrored.
void FightRole::turnRound() {
    scaleX = scaleX > 0 ? -1 : 1;
    roleBar->turnRound(scaleX > 0);
}

void FightRole::attack(std::shared_ptr<AttackerReportVO> report) {
    if (!report) return;
    atkReport = std::move(report);
    BuffManager::playBuff(atkReport->agoBuff, [this] { afterAgoBuff(); });
}

void FightRole::afterAgoBuff() {
    // clearAll drops the report, so a role cleared while its buffs were playing ends its attack
    // here.
    if (!atkReport) return;
    BuffManager::playSpecialBuff(*atkReport, [this] { afterSpecialBuff(); });
}

void FightRole::afterSpecialBuff() {
    if (!atkReport) return;
    BuffManager::removeSpecialBuffIcon(*atkReport);
    startAttack();
}

void FightRole::startAttack() {
    if (!atkReport->isAtt) {
        actionList.parseUnableReport(*atkReport);
        actionList.start();
        return;
    }
    // Skill 0 is a plain attack and leaves the MP bar alone. This comes before the test for
    // handled skills because those pay their cost too.
    if (atkReport->attSkill != 0) {
        roleBar->updateMpBar(atkReport->mp, true);
        currStyleIndex = 0;
    }
    // A handled skill is not animated: it shows its cost and nothing else.
    if (isHandled(atkReport->attSkill)) {
        // No chain will run to report the end of this attack, so the event is sent from here.
        EventManager::dispatchEvent(FightMain::ATK, true);
        return;
    }
    actionList.parseAtkReport(*atkReport);
    actionList.start();
}

// The banner stands over where the role is now (it may have run to its
// target) and goes after 32 frame times, however the attack goes on.
void FightRole::showSkillName() {
    if (!atkReport || !FightMain::fight2D) return;
    auto row = SkillTable::getStyleMainTableVO(atkReport->attSkill);
    if (!row) return;
    auto icon = FightLoad::skillNameIconObj.find(row->nameIcon);
    if (icon == FightLoad::skillNameIconObj.end() || !icon->second.value) return;
    if (!skillName) skillName = std::make_shared<SkillName>(FightMain::fight2D);
    skillName->show(icon->second.value, static_cast<int>(x + SKILL_OFFSET_X),
                    static_cast<int>(y + SKILL_OFFSET_Y));
    // A second skill within the waiting time restarts it; otherwise the older timer would take
    // down the new banner early.
    if (skillNameTimer_) rt::cancelDelay(skillNameTimer_);
    const int rate = StageManager::frameRate > 0 ? StageManager::frameRate : 30;
    // At 30 frames per second this is 1000 / 30 * 32 = 1066.67, cut to 1066 ms. A frame rate of
    // zero or less is read as 30.
    skillNameTimer_ = rt::delay(std::trunc(1000.0 / rate * SKILL_NAME_MC_FRAMES),
                                rt::listener(this, &FightRole::hideSkillName));
}

void FightRole::hideSkillName() {
    // The timer is spent or cancelled by now, so its id is forgotten and not cancelled again
    // later.
    skillNameTimer_ = 0;
    if (skillName) skillName->hide();
}

// Only the other side's fallen carry prizes for the player; the landing
// places are side b's seats.
void FightRole::showDrop() {
    if (!fightRoleBaseVo || fightRoleBaseVo->team == FightMain::TEAM_A) return;
    if (!dropList) dropList = std::make_shared<DropList>();
    dropList->init(*this);
    dropList->startDrop();
}

void FightRole::playAfterBuff() {
    static const std::vector<std::shared_ptr<BuffReportVO>> none;
    // Without a report an empty list goes the same way, so the event still depends on one
    // callback. That callback captures nothing of the role.
    BuffManager::playBuff(atkReport ? atkReport->afterBuff : none,
                          [] { EventManager::dispatchEvent(FightMain::ATK, true); });
}

void FightRole::defense(const std::shared_ptr<SuffererReportVO>& suffererVo,
                        const std::shared_ptr<AtkPointXml>& atkPointXml, bool isDie, bool addBuff, int dmg) {
    if (!suffererVo || isClear) return;
    // Buffs are added before the hit is tested, so a dodged attack can still bring them.
    if (addBuff) BuffManager::addBuff(suffererVo->buff);
    if (!suffererVo->isHit) {
        FlyImg::flyDodge(selfX, selfY + FLY_DODGE_OFFSET_Y);
        SoundManager::play(DODGE_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    } else {
        const double share = atkPointXml ? atkPointXml->dmg : 0;
        // A non-zero dmg from the caller replaces the share. Otherwise a record of 125 with a
        // share of 0.5 gives 62.5, cut to 62, and a missing attack point gives 0.
        const int amount = dmg != 0 ? dmg : static_cast<int>(std::trunc(suffererVo->dmg * share));
        flyAmount(*suffererVo, amount);
        // The spark reads the HP from before the hit.
        fire->play(*suffererVo, atkPointXml.get(), isDie);
        roleBar->updateHpBar(amount, true);
        // The bar has just written the new HP into the shared record, so this test sees the HP
        // after the hit. isDie alone is not enough for prizes to fall.
        if (isDie && fightRoleBaseVo && fightRoleBaseVo->hp <= 0) showDrop();
        // Adds this hit's amount rather than the record's whole damage, so a move of several hits
        // is not counted over and over.
        if (fightRoleBaseVo && fightRoleBaseVo->team != FightMain::TEAM_A) FightMain::harmValue += amount;
        auto info = FightData::fightInfo;
        // This compares pointers: the boss is the role that shares the very record held by the
        // fight info, not one with equal values.
        if (info && info->bossBaseVO && info->bossBaseVO == fightRoleBaseVo) {
            EventManager::dispatchEvent(UPDATA_BOSS_AVATAR, true);
        }
    }
    // Built after the HP bar has fallen, so the chain sees this hit's HP.
    actionList.parseDefenseReport(suffererVo, atkPointXml, isDie);
    actionList.start();
}

void FightRole::flyAmount(const SuffererReportVO& sufferer, int amount) {
    const double flyY = selfY + FLY_BLOOD_OFFSET_Y;
    // The first match wins: a critical hit that was also blocked is shown as critical, and a
    // non-zero styleId goes before isBlock. The shake belongs to critical hits alone.
    if (sufferer.isCrit) {
        FlyImg::flyCritDelHp(amount, selfX, flyY);
        EventManager::dispatchEvent(Fight3D::SHAKE, Fight3D::CRIT_SHAKE);
    } else if (sufferer.styleId != 0) {
        FlyImg::flyParryDelHp(amount, selfX, flyY);
    } else if (sufferer.isBlock) {
        FlyImg::flyBlockDelHp(amount, selfX, flyY);
    } else {
        FlyImg::flyDelHp(amount, selfX, flyY);
    }
}

void FightRole::addMp(int mp) {
    roleBar->updateMpBar(mp, false);
}

void FightRole::stand() {
    roleIcon->setupXml(std::string(STAND_XML));
    roleIcon->setIsPlaying(true);
}

void FightRole::clearAll() {
    // A role that holds no fight, including one just constructed, has nothing to undo, so repeated
    // calls do nothing.
    if (isClear) return;
    isClear = true;
    if (Sprite3D* owner = parent()) owner->removeChild(this);
    // Tweens go before the position and alpha are reset below, since one still running would write
    // its own values over them.
    QvTween::del(static_cast<const rt::Object*>(this));
    actionList.clear();
    buffList.clear();
    busyInfo.clear();
    shadow->clear();
    fire->clear();
    roleBar->clear();
    roleIcon->removeTextureData();
    // hide takes each effect out of the set.
    auto effects = effectDic;
    for (const auto& effect : effects) effect->hide();
    effectDic.clear();
    if (touch3D) touch3D->stop();
    if (dropList) dropList->clear();
    if (skillNameTimer_) rt::cancelDelay(skillNameTimer_);
    hideSkillName();
    atkReport = nullptr;
    isFly = false;
    // Team b's facing or a turnRound may have left the role mirrored.
    scaleX = 1;
    x = 0;
    y = 0;
    alpha = 1;
}
