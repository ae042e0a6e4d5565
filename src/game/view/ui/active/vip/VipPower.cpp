/*
 * Passes one level on to the gift panes and the privileges list of a page. update sets the level
 * and redraws, while show also calls show on the panes, which starts their touches. Moving a shown
 * page to another level therefore takes update alone.
 */
#include "game/view/ui/active/vip/VipPower.h"

#include "engine/system/QvConfig.h"
#include "game/view/ui/active/vip/VipDescFrame.h"
#include "game/view/ui/active/vip/VipPrizeFrame.h"
#include "runtime/display/MovieClip.h"

VipPower::VipPower(const std::shared_ptr<rt::DisplayObjectContainer>& pageSkin) : skin(pageSkin) {
    if (!skin) return;
    curPrize =
        std::make_shared<VipPrizeFrame>(skin->getChild<rt::MovieClip>("vipCurPrize"), VipPrizeFrame::PAID);
    auto day = skin->getChild<rt::MovieClip>("vipDayPrize");
    // Outside the simplified edition dayPrize stays null and its clip is hidden, which is why the
    // methods below test the pointer before use.
    if (QvConfig::fonts == QvConfig::SIMPLIFIED)
        dayPrize = std::make_shared<VipPrizeFrame>(day, VipPrizeFrame::FREE);
    else if (day)
        day->setVisible(false);
    desc = std::make_shared<VipDescFrame>(skin->getChild<rt::DisplayObjectContainer>("vipDescFrame"));
}

VipPower::~VipPower() = default;

void VipPower::show(int lv) {
    update(lv);
    if (curPrize) curPrize->show();
    if (dayPrize) dayPrize->show();
    if (desc) desc->show();
}

void VipPower::update(int lv) {
    // The level is kept even when the page has no skin, because VipInfoFrame reads showLv to find
    // its place.
    showLv = lv;
    if (curPrize) curPrize->updateFrame(lv);
    if (dayPrize) dayPrize->updateFrame(lv);
    if (desc) desc->updateFrame(lv);
}

void VipPower::hide() {
    if (curPrize) curPrize->hide();
    if (dayPrize) dayPrize->hide();
    if (desc) desc->hide();
}
