/*
 * Keeps a button up while the guild war runs, driven by the war's start and end events, and lets a
 * tap enter the war.
 */
#include "game/view/ui/fixed/notice/GuildAttack.h"

#include "engine/event/EventManager.h"
#include "game/data/league/LeagueFightData.h"
#include "game/view/league/LeagueWarFrame.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

void GuildAttack::init() {
    btn = NoticeBtn::make("asset.ui.rightFrame.GuildAttackBtn", rt::listener(&GuildAttack::onClick));
    EventManager::addEventListener(LeagueFightData::FIGHT_START, rt::listener(&GuildAttack::onStart));
    EventManager::addEventListener(LeagueFightData::FIGHT_OVER_UPDATE, rt::listener(&GuildAttack::onOver));
    // A war already running at this point would send no further start event to raise the button.
    if (LeagueFightData::isFight) btn->raise();
}

void GuildAttack::onStart(const rt::Value&) {
    btn->raise();
}

void GuildAttack::onOver(const rt::Value&) {
    // Does nothing if a tap has already lowered it.
    btn->lower();
}

void GuildAttack::onClick(const rt::Value&) {
    btn->lower();
    LeagueWarFrame::enterLeagueFight();
    NoticeBtn::closePanel();
}
