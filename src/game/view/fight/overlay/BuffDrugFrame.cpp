/*
 * Fills a fixed row of icons from BuffDrugData::data and opens one shared tooltip when an icon
 * reports a tap. Taps reach this class through the SHOW_TIPS event: show starts listening and lays
 * the row out, hide stops listening and takes the icons off.
 */
#include "game/view/fight/overlay/BuffDrugFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/data/player/BuffDrugData.h"
#include "runtime/display/DisplayObjectContainer.h"

BuffDrugFrame::BuffDrugFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) {
    for (auto& icon : icons_) icon = std::make_shared<fight::BuffDrugIcon>(parent);
    tips_ = std::make_shared<fight::BuffDrugTips>();
}

BuffDrugFrame::~BuffDrugFrame() {
    EventManager::removeEventListener(fight::BuffDrugIcon::SHOW_TIPS,
                                      rt::listener(this, &BuffDrugFrame::onShowTips));
}

void BuffDrugFrame::show() {
    EventManager::addEventListener(fight::BuffDrugIcon::SHOW_TIPS,
                                   rt::listener(this, &BuffDrugFrame::onShowTips));
    align();
}

void BuffDrugFrame::hide() {
    EventManager::removeEventListener(fight::BuffDrugIcon::SHOW_TIPS,
                                      rt::listener(this, &BuffDrugFrame::onShowTips));
    for (auto& icon : icons_) icon->clear();
}

void BuffDrugFrame::align() {
    const auto& drugs = BuffDrugData::data;
    // The panel's origin is the stage centre; halves rounded down.
    const int left = -(StageManager::width >> 1), top = -(StageManager::height >> 1);
    for (size_t i = 0; i < icons_.size(); ++i) {
        auto& icon = icons_[i];
        // Slots past the end of the list are emptied, so a shorter list leaves no old icon; a
        // sixth drug has no slot and is not shown.
        if (i >= drugs.size()) {
            icon->clear();
            continue;
        }
        icon->update(drugs[i]);
        // With a 960 wide stage and 40 wide skins, the third icon stands at -480 + 35 + 2 * 48 =
        // -349.
        icon->setPos(left + ICON_X + static_cast<int>(i * (icon->skinWidth + GAP_X)), top + ICON_Y);
    }
}

void BuffDrugFrame::onShowTips(const rt::Value& payload) {
    auto vo = payload["vo"].native<BuffDrugVO>();
    if (!vo) return;
    tips_->show(vo, payload["p"]["x"].toInt(), payload["p"]["y"].toInt());
}
