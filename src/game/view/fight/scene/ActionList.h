#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/fightReport/AttackerReportVO.h"
#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/fightViewData/AtkPointXml.h"
#include "game/view/fight/fightViewData/StyleXml.h"
#include "game/view/fight/scene/action/IAction.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightRole;
class RunAction;

// A fight role's queue of actions, built from one report record at a time:
// an attacker's chain (run to the target, one move per style, run back,
// stand) or a target's chain at each hit (dodge, parry, hit, knock-up, fall
// and die, get up and run home). The head of list is the action playing;
// when the list runs dry the role leaves the busy registry and the
// controller is told to try the next attack.
//
// The busy registry actionRoleList, shared by all lists, lets the attacks of
// a round overlap while no role plays chains of two attacks at once: the
// controller enters an attacker and its targets, and they leave as their
// chains end. A target leaves when both its chain has ended and its attacker
// has let it go; the attacker leaves when its chain has ended and its skill
// effects are gone.
//
// Building a chain clears the one playing, which also stops an attacker's
// wait for its effects, so a list cleared with its role never releases
// roles of a fight that has gone.
class ActionList : public rt::Object {
public:
    // A role's key ("a1" to "b9") to the role.
    static inline std::map<std::string, FightRole*> actionRoleList;
    static constexpr int RUN = StyleXml::RUN;
    static constexpr int ON_SITE = StyleXml::ON_SITE;
    // Where a role that cannot act falls when it has no HP left.
    static constexpr int UNABLE_DIE_MOVE_X = -70;
    // How far from its target a confused attacker stops.
    static constexpr int CRAZY_OFFSET_X = 60;

    explicit ActionList(FightRole& owner) : role_(owner) {}
    ~ActionList() override;

    // The chain still to play; its head is playing.
    std::deque<std::shared_ptr<IAction>> list;
    // Every action started since the chain was built, in start order.
    std::vector<std::shared_ptr<IAction>> deletelist;
    // True for an attacker's chain (it ends with the after-buffs).
    bool listType = false;

    void parseUnableReport(const AttackerReportVO& report);
    void parseAtkReport(const AttackerReportVO& report);
    void parseDefenseReport(const std::shared_ptr<SuffererReportVO>& suffererVo,
                            const std::shared_ptr<AtkPointXml>& atkPointXml, bool isDie);
    void start();
    void clear();
    bool empty() const { return list.empty(); }

private:
    void buildNormalAttack(const AttackerReportVO& report);
    void buildSkillAttack(const AttackerReportVO& report);
    void queueCrazyRuns(const SuffererReportVO& target);
    void queueRunTo(const std::string& team, int seat, const StyleXml& xml);
    void queueRunBack();
    void queueRunHome();
    void queueStand();
    std::shared_ptr<RunAction> makeRun(const std::string& team, int seat, int offsetX);
    // The style record of the role's figure; when none arrived, an empty one,
    // as the loader reads a style file it cannot read.
    std::shared_ptr<StyleXml> styleXml(const std::string& key) const;
    int cartoonOf(const StyleReportVO& style) const;

    void waitEffects();
    void onWaitFrame(const rt::Value&);
    void stopWaiting();
    void releaseAttack();
    void finish();

    FightRole& role_;
    bool waiting_ = false;
};
