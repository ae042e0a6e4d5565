#pragma once

#include <algorithm>
#include <vector>

class FightRole;

// Whom a fight role is busy with during an attack: as the attacker (isAtk,
// with its targets) or as a target (atk names its attacker).
class BusyInfo {
public:
    FightRole* owner = nullptr;
    bool isAtk = false;
    FightRole* atk = nullptr;
    std::vector<FightRole*> target;

    explicit BusyInfo(FightRole* role = nullptr) : owner(role) {}

    void setAtkRole(FightRole* role) {
        atk = role;
        isAtk = role == owner;
        target.clear();
    }
    // A role is in the set at most once.
    void addTarget(FightRole* role) {
        if (std::find(target.begin(), target.end(), role) == target.end()) target.push_back(role);
    }
    void clear() {
        isAtk = false;
        atk = nullptr;
        target.clear();
    }
};
