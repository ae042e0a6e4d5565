/*
 * Takes the player to the activity keeper: in a region of gang 0 the dialog is requested directly,
 * elsewhere only after the flight there.
 */
#include "game/view/ui/fixed/notice/ActivityTeleport.h"

#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/TicketPack.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "game/view/ui/progress/BusyReply.h"

namespace {

bool inNeutralValley() {
    auto reg = RegData::getReg(MapData::regX(), MapData::regY());
    return reg && reg->baseRoleVO && reg->baseRoleVO->gangId == 0;
}

}  // namespace

void ActivityTeleport::open(bool busy) {
    if (inNeutralValley()) {
        TicketPack::isShow();
        return;
    }
    // Both branches yield a callable, so the steps below can end the indicator without asking
    // whether one was begun.
    std::function<bool()> done = busy ? BusyReply::begin() : [] { return false; };
    if (MainRole::instance) MainRole::instance->stop();
    const bool flying = ElderDialogFrame::butterflyTp([done] {
        // Listening starts before the request goes out, so even an immediate answer calls done.
        ReplyWait::once(TicketPack::eventOf(TicketPack::IS_SHOW), [done](const rt::Value&) { done(); });
        TicketPack::isShow();
    });
    if (!flying) done();
}
