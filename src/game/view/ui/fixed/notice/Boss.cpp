/*
 * Follows the world boss's start state with a notice button, and a tap on it leads to the boss
 * building.
 */
#include "game/view/ui/fixed/notice/Boss.h"

#include "engine/event/EventManager.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/boss/BossManager.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

void Boss::init() {
    btn = NoticeBtn::make("asset.ui.rightFrame.BossBtn", rt::listener(&Boss::onClick));
    EventManager::addEventListener(WorldBossData::BOSS_START, rt::listener(&Boss::onStart));
    // Covers a boss that was already there before the listener was added.
    onStart(WorldBossData::isStart);
}

void Boss::onStart(const rt::Value& started) {
    if (!FunOpenData::isOpen(FUN_ID)) return;
    btn->set(started.toBool());
}

void Boss::onClick(const rt::Value&) {
    // isAdd drops with the first tap, so one raise leads to the entrance at most once.
    if (!btn->isAdd) return;
    btn->lower();
    NoticeBtn::closePanel();
    BossManager::clickBoss(BOSS_BUILDING_TYPE);
}
