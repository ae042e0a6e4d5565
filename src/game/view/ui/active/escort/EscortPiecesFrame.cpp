/*
 * Keeps one slot in step with the mission it is given: data and isOverLevel are what
 * EscortFrame::select reads when the slot is tapped.
 */
#include "game/view/ui/active/escort/EscortPiecesFrame.h"

#include "game/data/player/PlayerData.h"
#include "game/data/table/tableVO/EscortCaseItemTableVO.h"
#include "game/view/ui/active/escort/EscortText.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

// The window's skin is not used; the slot works on its own part alone and stays hidden until
// update brings a mission.
EscortPiecesFrame::EscortPiecesFrame(std::shared_ptr<rt::DisplayObjectContainer>,
                                     std::shared_ptr<rt::DisplayObjectContainer> slotSkin)
    : skin_(std::move(slotSkin)) {
    if (!skin_) return;
    icon_ = std::make_unique<BaseIcon>(skin_->getChild<rt::DisplayObjectContainer>("iconMc"));
    skin_->setVisible(false);
}

EscortPiecesFrame::~EscortPiecesFrame() = default;

void EscortPiecesFrame::update(std::shared_ptr<EscortCaseItemTableVO> mission) {
    data = std::move(mission);
    if (!skin_) return;
    skin_->setVisible(data != nullptr);
    if (!data) return;
    // The slot answers taps as a whole, so a tap names the slot.
    skin_->setMouseChildren(false);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(EscortText::missionName(*data));
    if (icon_) icon_->setIcon(data->quality, data->icon);
    // Equal levels are enough: at player level 30 a mission of level 30 is open and one of level
    // 31 is not. An empty slot keeps the old value, so test data first.
    isOverLevel = data->lv > PlayerData::lv();
}
