/*
 * Tells how long the travelling seller stays and opens his shop if the server agrees. draw() takes
 * the departure time from SellerData and writes the line that descText() composes. A tap on
 * rankBtn asks the server through sellerGetData(); a yes opens the shop window and hides the
 * dialog, a no shows a notice and leaves the dialog up.
 */
#include "game/view/ui/popup/npc/BusinessDialogFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/SellerData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/business/BusinessManFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

BusinessDialogFrame::BusinessDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : BaseNpcDialog(std::move(parent), URL(), std::string(CLASS_NAME), PORTRAIT) {
    load();
}

std::string BusinessDialogFrame::URL() {
    return Config::ASSET_UI_URL + "business.skn";
}

std::string BusinessDialogFrame::descText(double leaveSeconds) {
    // The clock runs in milliseconds and the departure is in seconds: leaving at 1000 with the
    // clock at 940000 leaves 60.
    const double left = std::trunc(leaveSeconds - TimeUtils::getTime() / 1000);
    return LanguageConfig::getMsg(STAY_MSG) + TimeUtils::getMinuteTimeStr(left) + "\uFF0C" +
           LanguageConfig::getMsg(HURRY_MSG);
}

// Written once per showing: the line is not a running countdown.
void BusinessDialogFrame::draw() {
    // The departure is the second element, so the list must hold at least two before it is read.
    const double leave = SellerData::sellerTime.size() > 1 ? SellerData::sellerTime[1] : 0;
    if (auto desc = skin->getChild<rt::TextField>("descTxt")) desc->setText(descText(leave));
}

bool BusinessDialogFrame::onButton(std::string_view name) {
    if (name == "byeBtn") {
        close();
        return true;
    }
    // A false answer lets the base class go on to the parent of the tapped part.
    if (name != "rankBtn") return false;
    // The reply may come after the dialog has gone, so it closes through the
    // host rather than through this.
    BusyReply::wait(SellerData::OPEN_BUSINESS, [](const rt::Value& open) {
        if (!open.toBool()) {
            Message::show(LanguageConfig::getMsg(NOT_YET_MSG));
            return;
        }
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<BusinessManFrame>());
        PopupLayer::hide(FrameClass::of<BusinessDialogFrame>());
    });
    // Sent only after the wait above is in place, so the answer cannot come before something
    // listens for it.
    SellerData::sellerGetData();
    return true;
}

void BusinessDialogFrame::close() {
    PopupLayer::hide(FrameClass::of<BusinessDialogFrame>());
}
