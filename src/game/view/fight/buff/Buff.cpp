#include "game/view/fight/buff/Buff.h"

#include "engine/event/EventManager.h"
#include "game/data/table/BuffTable.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/part3D/FightRole.h"
#include "runtime/display/Event.h"

Buff::~Buff() {
    stopEffect();
}

void Buff::play(std::shared_ptr<BuffReportVO> report, bool together) {
    if (!report) return;
    buffReportVO = std::move(report);
    buffTableVO = BuffTable::getRow(buffReportVO->buffTableId);
    together_ = together;
    iconShown = buffTableVO && buffTableVO->icon != 0 && buffTableVO->mainBuffId == 0;
    if (!hasEffect()) return;
    effectShown = true;
    if (playing_) return;
    playing_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Buff::onEnterFrame));
}

void Buff::hide() {
    stopEffect();
    effectShown = false;
    iconShown = false;
}

void Buff::onEnterFrame(const rt::Value&) {
    stopEffect();
    const int attribute = attr();
    if (!FightConfig::has(FightConfig::PERSIST_EFFECT_BUFF, attribute)) effectShown = false;
    if (FightConfig::has(FightConfig::SPECIAL_EFFECT_BUFF, attribute)) {
        role->buffList.playNextSpecialBuff();
    } else if (!together_) {
        role->buffList.playNext();
    }
}

void Buff::stopEffect() {
    if (!playing_) return;
    playing_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Buff::onEnterFrame));
}
