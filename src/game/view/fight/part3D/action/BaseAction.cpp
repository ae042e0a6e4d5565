#include "game/view/fight/part3D/action/BaseAction.h"

#include "engine/event/EventManager.h"
#include "game/view/fight/part3D/FightRole.h"
#include "runtime/display/Event.h"

BaseAction::~BaseAction() {
    stopWaiting();
}

void BaseAction::init(const std::shared_ptr<FightRoleIcon>& icon, FightRole& owner) {
    roleIcon = icon;
    role = &owner;
}

void BaseAction::play() {
    if (waiting_) return;
    waiting_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BaseAction::onEnterFrame));
}

void BaseAction::clear() {
    stopWaiting();
}

void BaseAction::onEnterFrame(const rt::Value&) {
    stopWaiting();
    onOver();
    nextAction();
}

void BaseAction::stopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BaseAction::onEnterFrame));
}

void BaseAction::nextAction() {
    if (!role) return;
    ActionList& actions = role->actionList;
    // Only the action at the head may move the chain on: one cleared or
    // replaced meanwhile is no longer part of it.
    if (actions.list.empty() || actions.list.front().get() != this) return;
    actions.list.pop_front();
    actions.start();
}
