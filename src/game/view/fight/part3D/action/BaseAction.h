#pragma once

#include <memory>

#include "game/view/fight/part3D/action/IAction.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// stand-in: subsystem 8 (fight playback actions)
// What every action shares: its figure and role, and nextAction, which ends
// the action and moves the role's chain on. Until the animated actions come,
// an action plays nothing and ends on the next display frame, so a chain
// still takes one frame per step and chains of different roles overlap as
// they will when animated.
class BaseAction : public IAction, public rt::Object {
public:
    ~BaseAction() override;

    void init(const std::shared_ptr<FightRoleIcon>& roleIcon, FightRole& role) override;
    void setupInfo() override {}
    void play() override;
    void clear() override;

protected:
    // Takes this action off the head of the role's list and starts the list.
    virtual void nextAction();
    // What the action does when its frame has passed, before nextAction.
    virtual void onOver() {}

    std::shared_ptr<FightRoleIcon> roleIcon;
    FightRole* role = nullptr;

private:
    void onEnterFrame(const rt::Value&);
    void stopWaiting();

    bool waiting_ = false;
};
