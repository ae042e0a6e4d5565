#include "game/view/fight/Fight2D.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/fight/FightData.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/tips/TipsLayer.h"

void Fight2D::show() {
    StandIn::reached("Fight2D");
    EventManager::addEventListener(FightRole::SHOW_TIPS, rt::listener(this, &Fight2D::onShowRoleTips));
}

// The tip opens at the finger, in the UI root's units.
void Fight2D::onShowRoleTips(const rt::Value& role) {
    auto fightRole = role.native<FightRole>();
    if (!fightRole) return;
    if (!roleTips) roleTips = std::make_shared<RoleTips>();
    const auto& root = ViewManager::ALL_LAYER;
    const double scaleX = root && root->scaleX() != 0 ? root->scaleX() : 1;
    const double scaleY = root && root->scaleY() != 0 ? root->scaleY() : 1;
    roleTips->show(fightRole, Touch::absStageX / scaleX, Touch::absStageY / scaleY);
}

void Fight2D::hideTips() {
    if (roleTips) roleTips->hide();
}

void Fight2D::hide() {
    EventManager::removeEventListener(FightRole::SHOW_TIPS, rt::listener(this, &Fight2D::onShowRoleTips));
    pointTimer_.reset();
    if (realTimeLoadFrame) realTimeLoadFrame->hide();
}

void Fight2D::align() {
    if (realTimeLoadFrame) realTimeLoadFrame->align();
}

void Fight2D::showRealTimeLoadFrame() {
    if (!realTimeLoadFrame) {
        if (!UiLayer::instance || !UiLayer::instance->tipsLayer) return;
        realTimeLoadFrame = std::make_shared<RealTimeLoadFrame>(UiLayer::instance->tipsLayer);
    }
    realTimeLoadFrame->show();
}

void Fight2D::showPoint(bool) {
    if (!isBegin_) return;
    pointTimer_ = std::make_unique<rt::Timer>(POINT_DELAY_MS, 1);
    pointTimer_->addEventListener(rt::Timer::TIMER_COMPLETE,
                                  rt::listener([] { EventManager::dispatchEvent(FightMain::ATK, false); }));
    pointTimer_->start();
}

void Fight2D::roundEnd(const RoundReportVO&) {
    auto info = FightData::fightInfo;
    if (!info) return;
    FightData::dice();
    // A replay that plays itself starts its next round here; the others
    // announce their report.
    if (info->type == FightData::ALL_AUTO) showPoint(false);
}
