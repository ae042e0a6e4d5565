/*
 * Shows the two player rankings in one panel and keeps the selected row and the player card in
 * step. updateFrame draws the own line, fills the rows and selects the first one; a tap on a row
 * also ends in select. Selecting redraws the new and the former tile and dispatches
 * ROLE_FRAME_UPDATE, which onRole receives while the panel is shown and passes to the card. The
 * selected place lives in a static of RankListTile, so clear must reset it between lists.
 */
#include "game/view/ui/active/rankFrame/RankListFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RankData.h"
#include "game/view/ui/active/rankFrame/RankListTile.h"
#include "game/view/ui/active/rankFrame/RankRows.h"
#include "game/view/ui/active/rankFrame/RoleFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

RankListFrame::RankListFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : parent_(std::move(parent)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Made before the skin test, so roleFrame exists even without a skin; the window's click
    // handler reads it without a null check.
    roleFrame = std::make_shared<rank::RoleFrame>(parent_);
    if (!skin_) return;
    skin_->setName("selfRankMc");
    if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc"))
        for (std::string_view name : {"friendBtn", "lookBtn"})
            if (auto button = card->getChildByName(name)) button->setVisible(false);
    if (auto ability = skin_->getChild<rt::MovieClip>("abilityMc")) ability->stop();
    rows_ = std::make_unique<RankRows>(skin_, TouchList::tileClass<RankListTile>());
    // Clicks come from the same Touch that RankRows uses for dragging, so it starts and stops with
    // the rows.
    rows_->touch().addEventListener(Touch::CLICK, rt::listener(this, &RankListFrame::onClick));
}

std::shared_ptr<TouchList> RankListFrame::list() const {
    return rows_ ? rows_->list() : nullptr;
}

RankListFrame::~RankListFrame() {
    if (listening_)
        EventManager::removeEventListener(ROLE_FRAME_UPDATE, rt::listener(this, &RankListFrame::onRole));
}

void RankListFrame::updateFrame(const std::string& tagBtn) {
    const bool strength = tagBtn == "strengthTagBtn";
    // Names other than the two player tabs leave the panel as it is.
    if (!strength && tagBtn != "practiceTagBtn") return;
    drawSelf(strength ? 1 : 2);
    // The row count guards the selection: an empty or missing list selects nothing.
    if (rows_ && rows_->update(strength ? RankData::strengthRank : RankData::practiceRank) > 0) select(0);
}

// The type, 1 strength or 2 practice, is also the frame of the ability clip. An own place of 0
// reads as not ranked.
void RankListFrame::drawSelf(int type) {
    if (!skin_) return;
    if (auto ability = skin_->getChild<rt::MovieClip>("abilityMc")) ability->gotoAndStop(type);
    const int own = type == 1 ? RankData::myStrengthRank : RankData::myPracticeRank;
    const std::string place = own != 0 ? std::to_string(own) : LanguageConfig::getMsg(MSG_NOT_RANKED);
    RankRows::setText(*skin_, "myRankTxt",
                      StringUtil::setColor(LanguageConfig::getMsg(MSG_MY_RANK) + ":", "#FFC600") +
                          StringUtil::setColor(place, "#FFFFFF"));
    RankRows::setText(*skin_, "myStrengthTxt",
                      std::to_string(type == 1 ? PlayerData::score() : PlayerData::practice()));
    RankRows::setText(*skin_, "myLvTxt", std::to_string(PlayerData::lv()));
}

// The index is a position among the tiles, not a place in the ranking. An index out of range or a
// tile without a record leaves the selection unchanged.
void RankListFrame::select(int index) {
    const auto& list = rows_ ? rows_->list() : nullptr;
    if (!list || index < 0 || index >= static_cast<int>(list->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<RankListTile>(list->tileList[static_cast<size_t>(index)]);
    if (!tile || !tile->vo()) return;
    if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc")) card->setVisible(true);
    // The new tile sets the shared selectRank before the old one redraws. Going from place 2 to
    // place 4, the old tile compares 2 with 4 and returns to frame 1; in the other order it would
    // stay highlighted. Tapping the selected tile again leaves it on frame 2.
    tile->selected();
    if (lastTile_) lastTile_->unSelected();
    lastTile_ = tile;
    EventManager::dispatchEvent(ROLE_FRAME_UPDATE, rt::Value(tile->vo()));
    if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc"))
        for (std::string_view name : {"friendBtn", "lookBtn"})
            if (auto button = card->getChildByName(name)) button->setVisible(false);
}

void RankListFrame::show() {
    if (!rows_ || !parent_) return;
    rows_->show(*parent_);
    if (!listening_)
        EventManager::addEventListener(ROLE_FRAME_UPDATE, rt::listener(this, &RankListFrame::onRole));
    listening_ = true;
    // The card stays hidden until select finds a row with a record.
    if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc")) card->setVisible(false);
}

void RankListFrame::hide() {
    if (listening_)
        EventManager::removeEventListener(ROLE_FRAME_UPDATE, rt::listener(this, &RankListFrame::onRole));
    listening_ = false;
    if (!rows_) return;
    rows_->hide();
    clear();
}

// Without resetting selectRank, the row of the same place in the next list would be drawn as
// selected. Dropping lastTile_ keeps the next select from redrawing a tile of the old list.
void RankListFrame::clear() {
    if (skin_)
        if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc")) card->setVisible(false);
    RankListTile::selectRank = 0;
    lastTile_.reset();
    if (roleFrame) roleFrame->clear();
}

// Passes on whatever index the target's name yields, and leaves the range check to select.
void RankListFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (object) select(tileIndex(object->name()));
}

void RankListFrame::onRole(const rt::Value& vo) {
    if (roleFrame) roleFrame->update(vo.native<RankVO>());
}
