/*
 * Keeps the boss's bar in step with the fight. show adds the panel and listens for events that
 * lead to redraw, which asks bossRecord afresh for the record to draw instead of holding one; hide
 * and the destructor undo the listening.
 */
#include "game/view/fight/overlay/BossAvatar.h"

#include "engine/event/EventManager.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

namespace fight {

namespace {

bool isBossFight() {
    return FightData::fightInfo && FightData::fightInfo->type == FightData::BOSS;
}

std::shared_ptr<FightRoleBaseVO> bossRecord() {
    // In a boss fight the current world boss's record comes first; without one the fight's own
    // serves, and with no fight the result is null.
    if (isBossFight()) {
        auto vo = WorldBossData::getCurrBossVO();
        if (vo && vo->fightRoleBaseVO) return vo->fightRoleBaseVO;
    }
    return FightData::fightInfo ? FightData::fightInfo->bossBaseVO : nullptr;
}

}  // namespace

BossAvatar::BossAvatar(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : parent_(parent),
      panel_(std::make_shared<BossBarPanel>(
          rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(BOSS_BAR_MC))) {
    align();
}

BossAvatar::~BossAvatar() {
    // A bar may be destroyed without hide, so the listeners are taken off here too.
    EventManager::removeEventListener(FightRole::UPDATA_BOSS_AVATAR, rt::listener(this, &BossAvatar::redraw));
    EventManager::removeEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::redraw));
}

void BossAvatar::show() {
    auto host = parent_.lock();
    if (!host || !panel_->part()) return;
    EventManager::addEventListener(FightRole::UPDATA_BOSS_AVATAR, rt::listener(this, &BossAvatar::redraw));
    if (isBossFight())
        EventManager::addEventListener(WorldBossData::BOSS_HP_UPDATE,
                                       rt::listener(this, &BossAvatar::redraw));
    panel_->showIn(*host);
    // The picture is the fight's own boss record's, also in a world boss
    // fight, where the bar reads the common pool.
    if (const auto& own = FightData::fightInfo ? FightData::fightInfo->bossBaseVO : nullptr)
        panel_->loadPicture(own->icon);
    redraw();
}

void BossAvatar::hide() {
    EventManager::removeEventListener(FightRole::UPDATA_BOSS_AVATAR, rt::listener(this, &BossAvatar::redraw));
    // Taken off whatever the fight type, which may differ from what it was at show.
    EventManager::removeEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::redraw));
    panel_->remove();
}

void BossAvatar::align() {
    panel_->alignTopRight();
}

void BossAvatar::redraw(const rt::Value&) {
    // With no record the panel is left as it was last drawn.
    if (const auto record = bossRecord()) panel_->draw(*record);
}

}  // namespace fight
