/*
 * Raises a button for guild applications if the player's position allows handling them, and leads
 * a tap to the guild hall.
 */
#include "game/view/ui/fixed/notice/LeagueApply.h"

#include "engine/event/EventManager.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/league/LeagueHouseFrame.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

void LeagueApply::init() {
    btn = NoticeBtn::make("asset.ui.rightFrame.LeagueApplyBtn", rt::listener(&LeagueApply::onClick));
    EventManager::addEventListener(LeagueData::RECV_APPLY, rt::listener(&LeagueApply::onRecvApply));
    onRecvApply(LeagueData::isRecvApply);
}

void LeagueApply::onRecvApply(const rt::Value& recv) {
    if (!recv.toBool()) {
        btn->lower();
        return;
    }
    const auto& self = LeagueData::selfMemberVO;
    // Without a member record or the power, the button is left as it is, not lowered.
    if (self && LeagueJobTable::checkPower(self->positionLv, LeagueJobTable::POWER_3)) btn->raise();
}

void LeagueApply::onClick(const rt::Value&) {
    NoticeBtn::closePanel();
    // Set before the frame is requested, so the flag is in place when the hall opens.
    LeagueHouseFrame::isGoto = true;
    NoticeBtn::openFrame(FrameClass::of<LeagueHouseFrame>());
}
