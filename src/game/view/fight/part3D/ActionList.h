#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/data/vo/fightReport/AttackerReportVO.h"
#include "game/data/vo/fightReport/SuffererReportVO.h"

class FightRole;

// stand-in: subsystem 8 (fights)
// A fight role's queue of actions and the busy registry all the queues
// share. The release of roles when a chain ends is complete; the animated
// actions a chain is built from (run, moves, hits, falls) come with the
// fight actions, so for now every chain holds nothing and ends at once.
class ActionList {
public:
    // A role's key ("a1" to "b9") to the role, while it is busy with an
    // attack as attacker or target.
    static inline std::map<std::string, FightRole*> actionRoleList;

    explicit ActionList(FightRole& role) : role_(role) {}

    // The chain of a role that cannot act, of an attacker, of a target.
    void parseUnableReport();
    void parseAtkReport(const AttackerReportVO& report);
    void parseDefenseReport(const SuffererReportVO& sufferer, bool isDie);
    // Plays the next action or ends the chain: the role leaves the registry
    // once it and (for an attacker) its attack are done, and the controller
    // is told to try the next attack.
    void start();
    void clear();
    bool empty() const { return queued_ == 0; }

private:
    void releaseAttack();
    void finish();

    FightRole& role_;
    // Actions still queued in the chain.
    size_t queued_ = 0;
    // True for an attacker's chain: its end plays the attack's after-buffs.
    bool listType_ = false;
};
