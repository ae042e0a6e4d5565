/*
 * Runs a fight as a chain of events. The start event leads through setUp to the loader, and
 * onFightLoadOver then fills the seats and begins to listen for reports and ATK. Each ATK makes
 * useAtk try the attack at atkCountPerRound, which goes ahead only when none of its roles is in
 * ActionList::actionRoleList, the registry isEnableAtk fills. Once the round has no attack left
 * and that registry is empty, roundEnd either announces the round's end or ends the fight.
 */
#include "game/view/fight/FightMain.h"

#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/SkillTable.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/scene/FlyImg.h"
#include "runtime/loop/RunLoop.h"

void FightMain::init() {
    EventManager::addEventListener(FightData::FIGHT_START, rt::listener(&onFightStart));
}

void FightMain::reset() {
    EventManager::removeEventListener(FightData::FIGHT_START, rt::listener(&onFightStart));
    stopListening();
    // The roles are cleared while the arrays still hold them; the loop below then lets them go,
    // and the next setUp makes new ones.
    clearRoles();
    for (Roles* team : {&roleVecterA, &roleVecterB}) {
        for (auto& role : *team) role.reset();
    }
    music_ = nullptr;
    isOpen_ = false;
    isFightIng = false;
    ++loadGeneration_;
    atkCountPerRound = 0;
    harmValue = 0;
    harmArray = {};
}

// The seat is the array index, so slot 0 is never handed out. A team other than TEAM_A is read as
// team b. The pointer stays owned by the array, and a seat answers null until setUp has filled it.
FightRole* FightMain::getRole(std::string_view team, int seat) {
    if (seat < 1 || seat > FightConfig::ROLE_MAX) return nullptr;
    Roles& roles = team == TEAM_A ? roleVecterA : roleVecterB;
    return roles[static_cast<size_t>(seat)].get();
}

void FightMain::onFightStart(const rt::Value&) {
    if (!FightData::fightInfo) return;
    // A start while a fight is open replaces it: the old one is closed
    // first, so none of its roles, listeners or busy entries carry over.
    if (isOpen_) close();
    setUp();
}

void FightMain::setUp() {
    for (Roles* team : {&roleVecterA, &roleVecterB}) {
        for (size_t seat = 1; seat < team->size(); ++seat) {
            // Roles are kept from fight to fight, so only empty slots get a new one.
            if (!(*team)[seat]) (*team)[seat] = std::make_shared<FightRole>();
        }
    }
    clearRoles();
    playMusic();
    isFightIng = true;
    isOpen_ = true;
    ViewManager::open(ViewManager::FIGHT_LAYER);
    if (fight2D) fight2D->setVisible(false);
    if (fight3D) fight3D->visible = false;
    // A real-time fight passes no callback, so the end of its loading does not lead to
    // deliverLoadOver; the other types go on from there by themselves.
    if (FightData::fightInfo->type == FightData::REAL_TIME) {
        if (fight2D) fight2D->showRealTimeLoadFrame();
        FightLoad::startLoad();
    } else {
        FightLoad::startLoad(&deliverLoadOver);
    }
    harmValue = 0;
}

// On the next turn of the loop, so every listener of the start has run
// before the roles are placed (the world boss marks its fight there).
void FightMain::deliverLoadOver() {
    const uint64_t generation = loadGeneration_;
    rt::RunLoop::instance().post(rt::listener([generation] {
        // close raises the counter: a task posted at generation 4 finds 5 after a close and does
        // nothing, even if a new fight is already open. The open flag covers a loading that
        // finishes after its fight was closed.
        if (generation == loadGeneration_ && isOpen_) onFightLoadOver();
    }));
}

void FightMain::playMusic() {
    if (music_) SoundManager::stop(music_);
    const int bg = Fight3D::getBg(FightData::fightInfo->fightBg);
    music_ = SoundManager::play(bg == Fight3D::ARENA_BG ? ARENA_MUSIC : FIGHT_MUSIC, 0,
                                SoundManager::BG_CHANNEL, false, true);
}

void FightMain::onFightLoadOver() {
    auto info = FightData::fightInfo;
    if (!info) return;
    clearRoles();
    for (size_t seat = 1; seat < FightInfo::ROLE_MAX; ++seat) {
        if (info->teamA[seat]) roleVecterA[seat]->update(info->teamA[seat]);
        if (info->teamB[seat]) roleVecterB[seat]->update(info->teamB[seat]);
    }
    // The listeners are in place before FIGHT_LOAD_OVER goes out, so an ATK raised in answer to it
    // reaches useAtk.
    EventManager::addEventListener(FightData::FIGHT_REPORT, rt::listener(&onReport));
    EventManager::addEventListener(ATK, rt::listener(&useAtk));
    EventManager::addEventListener(FightData::REAL_PVP_DICE_NUM, rt::listener(&onRealDice));
    EventManager::dispatchEvent(FIGHT_LOAD_OVER, true);
    if (fight3D) {
        fight3D->show();
        fight3D->visible = true;
    }
    if (fight2D) {
        fight2D->show();
        fight2D->setVisible(true);
    }
}

void FightMain::onReport(const rt::Value&) {
    auto info = FightData::fightInfo;
    auto report = info ? info->report(info->round) : nullptr;
    if (!report) return;
    // The mark shown is that of the viewer's side: team b when the fight has a main player who is
    // someone else, team a otherwise, including when mainUid is 0.
    const bool other = info->mainUid != 0 && info->mainUid != PlayerData::uid();
    if (fight2D) fight2D->showPoint(other ? report->isTrueB : report->isTrueA);
}

