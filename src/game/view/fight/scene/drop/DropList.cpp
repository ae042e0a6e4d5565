/*
 * Builds a role's drops from the current round's report and starts each when the one before it has
 * landed. init fills the list and listens if it is not empty, startDrop plays the first, and
 * onNextPlay plays the others until the last has landed.
 */
#include "game/view/fight/scene/drop/DropList.h"

#include "engine/event/EventManager.h"
#include "game/data/fight/FightData.h"
#include "game/view/fight/scene/FightRole.h"

DropList::~DropList() {
    stopListening();
}

void DropList::init(const FightRole& role) {
    clear();
    auto info = FightData::fightInfo;
    auto report = info ? info->report(info->round) : nullptr;
    if (!report || !role.fightRoleBaseVo) return;
    auto prizes = report->dropObj.find(role.fightRoleBaseVo->seat);
    if (prizes == report->dropObj.end()) return;
    for (const auto& prize : prizes->second) {
        // The number is the index in drops, not in the prize list, so a null prize leaves no gap
        // in the chain.
        if (prize) drops.push_back(std::make_shared<Drop>(role, prize, static_cast<int>(drops.size())));
    }
    if (!drops.empty())
        EventManager::addEventListener(Drop::NEXT_PLAY, rt::listener(this, &DropList::onNextPlay));
}

void DropList::startDrop() {
    if (!drops.empty()) drops.front()->play();
}

void DropList::onNextPlay(const rt::Value& payload) {
    const int n = payload.toInt();
    // A payload of 2 plays drops[2] only if drops[1] of this list has landed. The same number from
    // another role's list may start it again, which Drop::play ignores.
    if (n >= 1 && n < static_cast<int>(drops.size()) && drops[static_cast<size_t>(n - 1)]->isLanded()) {
        drops[static_cast<size_t>(n)]->play();
    }
    if (drops.empty() || drops.back()->isLanded()) stopListening();
}

void DropList::clear() {
    stopListening();
    for (const auto& drop : drops) drop->clear();
    drops.clear();
}

void DropList::stopListening() {
    EventManager::removeEventListener(Drop::NEXT_PLAY, rt::listener(this, &DropList::onNextPlay));
}
