/*
 * Runs the horizontal list of the player's partners, with the roster count and the five stone
 * counters beside it. show registers the event listeners and fills everything, and hide removes
 * them, so the two must be called in pairs. The selection lives in two places: selected_ holds the
 * partner, while the shared PartnerTile::selectServerId lets tiles highlight themselves when they
 * are bound. A tap and an outside request both end in the SHOW_ATTR event, whose handler leaves a
 * partner that is already selected alone.
 */
#include "game/view/ui/active/partnerFrame/PartnerList.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/MateWillData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/partner/MateRecruitNumTable.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/PartnerTile.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/PartnerFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

// The order matters: index i is added to MateWillData::GREEN to get the stone's count, so a name
// moved here would show another stone's number.
constexpr const char* STONES[] = {"greenStone", "blueStone", "purpleStone", "orangeStone", "pinkStone"};
constexpr int MAX_SHOWN_STONES = 99;

rt::Value rosterValue() {
    rt::Value list = rt::Value::array();
    for (const auto& vo : PartnerData::data) list.push(rt::Value(vo));
    return list;
}

}  // namespace

PartnerList::PartnerList(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    if (auto num = skin_->getChild<rt::DisplayObjectContainer>("numMc")) num->setMouseEnabled(false);
    drag_ = std::make_shared<DragList>(skin_, TouchList::tileClass<PartnerTile>(),
                                       DragList::Options{.dir = TouchList::DIR_X});
    list_ = drag_->list();
    drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &PartnerList::onClick));
}

PartnerList::~PartnerList() = default;

void PartnerList::show() {
    // Without a skin there is no list and no drag_, so this check also covers the writers below,
    // which use skin_ unchecked.
    if (!list_) return;
    EventManager::addEventListener(PartnerData::UPDATE, rt::listener(this, &PartnerList::onRosterUpdate));
    EventManager::addEventListener(PartnerData::MATE_RESIGN_UPDATE,
                                   rt::listener(this, &PartnerList::onResign));
    EventManager::addEventListener(PartnerFrame::CHANGE_READY_BATTLE,
                                   rt::listener(this, &PartnerList::onReadyChange));
    EventManager::addEventListener(MateWillData::UPDATE_SOUL_LIST,
                                   rt::listener(this, &PartnerList::writeStones));
    EventManager::addEventListener(SHOW_ATTR, rt::listener(this, &PartnerList::onShowAttr));
    drag_->start();
    fill(0);
    writeCount();
    writeStones();
}

void PartnerList::hide() {
    if (!list_) return;
    // The event and method pairs must match those in show; a listener added there and left out
    // here would stay registered after the list is hidden.
    EventManager::removeEventListener(PartnerData::UPDATE, rt::listener(this, &PartnerList::onRosterUpdate));
    EventManager::removeEventListener(PartnerData::MATE_RESIGN_UPDATE,
                                      rt::listener(this, &PartnerList::onResign));
    EventManager::removeEventListener(PartnerFrame::CHANGE_READY_BATTLE,
                                      rt::listener(this, &PartnerList::onReadyChange));
    EventManager::removeEventListener(MateWillData::UPDATE_SOUL_LIST,
                                      rt::listener(this, &PartnerList::writeStones));
    EventManager::removeEventListener(SHOW_ATTR, rt::listener(this, &PartnerList::onShowAttr));
    drag_->stop();
    // The next show draws no highlight; the selected partner itself stays.
    PartnerTile::selectServerId = 0;
    for (const auto& tile : list_->tileList)
        if (auto row = std::dynamic_pointer_cast<PartnerTile>(tile)) row->removeSelect();
}

void PartnerList::fill(int gotoIndex) {
    list_->update(rosterValue(), gotoIndex);
}

void PartnerList::writeCount() {
    auto num = skin_->getChild<rt::DisplayObjectContainer>("numMc");
    auto txt = num ? num->getChild<rt::TextField>("txt") : nullptr;
    // The cap depends on the player's level: three partners at a level whose row says 5 give
    // "3/5".
    const auto cap = MateRecruitNumTable::data.find(PlayerData::lv());
    // Without a cap row for the level the count stays unwritten.
    if (!txt || cap == MateRecruitNumTable::data.end() || !cap->second) return;
    txt->setText(std::to_string(PartnerData::data.size()) + "/" + std::to_string(cap->second->num));
}

