/*
 * Fills one hire offer and sends its purchase. The constructor writes the fixed name and hours,
 * update stores the farmer's row and shows the price taken from it, and hire checks that same row
 * before asking the server. Until a row arrives the price is 0 and hire does nothing.
 */
#include "game/view/ui/active/herbalGarden/FarmerFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/herbalGarden/HireFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

void write(const std::shared_ptr<rt::DisplayObjectContainer>& skin, std::string_view part,
           std::string_view text) {
    if (!skin) return;
    if (auto field = skin->getChild<rt::TextField>(part)) {
        field->setText(text);
        UiConfig::setTextFont(*field);
    }
}

}  // namespace

FarmerFrame::FarmerFrame(std::shared_ptr<rt::DisplayObjectContainer> skin, int index)
    : skin_(std::move(skin)), index_(index) {
    write(skin_, "nameTxt", LanguageConfig::getMsg(NAME_MSG[index_]));
    write(skin_, "timeTxt",
          LanguageConfig::getMsg(WORK_TIME_MSG) + "+" + std::to_string(HOURS[index_]) +
              LanguageConfig::getMsg(HOUR_MSG));
}

int FarmerFrame::price() const {
    if (!row_) return 0;
    // Slot 0 is filler because offers count from 1: index 2 picks pay_2. An index outside 1 to 3
    // would read wrongly here and in NAME_MSG and HOURS.
    const int prices[] = {0, row_->pay_1, row_->pay_2, row_->pay_3};
    return prices[index_];
}

void FarmerFrame::update(std::shared_ptr<FarmerTableVO> row) {
    row_ = std::move(row);
    if (!skin_) return;
    if (auto icon = skin_->getChild<rt::MovieClip>("iconMc"))
        icon->gotoAndStop(std::max(1, (row_ ? row_->quality : 2) - 1));
    write(skin_, "spendTxt", std::to_string(price()));
}

void FarmerFrame::clear() {}

void FarmerFrame::hire() {
    if (!row_) return;
    if (HerbalGardenData::farmerTime >= row_->time) {
        Message::show(LanguageConfig::getMsg(AT_CAP_MSG));
        return;
    }
    if (price() > PlayerData::gold()) {
        Message::show(LanguageConfig::getMsg(NO_SILVER_MSG));
        return;
    }
    // The popup closes before the answer comes, so the callback holds only done and not this
    // frame. Silver equal to the price is enough to get here.
    auto done = BusyReply::begin(0);
    EventManager::dispatchEvent(HireFrame::HIDE, true);
    HerbalGardenData::buyFarmer(index_, [done] {
        if (done()) Message::show(LanguageConfig::getMsg(HIRED_MSG));
    });
}