void FightMain::onRealDice(const rt::Value& face) {
    if (FightData::fightInfo && FightData::fightInfo->type == FightData::REAL_TIME && fight2D) {
        fight2D->onRealDiceNum(face.toInt());
    }
}

// The count moves on only when an attack is let through. A refused one is therefore tried again by
// the next ATK: with the count at 2, the third report is fetched until its roles are free.
void FightMain::useAtk(const rt::Value& payload) {
    auto info = FightData::fightInfo;
    if (!info) return;
    if (!payload.toBool()) atkCountPerRound = 0;
    auto report = FightData::getAttackerReportVo(info->round, atkCountPerRound);
    if (!report) {
        roundEnd();
        return;
    }
    if (!isEnableAtk(*report)) return;
    ++atkCountPerRound;
    if (FightRole* role = getRole(report->attTeam, report->attSeat)) role->attack(report);
}

// Works in two passes: the first only checks the attacker and the targets, the second registers
// them. A refusal halfway through the target list thus leaves no role marked busy.
bool FightMain::isEnableAtk(const AttackerReportVO& report) {
    auto& registry = ActionList::actionRoleList;
    FightRole* attacker = getRole(report.attTeam, report.attSeat);
    if (!attacker || registry.contains(attacker->actionKey)) return false;
    std::vector<FightRole*> targets;
    for (const auto& style : report.styleList) {
        for (const auto& sufferer : style->byAttList) {
            FightRole* target = getRole(sufferer->team, sufferer->seat);
            if (!target) continue;
            if (registry.contains(target->actionKey)) return false;
            targets.push_back(target);
        }
    }
    auto row = SkillTable::getStyleMainTableVO(report.attSkill);
    // Such a skill goes ahead once its roles are free, but marks none of them busy.
    if (row && row->isHandle) return true;
    attacker->busyInfo.setAtkRole(attacker);
    for (FightRole* target : targets) attacker->busyInfo.addTarget(target);
    registry[attacker->actionKey] = attacker;
    for (FightRole* target : targets) {
        registry[target->actionKey] = target;
        // A role that hits itself keeps its own attacker record.
        if (target != attacker) target->busyInfo.setAtkRole(attacker);
    }
    return true;
}

void FightMain::roundEnd() {
    // The reports have run out but some role is still acting. The count has not moved, so an ATK
    // with payload true comes back here and checks again.
    if (!ActionList::actionRoleList.empty()) return;
    auto info = FightData::fightInfo;
    auto report = info ? info->report(info->round) : nullptr;
    if (!report) return;
    if (report->result == 0) {
        if (fight2D) fight2D->roundEnd(*report);
        for (const auto& gain : report->mpAddList) {
            if (FightRole* role = getRole(gain->team, gain->seat)) role->addMp(gain->mp);
        }
        EventManager::dispatchEvent(FIGHT_ROUND_OVER, true);
        return;
    }
    // Chains that end after the last round must not end the fight again.
    if (!isFightIng) return;
    const int rounds = static_cast<int>(info->fightReportList.size()) - 1;
    // Whole-number average: 900 damage with a list of 4 entries gives 3 rounds and {900, 300}.
    // With a single entry the divisor would be 0, so the total stands for the average.
    harmArray = {harmValue, rounds > 0 ? harmValue / rounds : harmValue};
    endFight(report->result);
}

void FightMain::endFight(int result) {
    if (fight2D) fight2D->hideTips();
    // Cleared before FIGHT_OVER goes out, so its listeners already find no fight running. The
    // fight stays open, with its music, until close.
    isFightIng = false;
    FightData::viewFightEnd();
    EventManager::dispatchEvent(FIGHT_OVER, result);
}

void FightMain::forceOver(int result) {
    if (isFightIng) endFight(result);
}

// Unlike endFight, this dispatches no FIGHT_OVER itself and does not use the result.
void FightMain::autoOver(int) {
    if (fight2D) fight2D->hideTips();
    isFightIng = false;
    FightData::viewFightEnd();
}

void FightMain::fightBeginOrPause(bool b) {
    if (fight2D) fight2D->setBeginOrPause(b);
}

void FightMain::stopListening() {
    EventManager::removeEventListener(FightData::FIGHT_REPORT, rt::listener(&onReport));
    EventManager::removeEventListener(ATK, rt::listener(&useAtk));
    EventManager::removeEventListener(FightData::REAL_PVP_DICE_NUM, rt::listener(&onRealDice));
}

void FightMain::clearRoles() {
    ActionList::actionRoleList.clear();
    for (Roles* team : {&roleVecterA, &roleVecterB}) {
        for (auto& role : *team) {
            if (!role) continue;
            role->clearAll();
            // A seat that held no role can still have been named as a target.
            role->busyInfo.clear();
            role->actionList.clear();
        }
    }
    // The roles' numbers and words lie above every screen, not in the fight.
    FlyImg::clear();
}

void FightMain::close() {
    stopListening();
    if (fight3D) fight3D->hide();
    if (fight2D) fight2D->hide();
    clearRoles();
    ++loadGeneration_;
    isOpen_ = false;
    // The fight is gone: nothing may keep refusing duels for it.
    isFightIng = false;
    if (music_) {
        SoundManager::stop(music_);
        music_ = nullptr;
    }
}
