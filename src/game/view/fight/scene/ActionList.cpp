/*
 * Builds a role's chain of actions from a fight report and plays it one action at a time. A parse
 * method clears the old chain and queues the new one; start() plays the head, and is called again
 * for each step until the list is empty. The end of a chain updates actionRoleList, the registry
 * shared by all roles, and then reports through finish(). An attacker's chain first waits until
 * its effects are gone and then releases its targets.
 */
#include "game/view/fight/scene/ActionList.h"

#include "engine/event/EventManager.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/fight/scene/action/DieAction.h"
#include "game/view/fight/scene/action/DodgeAction.h"
#include "game/view/fight/scene/action/FallDownlAction.h"
#include "game/view/fight/scene/action/FlyAction.h"
#include "game/view/fight/scene/action/FlySufHitAction.h"
#include "game/view/fight/scene/action/NorAtkAction.h"
#include "game/view/fight/scene/action/ParryAction.h"
#include "game/view/fight/scene/action/RunAction.h"
#include "game/view/fight/scene/action/SkillAtkAction.h"
#include "game/view/fight/scene/action/StandAction.h"
#include "game/view/fight/scene/action/SufHitAction.h"
#include "game/view/fight/scene/action/WillOccurAction.h"
#include "runtime/display/Event.h"

namespace {

const std::string NORMAL_ATK = "normalAtk";

// A role without a record counts as having no hp.
int hpOf(const FightRole& role) {
    return role.fightRoleBaseVo ? role.fightRoleBaseVo->hp : 0;
}

}  // namespace

ActionList::~ActionList() {
    // The frame listener is bound to this list, so it must not outlast it.
    stopWaiting();
}

void ActionList::parseUnableReport(const AttackerReportVO&) {
    clear();
    listType = true;
    // A role with no hp left falls and dies in its turn instead of standing.
    if (hpOf(role_) <= 0) {
        auto fall = std::make_shared<FallDownlAction>();
        fall->dieMoveX = UNABLE_DIE_MOVE_X;
        list.push_back(fall);
        list.push_back(std::make_shared<DieAction>());
    } else {
        queueStand();
    }
}

void ActionList::parseAtkReport(const AttackerReportVO& report) {
    clear();
    listType = true;
    // The chain stays empty but listType is already true, so start() still ends it as an
    // attacker's chain.
    if (!role_.fightRoleBaseVo) return;
    if (report.attSkill == 0) {
        buildNormalAttack(report);
    } else {
        buildSkillAttack(report);
    }
}

void ActionList::buildNormalAttack(const AttackerReportVO& report) {
    // Only the first style and its first sufferer shape a normal attack; if either is missing the
    // chain stays empty.
    if (report.styleList.empty() || !report.styleList.front()) return;
    const auto& style = report.styleList.front();
    if (style->byAttList.empty() || !style->byAttList.front()) return;
    const SuffererReportVO& target = *style->byAttList.front();
    const auto xml = styleXml(NORMAL_ATK);
    const auto& self = *role_.fightRoleBaseVo;
    const bool ownTeam = target.team == self.team;
    auto attack = std::make_shared<NorAtkAction>();
    attack->styleReportVo = style;
    // A confused role may strike a teammate, but not its own seat.
    if (role_.buffList.isCrazy() && ownTeam && target.seat != self.seat) {
        if (xml->show == ON_SITE) {
            list.push_back(attack);
        } else {
            queueCrazyRuns(target);
            // The attack goes between the run and the run back.
            list.insert(list.begin() + 1, attack);
        }
        queueStand();
    } else if (!ownTeam) {
        // The two RUN tests belong together: a role that runs out must also be brought home. Other
        // styles strike from where the role stands.
        if (xml->show == RUN) queueRunTo(target.team, target.seat, *xml);
        list.push_back(attack);
        if (xml->show == RUN) queueRunBack();
        queueStand();
    }
    // A target of its own team while not confused, or its own seat: nothing
    // to play, and the chain ends at once with the after-buffs.
}

// The turns of a confused run depend on which of the two stands further
// back: the runner must end facing its target, and both must face the other
// team again once the attacker is home.
void ActionList::queueCrazyRuns(const SuffererReportVO& target) {
    const auto& self = *role_.fightRoleBaseVo;
    const int selfRow = FightConfig::getRow(self.seat);
    const int targetRow = FightConfig::getRow(target.seat);
    // The runs outlive this call, so they share a copy of the sufferer instead of the caller's
    // reference.
    auto sufferer = std::make_shared<SuffererReportVO>(target);
    auto run = makeRun(target.team, target.seat, CRAZY_OFFSET_X);
    auto back = makeRun(self.team, self.seat, 0);
    run->suffererVo = sufferer;
    back->suffererVo = sufferer;
    // The flags come in pairs, so a round trip restores the facing. The attacker turns twice in
    // each case: at both starts, at the start and end of the way back, or at both ends. The target
    // turns twice or not at all. A flag changed on one run needs its partner changed on the other.
    if (selfRow < targetRow) {
        run->isTurn = true;
        back->isTurn = true;
    } else if (selfRow > targetRow) {
        // The negated offset stops the runner on the other side of the target.
        run->offsetX = -CRAZY_OFFSET_X;
        run->isTargetEndTurn = true;
        back->isTurn = true;
        back->isEndTurn = true;
        back->isTargetTurn = true;
    } else {
        run->isEndTurn = true;
        back->isEndTurn = true;
    }
    list.push_back(run);
    list.push_back(back);
}

