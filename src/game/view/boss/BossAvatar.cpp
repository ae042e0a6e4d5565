/*
 * Ties the boss bar panel to WorldBossData. show() starts listening for HP updates and draws the
 * current boss, each update draws it again, and both hide() and the destructor drop the listener.
 */
#include "game/view/boss/BossAvatar.h"

#include "engine/event/EventManager.h"
#include "game/data/fight/WorldBossData.h"
#include "runtime/display/DisplayObjectContainer.h"

BossAvatar::BossAvatar(std::shared_ptr<rt::DisplayObjectContainer> parent,
                       std::shared_ptr<rt::DisplayObjectContainer> part)
    : parent_(parent), panel_(std::make_shared<BossBarPanel>(std::move(part))) {}

BossAvatar::~BossAvatar() {
    EventManager::removeEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::onHp));
}

void BossAvatar::show() {
    auto host = parent_.lock();
    // The parent is held weakly. Once it is gone, or when there was no part, nothing is shown and
    // no listener is added.
    if (!host || !panel_->part()) return;
    EventManager::addEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::onHp));
    panel_->showIn(*host);
    auto vo = WorldBossData::getCurrBossVO();
    // loadPicture() is called only here, while draw() runs again on each HP update.
    if (vo && vo->fightRoleBaseVO) panel_->loadPicture(vo->fightRoleBaseVO->icon);
    draw();
}

void BossAvatar::hide() {
    EventManager::removeEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::onHp));
    panel_->remove();
}

void BossAvatar::align() {
    panel_->alignTopRight();
}

void BossAvatar::draw() {
    auto vo = WorldBossData::getCurrBossVO();
    if (vo && vo->fightRoleBaseVO) panel_->draw(*vo->fightRoleBaseVO);
}
