/*
 * Fills one herb's panel with name, icon, yield and growing time, and starts its planting.
 * update() stores the time that grow() later compares with the farmer's remaining hire, so it has
 * to run before grow(). Depending on that comparison, grow() sends the request or offers to hire.
 */
#include "game/view/ui/active/herbalGarden/DrugsFrame.h"

#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/herbalGarden/PlantFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::string label(int id) {
    return "<FONT COLOR=\"#FFC600\">" + LanguageConfig::getMsg(id) + ":</FONT>";
}

}  // namespace

DrugsFrame::DrugsFrame(std::shared_ptr<rt::DisplayObjectContainer> skin, int kind)
    : skin_(std::move(skin)), kind_(kind) {
    if (!skin_) return;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        // kind_ serves both as index into NAME_MSG and as the icon's frame number, so the two must
        // share one order.
        name->setText(LanguageConfig::getMsg(NAME_MSG[kind_]));
        UiConfig::setTextFont(*name);
    }
    if (auto icon = skin_->getChild<rt::MovieClip>("iconMc")) icon->gotoAndStop(kind_);
}

void DrugsFrame::update(int time, int num) {
    time_ = time;
    if (!skin_) return;
    if (auto txt = skin_->getChild<rt::TextField>("numTxt")) {
        txt->setHtmlText(label(YIELD_MSG) + std::to_string(num) + LanguageConfig::getMsg(HERBS_MSG));
        UiConfig::setTextFont(*txt);
    }
    if (auto txt = skin_->getChild<rt::TextField>("timeTxt")) {
        txt->setHtmlText(label(TIME_MSG) + TimeUtils::getTimeStr(time));
        UiConfig::setTextFont(*txt);
    }
}

void DrugsFrame::clear() {}

void DrugsFrame::grow() {
    // Equal times are enough: 3600 left covers a herb that needs 3600. The panel is then asked to
    // hide without waiting for the reply.
    if (HerbalGardenData::farmerTime >= time_) {
        auto done = BusyReply::begin(0);
        HerbalGardenData::startFarm(kind_, [done] { done(); });
        EventManager::dispatchEvent(PlantFrame::HIDE, true);
        return;
    }
    // The callback captures nothing, so it works even if this panel is gone by the time the player
    // answers.
    NormalWarn::show(LanguageConfig::getMsg(SHORT_HIRE_MSG), [](bool ok, std::optional<bool>) {
        if (!ok) return;
        EventManager::dispatchEvent(PlantFrame::HIDE, true);
        EventManager::dispatchEvent(SHOW_HIRE_FRAME, true);
    });
}