void PartnerList::writeStones(const rt::Value&) {
    for (int i = 0; i < 5; ++i) {
        auto stone = skin_->getChild<rt::DisplayObjectContainer>(STONES[i]);
        if (!stone) continue;
        const int count = MateWillData::getSoulNum(MateWillData::GREEN + i);
        // Counts are capped for display: 120 shows 99 with the "more" sign, while exactly 99 shows
        // 99 without it.
        if (auto txt = stone->getChild<rt::TextField>("numberTxt"))
            txt->setText(std::to_string(count > MAX_SHOWN_STONES ? MAX_SHOWN_STONES : count));
        if (auto more = stone->getChildByName("more")) more->setVisible(count > MAX_SHOWN_STONES);
    }
}

// Finds the tile that currently shows this partner. It compares the object and not the id, and
// passes over tiles whose skin is off the display, so null is a normal result for a partner
// scrolled out of view.
std::shared_ptr<PartnerTile> PartnerList::tileOf(const std::shared_ptr<PartnerVO>& vo) const {
    if (!vo || !list_) return nullptr;
    for (const auto& tile : list_->tileList) {
        auto row = std::dynamic_pointer_cast<PartnerTile>(tile);
        if (row && row->vo() == vo && row->skin && row->skin->parent()) return row;
    }
    return nullptr;
}

void PartnerList::setMateSelect(const std::shared_ptr<PartnerVO>& vo) {
    if (!vo) return;
    // The old tile has to be found before selected_ changes, as the lookup goes through it.
    if (auto previous = tileOf(selected_)) previous->removeSelect();
    selected_ = vo;
    // A tile bound to vo later, as a scroll brings it on, highlights itself.
    PartnerTile::selectServerId = vo->serverId;
    if (auto tile = tileOf(vo)) tile->select();
}

void PartnerList::cleanPrevTile(const std::shared_ptr<PartnerVO>& vo) {
    // Only the current selection can be cleared, so a late call for an earlier partner does not
    // disturb a newer one.
    if (!vo || vo != selected_) return;
    if (auto tile = tileOf(selected_)) tile->removeSelect();
    selected_.reset();
    PartnerTile::selectServerId = 0;
}

void PartnerList::onClick(const rt::Value& target) {
    // The tiles pass no taps to their parts: the target is the tile itself.
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name.rfind("tile_", 0) != 0) return;
    // The number after "tile_" is the tile's index: "tile_12" gives 12. With no digits there,
    // from_chars leaves n at -1.
    int n = -1;
    std::from_chars(name.data() + 5, name.data() + name.size(), n);
    auto tile = std::dynamic_pointer_cast<PartnerTile>(list_->getTile(n));
    if (!tile || !tile->vo()) return;
    const auto vo = tile->vo();
    if (auto previous = tileOf(selected_)) previous->removeSelect();
    // Set before the event goes out, so this list's own onShowAttr finds the partner already
    // selected and does nothing.
    selected_ = vo;
    tile->select();
    EventManager::dispatchEvent(SHOW_ATTR, rt::Value(vo));
}

void PartnerList::onRosterUpdate(const rt::Value&) {
    fill(0);
    writeCount();
}

void PartnerList::onResign(const rt::Value&) {
    // The highlight is taken off while the tile can still be found; the refill may bind the tiles
    // to other partners. Both halves of the selection are emptied before it, so no tile highlights
    // the partner that left.
    if (auto tile = tileOf(selected_)) tile->removeSelect();
    selected_.reset();
    PartnerTile::selectServerId = 0;
    fill(-1);
    writeCount();
}

void PartnerList::onReadyChange(const rt::Value&) {
    // Only the selected partner's tile is refreshed, and nothing happens when it is out of view.
    if (auto tile = tileOf(selected_)) tile->updateReadyBattle();
}

// A partner shown by another hand (the panel after a resignation) becomes
// the selection too; a tile's own tap has already made it so.
void PartnerList::onShowAttr(const rt::Value& vo) {
    // An event without a partner gives null here and leaves the selection as it is.
    auto partner = vo.native<PartnerVO>();
    if (partner && partner != selected_) setMateSelect(partner);
}
