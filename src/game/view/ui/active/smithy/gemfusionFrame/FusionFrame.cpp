/*
 * Runs the gem fusion tab around one piece of state, chosen_, a pointer to a fusion table row that
 * the tab doesn't own. A colour button switches the page and drops the choice. Any other tap goes
 * to the list, which answers with an ATTR_UPDATE event carrying the tapped row; the handler stores
 * that row and showChosen redraws the detail panel, the counts and the small icon from it. A null
 * chosen_ means no gem is picked and blanks all of these. The listener lives from show to hide.
 */
#include "game/view/ui/active/smithy/gemfusionFrame/FusionFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/bagFrame/ItemIcon.h"
#include "game/view/ui/active/smithy/gemfusionFrame/AttrFrame.h"
#include "game/view/ui/active/smithy/gemfusionFrame/GemList.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

// The order is the colour number less one, matching the type constants in GemList: "yellowBtn" at
// index 2 gives colour 3.
constexpr std::string_view COLOUR_BTNS[] = {"redBtn", "greenBtn", "yellowBtn", "blueBtn", "purpleBtn"};

}  // namespace

FusionFrame::FusionFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : SmithyTab(parent, CLASS_NAME) {
    list_ = std::make_unique<GemList>(skin_);
    attrMc_ = skin_->getChild<rt::DisplayObjectContainer>("attrMc");
    attrFrame_ = std::make_unique<AttrFrame>(attrMc_);
    auto small = skin_->getChild<rt::DisplayObjectContainer>("smGemIconMc");
    if (small) small->setMouseChildren(false);
    smGemIcon_ = std::make_unique<BaseIcon>(small);
    // The tab works without a work slot.
    if (itemIcon && itemIcon->skin) itemIcon->skin->setVisible(false);
}

FusionFrame::~FusionFrame() = default;

void FusionFrame::enter() {
    data = nullptr;
    colour = 1;
    chosen_ = nullptr;
}

void FusionFrame::show() {
    EventManager::addEventListener(ATTR_UPDATE, rt::listener(this, &FusionFrame::onAttrUpdate));
    SmithyTab::show();
}

void FusionFrame::hide() {
    EventManager::removeEventListener(ATTR_UPDATE, rt::listener(this, &FusionFrame::onAttrUpdate));
    list_->clearSelect();
    SmithyTab::hide();
}

// Fills the list before the details, so that showChosen works against the cells of the current
// colour.
void FusionFrame::update() {
    list_->update(colour);
    // A refresh keeps the chosen gem, with its counts and the silver anew.
    if (chosen_) chosen_ = GemLvUpTable::getTableVO(chosen_->itemId);
    showChosen();
    if (auto arrow = skin_->getChild<rt::MovieClip>("arrowMc")) arrow->gotoAndStop(colour);
}

void FusionFrame::showChosen() {
    auto gemTxt = text("gemTxt");
    auto goldTxt = text("goldTxt");
    if (!chosen_) {
        attrFrame_->clear();
        list_->clearSelect();
        if (gemTxt) gemTxt->setText("");
        if (goldTxt) goldTxt->setText("");
        if (smGemIcon_ && smGemIcon_->skin) smGemIcon_->skin->setVisible(false);
        return;
    }
    attrFrame_->update(chosen_);
    if (gemTxt) gemTxt->setText(std::to_string(ItemData::getGemLvUpNum(*chosen_)));
    if (goldTxt) goldTxt->setText(UiConfig::setMoney(PlayerData::gold()));
    if (smGemIcon_ && smGemIcon_->skin) {
        smGemIcon_->setIcon(0, chosen_->needGemIcon);
        smGemIcon_->skin->setVisible(true);
    }
}

// Looks the row up again by item id, so chosen_ points at what the table returns and not into the
// event's payload. A payload of another kind clears the choice.
void FusionFrame::onAttrUpdate(const rt::Value& row) {
    auto vo = row.native<GemLvUpTableVO>();
    chosen_ = vo ? GemLvUpTable::getTableVO(vo->itemId) : nullptr;
    showChosen();
}

void FusionFrame::onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) {
    for (int c = 0; c < 5; ++c) {
        if (name != COLOUR_BTNS[c]) continue;
        colour = c + 1;
        // The old choice belongs to another colour's page, so it goes before update redraws;
        // showChosen then also takes the selection marker off.
        chosen_ = nullptr;
        return update();
    }
    if (name == "fusionBtn") return attrFrame_->gemLvUp();
    list_->touchClick(target);
}

}  // namespace smithy