void ActionList::buildSkillAttack(const AttackerReportVO& report) {
    std::vector<std::shared_ptr<StyleReportVO>> styles;
    for (const auto& style : report.styleList) {
        // Null styles are dropped before numbering, so A, null, B become styles 1 and 2, and B is
        // the last.
        if (style) styles.push_back(style);
    }
    if (styles.empty()) {
        queueStand();
        return;
    }
    // The first style decides the run out; the last one, below, decides the run back.
    const auto first = styleXml(std::to_string(cartoonOf(*styles.front())));
    const auto& firstTargets = styles.front()->byAttList;
    if (first->show == RUN && !firstTargets.empty() && firstTargets.front()) {
        queueRunTo(firstTargets.front()->team, firstTargets.front()->seat, *first);
    }
    for (size_t i = 0; i < styles.size(); ++i) {
        auto action = std::make_shared<SkillAtkAction>();
        action->styleIndex = static_cast<int>(i) + 1;
        action->styleReportVo = styles[i];
        action->isLastStyle = i + 1 == styles.size();
        list.push_back(action);
    }
    const auto last = styleXml(std::to_string(cartoonOf(*styles.back())));
    if (last->show == RUN) queueRunBack();
    queueStand();
}

void ActionList::parseDefenseReport(const std::shared_ptr<SuffererReportVO>& suffererVo,
                                    const std::shared_ptr<AtkPointXml>& atkPointXml, bool isDie) {
    clear();
    listType = false;
    if (!suffererVo || !role_.fightRoleBaseVo) return;
    // Branches read this copy, where a missing point counts as a default one; the actions get the
    // caller's pointer, which may be null.
    const AtkPointXml point = atkPointXml ? *atkPointXml : AtkPointXml{};
    // Both conditions must hold, so the role's hp has to be lowered before this call. A hit
    // flagged isDie that leaves 20 hp plays as a survived one.
    const bool dies = isDie && hpOf(role_) <= 0;
    auto fly = [&]() -> std::shared_ptr<IAction> {
        auto action = std::make_shared<FlyAction>();
        action->atkPointXml = atkPointXml;
        action->suffererVo = suffererVo;
        return action;
    };
    auto hit = [&]() -> std::shared_ptr<IAction> {
        auto action = std::make_shared<SufHitAction>();
        action->suffererVo = suffererVo;
        return action;
    };
    auto getUp = [&] {
        // A survivor gets up before it runs home, and stands only once back at its seat.
        list.push_back(std::make_shared<WillOccurAction>());
        queueRunHome();
        queueStand();
    };
    // A role in the air can neither dodge, parry nor block: it is hit again.
    if (point.fly == 0 && role_.isFly) {
        auto air = std::make_shared<FlySufHitAction>();
        air->atkPointXml = atkPointXml;
        air->suffererVo = suffererVo;
        list.push_back(air);
        if (dies) {
            list.push_back(std::make_shared<DieAction>());
        } else {
            getUp();
        }
        return;
    }
    // The order of the tests sets the priority: a dodge comes first, then death, then parry, then
    // block. A parried hit that kills therefore plays the fall, not the parry.
    if (!suffererVo->isHit) {
        list.push_back(std::make_shared<DodgeAction>());
        queueStand();
    } else if (dies) {
        if (point.fly != 0) {
            list.push_back(fly());
        } else {
            auto fall = std::make_shared<FallDownlAction>();
            fall->dieMoveX = point.dieMoveX;
            fall->suffererVo = suffererVo;
            list.push_back(fall);
        }
        list.push_back(std::make_shared<DieAction>());
    } else if (suffererVo->styleId != 0) {
        auto parry = std::make_shared<ParryAction>();
        parry->suffererVo = suffererVo;
        list.push_back(parry);
        queueStand();
    } else if (suffererVo->isBlock || point.fly == 0) {
        // A blocked hit stays on the ground even when its attack point would knock the role up.
        list.push_back(hit());
        queueStand();
    } else {
        list.push_back(fly());
        getUp();
    }
}

void ActionList::queueRunTo(const std::string& team, int seat, const StyleXml& xml) {
    list.push_back(makeRun(team, seat, xml.relativePos));
}

void ActionList::queueRunBack() {
    const auto& self = *role_.fightRoleBaseVo;
    auto run = makeRun(self.team, self.seat, 0);
    // One turn to face home, one on arrival to face the other team again; offset 0 ends the run on
    // the seat itself.
    run->isTurn = true;
    run->isEndTurn = true;
    list.push_back(run);
}

