/*
 * Raises a button when the mines report a prize, and claims that prize on a tap or on a report of
 * false.
 */
#include "game/view/ui/fixed/notice/Mine.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MineData.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/progress/BusyReply.h"

void Mine::init() {
    btn = NoticeBtn::make("asset.ui.rightFrame.MineBtn", rt::listener(&Mine::onClick));
    EventManager::addEventListener(MineData::GET_MINE_PRIZE, rt::listener(&Mine::onPrize));
    // Asked for only after the listener is in place, so that the answer reaches onPrize.
    MineData::checkMinePrize();
}

void Mine::onPrize(const rt::Value& waiting) {
    if (waiting.toBool()) {
        btn->raise();
    } else {
        claim();
    }
}

void Mine::onClick(const rt::Value&) {
    claim();
}

void Mine::claim() {
    // Stops a report of false when nothing was raised, and any repeat while a claim is under way,
    // since isAdd is cleared before the request.
    if (!btn->isAdd) return;
    btn->lower();
    auto done = BusyReply::begin();
    MineData::getMinePrize([done](const rt::Value& reply) {
        done();
        // The indicator has ended by now; a reply without a leading number just shows no message.
        if (!reply.isArray() || reply.size() == 0 || !reply[0].isNumber()) return;
        Message::show(StringUtil::compose(LanguageConfig::markup(SILVER_MSG), " x", reply[0].toInt()));
    });
}
