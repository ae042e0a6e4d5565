#pragma once

#include <memory>

class FightRole;
class FightRoleIcon;

// One animated step of a fight role's chain (a run, a move, a hit, a fall).
// The role's ActionList owns the queued actions: it hands each its figure and
// role, lets it prepare, then plays it; an action that is done takes itself
// off the head of the list and starts the list again, so the chain moves on.
// clear stops whatever the action still has running (tweens, waits) and is
// called on every started action when the chain is replaced or cleared.
class IAction {
public:
    virtual ~IAction() = default;

    virtual void init(const std::shared_ptr<FightRoleIcon>& roleIcon, FightRole& role) = 0;
    virtual void setupInfo() = 0;
    virtual void play() = 0;
    virtual void clear() = 0;
};