// The same run is queued twice: the second pass starts at the seat, takes
// one step of no length and gives the end turn again, so a role knocked up
// facing away ends facing the other team once a confused attacker behind it
// has turned it too.
void ActionList::queueRunHome() {
    const auto& self = *role_.fightRoleBaseVo;
    // Facing is read when the chain is built, not when the run begins. Team a looks forward with a
    // positive scaleX, the other team with a negative one.
    const bool facesAway = self.team == FightMain::TEAM_A ? role_.scaleX < 0 : role_.scaleX > 0;
    auto run = makeRun(self.team, self.seat, 0);
    run->isEndTurn = facesAway;
    list.push_back(run);
    // Both entries are one object, so a flag changed on it affects both passes. It is also
    // initialised twice and enters deletelist twice, so clear() can reach it twice.
    list.push_back(run);
}

void ActionList::queueStand() {
    list.push_back(std::make_shared<StandAction>());
}

std::shared_ptr<RunAction> ActionList::makeRun(const std::string& team, int seat, int offsetX) {
    auto run = std::make_shared<RunAction>();
    run->targetTeam = team;
    run->targetSeat = seat;
    run->offsetX = offsetX;
    return run;
}

std::shared_ptr<StyleXml> ActionList::styleXml(const std::string& key) const {
    // The record is used unchecked: the parse methods must have tested it before any style is
    // looked up. A missing style yields a default StyleXml, so callers may use the result without
    // a null test.
    auto xml = FightLoad::getStyleXml(role_.fightRoleBaseVo->styleId(), key);
    return xml ? xml : std::make_shared<StyleXml>();
}

int ActionList::cartoonOf(const StyleReportVO& style) const {
    auto row = StyleTable::getTable(style.styleId, style.styleLv);
    // A style without a table row is looked up under the key "0".
    return row ? row->cartoon : 0;
}

void ActionList::start() {
    if (!list.empty()) {
        // The head stays in the list while it plays. This local reference keeps the action alive
        // even if play() ends it at once and it is taken off the list.
        auto head = list.front();
        head->init(role_.roleIcon, role_);
        head->setupInfo();
        // Recorded before play(), which may itself lead to another start(), so deletelist keeps
        // the order of starting and clear() can reach the running action.
        deletelist.push_back(head);
        head->play();
        return;
    }
    // An attacker goes through the release of its targets; a target only looks after its own entry
    // below.
    if (role_.busyInfo.isAtk) {
        waitEffects();
        return;
    }
    // While the attacker reference is set the target stays registered, and the attacker's release
    // removes it later.
    if (!role_.busyInfo.atk) actionRoleList.erase(role_.actionKey);
    finish();
}

void ActionList::clear() {
    // Stopped first, so a pending wait cannot release an attack that has been cleared.
    stopWaiting();
    // An action's clear may end a chain elsewhere; work on a copy.
    auto started = std::move(deletelist);
    // A moved-from container has no guaranteed content, so it is emptied explicitly.
    deletelist.clear();
    // Emptied before the actions are cleared, so none of them is still at the head and able to
    // move the old chain on.
    list.clear();
    for (const auto& action : started) action->clear();
}

void ActionList::waitEffects() {
    if (role_.effectDic.empty()) {
        releaseAttack();
        return;
    }
    // Repeated calls to start() during the wait must not add a second listener.
    if (waiting_) return;
    waiting_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &ActionList::onWaitFrame));
}

void ActionList::onWaitFrame(const rt::Value&) {
    if (!role_.effectDic.empty()) return;
    // The wait ends before the release, which must happen once and may lead to a new chain that
    // waits again.
    stopWaiting();
    releaseAttack();
}

void ActionList::stopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &ActionList::onWaitFrame));
}

// A target still playing leaves the registry when its own chain ends, its
// attacker reference now being clear.
void ActionList::releaseAttack() {
    actionRoleList.erase(role_.actionKey);
    BusyInfo& busy = role_.busyInfo;
    // Copied because busy is cleared before the loop runs over the targets.
    const auto targets = busy.target;
    busy.clear();
    for (FightRole* target : targets) {
        if (target == &role_) continue;
        // If a2 struck b1 and b3 and only b3 is still playing, a2 and b1 leave now; b3 leaves in
        // its own start(), which finds no attacker.
        if (target->actionList.empty()) actionRoleList.erase(target->actionKey);
        target->busyInfo.atk = nullptr;
    }
    // Comes last, so whoever reacts to the end of the attack sees the registry already updated.
    finish();
}

void ActionList::finish() {
    if (listType) {
        // Reset before the call, so a chain parsed during playAfterBuff() keeps the flag it sets.
        listType = false;
        role_.playAfterBuff();
    } else {
        EventManager::dispatchEvent(FightMain::ATK, true);
    }
}
