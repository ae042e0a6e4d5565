/*
 * Turns the trait state held in TraitData into the tab's partner list, groove panel and bag pages,
 * and turns taps on them into requests. Two local copies stand between model and screen:
 * grooveSet_, the chosen partner's groove values looked up by serverId_, and pages_, the bag
 * rebuilt as pages of cells. A tap goes through hitOf to a tap method, which checks state, level
 * and price before sending with callBack; the reply refreshes those copies and redraws. Nothing
 * can be drawn until the skin has arrived and build has run, so an earlier show is stored and
 * replayed.
 */
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitEquipFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/TraitGrooveTable.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/tableVO/TraitGrooveTableVO.h"
#include "game/data/table/tableVO/TraitTableVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitBagFrameTile.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitPartnerFrameTile.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitSwallowFrame.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "game/view/ui/tips/TraitItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// These texts are halves of sentences joined around a number: 919 + price + 920 asks about a bag
// cell, 919 + price + 923 about a groove, and 921 and 922 enclose the needed level.
constexpr int MSG_SPEND = 919;
constexpr int MSG_OPEN_CELL = 920;
constexpr int MSG_OPEN_GROOVE = 923;
constexpr int MSG_NEED_LV = 921;
constexpr int MSG_NEED_LV_END = 922;
constexpr int MSG_CHOOSE_MATE = 924;
constexpr int MSG_NO_RMB = 99995;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Switches off both the object and its children, since either alone could still become the touch
// target and hide the cell underneath. A null part fails both casts and is skipped.
void untouchable(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(part))
        clickable->setMouseEnabled(false);
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part)) box->setMouseChildren(false);
}

// Takes a part off the screen without destroying it, because the caller's shared pointer still
// holds it. Null or already detached parts are ignored, so redraws can call this without checking
// first.
void detach(const std::shared_ptr<rt::DisplayObject>& part) {
    if (part && part->parent()) part->parent()->removeChild(part.get());
}

}  // namespace

std::string PartnerTraitEquipFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

// The flags are static and outlive any one frame, so a new frame starts with the choices made in
// an earlier one unless this is called.
void PartnerTraitEquipFrame::reset() {
    isNotPromptCell = false;
    isNotPromptGroove = false;
}

PartnerTraitEquipFrame::PartnerTraitEquipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& windowSkin)
    : parent_(windowSkin) {
    // The callback captures a plain this because shared_from_this cannot be used before
    // construction has finished. The window is held only weakly, so the tab never keeps its parent
    // alive.
    skinLoad_ = std::make_shared<PopupSkinLoad>(skinUrl(), std::string(SKIN),
                                                [this](auto skin) { onSkin(std::move(skin)); });
}

// Repeats the removals done by hide, as the frame may be destroyed while still shown or with a
// highlight waiting for its tooltip to close. touch_ is null if the skin never arrived.
PartnerTraitEquipFrame::~PartnerTraitEquipFrame() {
    cancelLongPress();
    if (touch_) touch_->stop();
    listenRequests(false, false, false, false);
    listenSwallow(false);
    EventManager::removeEventListener(PlayerData::RMB_UPDATE,
                                      rt::listener(this, &PartnerTraitEquipFrame::drawMoney));
    EventManager::removeEventListener(PlayerData::GOLD_UPDATE,
                                      rt::listener(this, &PartnerTraitEquipFrame::drawMoney));
    EventManager::removeEventListener(TipsManager::TIPS_HIDE,
                                      rt::listener(this, &PartnerTraitEquipFrame::removeHighlight));
}

// A null skin leaves built_ false, so a stored show stays stored and hide does nothing beyond
// cancelling it.
void PartnerTraitEquipFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> skin) {
    skin_ = std::move(skin);
    // The load may answer inside the constructor: the owner is not there yet
    // to hold the loader, so it is dropped on the next turn, not now.
    if (!skin_) return;
    build();
    if (pendingShow_) {
        // Works only after build, which has set built_; otherwise show would store the request
        // again instead of carrying it out.
        pendingShow_ = false;
        show(pendingVo_);
        pendingVo_.reset();
    }
}

// Creates everything that show and the drawing methods rely on, once, when the skin arrives. Touch
// listeners are attached here, but touch_ is not started until show.
void PartnerTraitEquipFrame::build() {
    built_ = true;
    skin_->setMouseEnabled(false);
    partnerList_ = std::make_shared<TouchList>();
    if (auto listMc = skin_->getChild<rt::DisplayObjectContainer>("discipleListMc")) {
        partnerList_->setup(listMc, TouchList::tileClass<TraitPartnerFrameTile>(), "tile_");
        partnerList_->isAuto = true;
        partnerList_->isInertia = true;
        partnerList_->addEventListener(TouchList::PAGE_TURN,
                                       rt::listener(this, &PartnerTraitEquipFrame::onPartnerPage));
    }
    bagList_ = std::make_shared<TouchList>();
    if (auto listMc = skin_->getChild<rt::DisplayObjectContainer>("itemListMc")) {
        // The extra "page_" prefix is given only for the bag, whose tiles each stand for a whole
        // page of cells, while a partner tile stands for one partner.
        bagList_->setup(listMc, TouchList::tileClass<TraitBagFrameTile>(), "tile_", std::string("page_"));
        bagList_->isAuto = true;
        bagList_->isInertia = true;
        // The money texts lie inside the bag list's own container, so they are made untouchable to
        // keep them from catching touches meant for the list.
        for (const char* name : {"rmbTxt", "goldTxt", "rmbLabel", "goldLabel"})
            if (auto text = listMc->getChildByName(name)) untouchable(text);
    }
    buildGrooves();
    selectFrame_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(SELECT_CLASS);
    untouchable(selectFrame_);
    highlight_ = PublicAsset::iconSelected();
    // The marker clip stays stopped while unused; highlight starts it again from frame 1.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(highlight_)) clip->stop();
    untouchable(highlight_);
    tips_ = std::make_shared<TraitItemTips>();
    swallow_ = std::make_shared<TraitSwallowFrame>(parent_.lock());
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PartnerTraitEquipFrame::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &PartnerTraitEquipFrame::onBegin));
    touch_->addEventListener(Touch::MOVE_BEGIN, rt::listener(this, &PartnerTraitEquipFrame::onMoveBegin));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &PartnerTraitEquipFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PartnerTraitEquipFrame::onMoveEnd));
}

// Makes the icon, lock and flag of each groove up front but adds none of them to the panel;
// drawGrooves later attaches whichever the groove's value calls for.
void PartnerTraitEquipFrame::buildGrooves() {
    grooveMc_ = skin_->getChild<rt::DisplayObjectContainer>("discipleTraitMc");
    for (int i = 0; i < GROOVEMAXNUM; ++i) {
        // Grooves fill two columns row by row. Groove 5 gets x = (5 % 2) * (101 + 55) = 156 and y
        // = (5 / 2) * 101 = 202, the division dropping its remainder.
        const double x = (i % TILE_WIDTH_NUM) * (ITEM_TILE_WIDTH + SPACE);
        const double y = (i / TILE_WIDTH_NUM) * ITEM_TILE_HEIGHT;
        auto iconSkin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
        grooveIcons_[i] = std::make_shared<BaseIcon>(iconSkin);
        if (iconSkin) {
            // hitOf reads the groove index back from this name and from the lock's, so the
            // prefixes must match in both places.
            iconSkin->setName("equipIcon_" + std::to_string(i));
            iconSkin->setX(x);
            iconSkin->setY(y);
        }
        grooveLocks_[i] = PublicAsset::lockMc();
        if (grooveLocks_[i]) {
            grooveLocks_[i]->setName("equipLock_" + std::to_string(i));
            grooveLocks_[i]->setX(x);
            grooveLocks_[i]->setY(y);
        }
        grooveFlags_[i] = rt::ClassRegistry::instance().create<rt::DisplayObject>(FLAG_CLASS);
        // The flag lies over a lock that must still be tapped, so it has to let touches through.
        untouchable(grooveFlags_[i]);
        // Flags follow the skin's own tile when it has one with this name, and fall back to the
        // computed grid position otherwise.
        auto frame = grooveMc_ ? grooveMc_->getChildByName("tile_" + std::to_string(i)) : nullptr;
        if (grooveFlags_[i]) {
            grooveFlags_[i]->setX(frame ? frame->x() : x);
            grooveFlags_[i]->setY(frame ? frame->y() : y);
        }
    }
}

// Before the skin is built only the request is kept, and a later call replaces the partner of an
// earlier one.
void PartnerTraitEquipFrame::show(const std::shared_ptr<PartnerVO>& vo) {
    if (!built_) {
        pendingShow_ = true;
        pendingVo_ = vo;
        return;
    }
    shown_ = true;
    EventManager::addEventListener(PlayerData::RMB_UPDATE,
                                   rt::listener(this, &PartnerTraitEquipFrame::drawMoney));
    EventManager::addEventListener(PlayerData::GOLD_UPDATE,
                                   rt::listener(this, &PartnerTraitEquipFrame::drawMoney));
    // The tab goes in at index 1, above the window's bottom child; in a window with no children
    // the index becomes 0, as 1 would be out of range.
    if (auto parent = parent_.lock()) parent->addChildAt(skin_, std::min(1, parent->numChildren()));
    // The partner tiles must be filled before selectMate, which searches them for the place of the
    // selection frame.
    drawPartners();
    drawBag();
    touch_->start();
    if (vo) {
        selectMate(vo);
    } else {
        // With no partner the groove panel is hidden and the selection cleared, but clicked_ is
        // kept, so getClickPartnerInfo still answers with the partner chosen last.
        if (grooveMc_) grooveMc_->setVisible(false);
        currentMateData_.reset();
        serverId_ = 0;
        grooveSet_ = rt::Value::null();
        placeSelectFrame();
    }
    // A guided step counts on the traits lying at the front of each page.
    if (TaskEventMain::isBusy) {
        // Tidying changes the order of the bag, so the pages drawn a moment ago are out of date
        // and are built again.
        TraitData::tidyBag();
        drawBag();
    }
}

// Also cancels a show still waiting for the skin, so a tab left before loading ends does not pop
// up later. The built parts are kept for the next show.
void PartnerTraitEquipFrame::hide() {
    pendingShow_ = false;
    pendingVo_.reset();
    if (!built_) return;
    shown_ = false;
    EventManager::removeEventListener(PlayerData::RMB_UPDATE,
                                      rt::listener(this, &PartnerTraitEquipFrame::drawMoney));
    EventManager::removeEventListener(PlayerData::GOLD_UPDATE,
                                      rt::listener(this, &PartnerTraitEquipFrame::drawMoney));
    listenSwallow(false);
    endDrag();
    touch_->stop();
    detach(skin_);
}

// Order matters here: serverId_ selects the set in refreshSet, and drawGrooves then reads that
// set. A null partner leaves the present choice untouched.
void PartnerTraitEquipFrame::selectMate(const std::shared_ptr<PartnerVO>& vo) {
    if (!vo) return;
    currentMateData_ = vo;
    clicked_ = vo;
    serverId_ = vo->serverId;
    refreshSet();
    if (grooveMc_) grooveMc_->setVisible(true);
    drawGrooves();
    placeSelectFrame();
}

// Looks the set up again by serverId_, giving null when the partner has none. In a set, element 0
// goes with the unlock request and elements 2 to 9 hold grooves 0 to 7.
void PartnerTraitEquipFrame::refreshSet() {
    auto found = TraitData::mateEquipTrait.find(serverId_);
    grooveSet_ = found == TraitData::mateEquipTrait.end() ? rt::Value::null() : found->second;
}

// ---- Drawing -------------------------------------------------------------

void PartnerTraitEquipFrame::drawPartners() {
    // Null entries are left out, so positions in the list can differ from those in PartnerData.
    rt::Value list = rt::Value::array();
    for (const auto& vo : PartnerData::traitData)
        if (vo) list.push(rt::Value(std::static_pointer_cast<rt::Object>(vo)));
    partnerList_->update(list);
}

// Each cell becomes a pair of state and record, and pages_ keeps the pages handed to the list
// because pageOf later matches a tile's data against them. Call it after any change to the bag.
void PartnerTraitEquipFrame::drawBag() {
    pages_ = rt::Value::array();
    for (const auto& cells : TraitData::traitBagDataPack) {
        rt::Value page = rt::Value::array();
        for (const auto& cell : cells) page.push(rt::Value::array({cell.state, cell.record}));
        pages_.push(page);
    }
    bagList_->update(pages_);
    drawMoney();
}

// The unused argument lets one method serve both as the money events' listener and as a direct
// call from drawBag.
void PartnerTraitEquipFrame::drawMoney(const rt::Value&) {
    auto listMc = skin_ ? skin_->getChild<rt::DisplayObjectContainer>("itemListMc") : nullptr;
    if (!listMc) return;
    if (auto text = listMc->getChild<rt::TextField>("rmbTxt")) {
        text->setText(UiConfig::setMoney(PlayerData::rmb()));
        UiConfig::setTextFont(*text);
    }
    if (auto text = listMc->getChild<rt::TextField>("goldTxt")) {
        text->setText(UiConfig::setMoney(PlayerData::gold()));
        UiConfig::setTextFont(*text);
    }
}

// Gives the record of the trait in a groove, or null for a missing set, an index outside 0 to 7 or
// an id with no record. Groove 3 reads element 3 + 2 = 5 of the set.
rt::Value PartnerTraitEquipFrame::wornAt(int groove) const {
    if (!grooveSet_.isArray() || groove < 0 || groove >= GROOVEMAXNUM) return rt::Value::null();
    auto found = TraitData::traitEquipData.find(grooveSet_[static_cast<size_t>(groove + 2)].toInt());
    return found == TraitData::traitEquipData.end() ? rt::Value::null() : found->second;
}

// Brings each groove into line with its value: above 0 is a trait id and shows the icon, LOCKED or
// EMPTY shows the lock, and anything else shows neither.
void PartnerTraitEquipFrame::drawGrooves() {
    if (!grooveMc_) return;
    const int lv = currentMateData_ ? currentMateData_->fightPlayerVO->lv() : 0;
    for (int i = 0; i < GROOVEMAXNUM; ++i) {
        const auto& icon = grooveIcons_[i];
        const auto& lock = grooveLocks_[i];
        const auto& flag = grooveFlags_[i];
        // Without a set the panel is empty and takes no taps or drops.
        const int value = grooveSet_.isArray() ? grooveSet_[static_cast<size_t>(i + 2)].toInt() : -2;
        const rt::Value record = value > 0 ? wornAt(i) : rt::Value::null();
        const bool held = value > 0;
        if (held) {
            // Elements 1 and 2 of the record pick the table row, and element 2 is also the level
            // shown. Without a row, quality and icon are 0; a level that is not a number reads
            // "Lv.0".
            const TraitTableVO* row = TraitTable::getTableVO(record[1].toInt(), record[2].toInt());
            icon->setIcon(row ? row->quality : 0, row ? row->titleIcon : 0,
                          "Lv." + std::to_string(record[2].isNumber() ? record[2].toInt() : 0));
            if (icon->skin && icon->skin->parent() != grooveMc_.get()) grooveMc_->addChild(icon->skin);
            detach(lock);
        } else {
            detach(icon->skin);
            if (lock && (value == TraitData::LOCKED || value == TraitData::EMPTY)) {
                // An empty groove keeps its lock in place but fully transparent, so the cell can
                // still be hit although nothing is seen there.
                lock->setAlpha(value == TraitData::LOCKED ? 1 : 0);
                if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(lock))
                    interactive->setMouseEnabled(true);
                if (lock->parent() != grooveMc_.get()) grooveMc_->addChild(lock);
            } else {
                detach(lock);
            }
        }
        // Table rows count from 1 and grooves from 0. The flag marks a locked groove whose level
        // the partner has reached: with needLv 20 it shows at level 20 but not at 19.
        auto row = TraitGrooveTable::data.find(i + 1);
        const bool canOpen = value == TraitData::LOCKED && row != TraitGrooveTable::data.end() &&
                             row->second && lv >= row->second->needLv;
        if (flag && canOpen && flag->parent() != grooveMc_.get()) grooveMc_->addChild(flag);
        if (!canOpen) detach(flag);
    }
}

// Moves the one selection frame to the visible tile of the chosen partner. Run it after a change
// of partner or page, since the frame does not follow by itself.
void PartnerTraitEquipFrame::placeSelectFrame() {
    if (!partnerList_) return;
    bool placed = false;
    for (const auto& tile : partnerList_->tileList) {
        auto partner = std::dynamic_pointer_cast<TraitPartnerFrameTile>(tile);
        if (!partner || !partner->skin || !partner->skin->visible()) continue;
        // A false answer from setSelect counts as a match and ends the search; true means another
        // tile has to be tried. A serverId_ of 0 stands for no choice and matches nothing.
        if (serverId_ != 0 && !partner->setSelect(selectFrame_, serverId_)) {
            placed = true;
            break;
        }
    }
    // Scrolled out of view, or no partner chosen: the frame marks nothing.
    if (!placed) detach(selectFrame_);
}

void PartnerTraitEquipFrame::onPartnerPage(const rt::Value&) {
    placeSelectFrame();
}

// ---- Taps ----------------------------------------------------------------

PartnerTraitEquipFrame::Hit PartnerTraitEquipFrame::hitOf(const rt::Value& target) const {
    // Climbs from the touched object towards the skin, so a touch on a picture deep inside
    // "equipIcon_3" still yields groove 3. A target that is no display object gives an empty hit.
    Hit hit;
    auto object = target.native<rt::DisplayObject>();
    for (rt::DisplayObject* at = object.get(); at && at != skin_.get(); at = at->parent()) {
        auto shared = std::dynamic_pointer_cast<rt::DisplayObject>(at->shared_from_this());
        const std::string& name = at->name();
        // The innermost name that fits decides the part and is not replaced higher up. Indexes
        // past the last groove or cell are refused, so later lookups stay in range.
        if (hit.part == Part::NONE) {
            int n = -1;
            if ((n = indexAfter(name, "equipIcon_")) >= 0 && n < GROOVEMAXNUM)
                hit = {Part::GROOVE_ICON, n, shared, nullptr, nullptr};
            else if ((n = indexAfter(name, "equipLock_")) >= 0 && n < GROOVEMAXNUM)
                hit = {Part::GROOVE_LOCK, n, shared, nullptr, nullptr};
            else if ((n = indexAfter(name, "icon_")) >= 0 && n < CELL_ALL_NUM)
                hit = {Part::BAG_ICON, n, shared, nullptr, nullptr};
            else if ((n = indexAfter(name, "lock_")) >= 0 && n < CELL_ALL_NUM)
                hit = {Part::BAG_LOCK, n, shared, nullptr, nullptr};
        }
        // A bag cell's name tells only its place within a page, so the climb goes on until it
        // meets the page tile that owns the cell.
        for (const auto& tile : bagList_->tileList)
            if (tile->skin.get() == at && (hit.part == Part::BAG_ICON || hit.part == Part::BAG_LOCK))
                hit.pageTile = std::dynamic_pointer_cast<TraitBagFrameTile>(tile);
        // A partner tile is taken only if nothing below it was recognised as a cell or groove.
        for (const auto& tile : partnerList_->tileList)
            if (tile->skin.get() == at && hit.part == Part::NONE) {
                hit = {Part::PARTNER, -1, shared, nullptr,
                       std::dynamic_pointer_cast<TraitPartnerFrameTile>(tile)};
                return hit;
            }
    }
    // A bag cell counts only on a page tile of the bag.
    if ((hit.part == Part::BAG_ICON || hit.part == Part::BAG_LOCK) && !hit.pageTile) return {};
    return hit;
}

// Finds the page by the tile's data and not by its place on screen. The answer is -1 when there is
// no tile or its data is not among the present pages.
int PartnerTraitEquipFrame::pageOf(const std::shared_ptr<TraitBagFrameTile>& tile) const {
    if (!tile) return -1;
    const rt::Value shown = tile->data();
    for (size_t p = 0; p < pages_.size(); ++p)
        if (pages_[p] == shown) return static_cast<int>(p);
    return -1;
}

int PartnerTraitEquipFrame::page() const {
    return bagList_ ? bagList_->currentTileId : 0;
}

// Negative arguments are raised to 0, so page -1 would quietly read page 0. Callers have to reject
// a negative page before asking.
rt::Value PartnerTraitEquipFrame::cellAt(int p, int index) const {
    return pages_[static_cast<size_t>(std::max(p, 0))][static_cast<size_t>(std::max(index, 0))];
}

// Ends any pending long press or drag first, so a touch that turned out to be a tap cannot lift an
// icon afterwards.
void PartnerTraitEquipFrame::onClick(const rt::Value& target) {
    cancelLongPress();
    endDrag();
    const Hit hit = hitOf(target);
    switch (hit.part) {
        case Part::PARTNER:
            tapPartner(hit.partnerTile);
            break;
        case Part::BAG_ICON:
            tapBagIcon(hit);
            break;
        case Part::GROOVE_ICON:
            tapGrooveIcon(hit.index);
            break;
        case Part::BAG_LOCK:
            tapBagLock(hit);
            break;
        case Part::GROOVE_LOCK:
            tapGrooveLock(hit.index);
            break;
        case Part::NONE:
            break;
    }
}

void PartnerTraitEquipFrame::tapPartner(const std::shared_ptr<TraitPartnerFrameTile>& tile) {
    if (!tile || !tile->vo()) return;
    selectMate(tile->vo());
}

// There is one marker for the whole tab, and it stays on the icon until the tooltip reports that
// it has closed.
void PartnerTraitEquipFrame::highlight(const std::shared_ptr<rt::DisplayObject>& icon) {
    if (!highlight_ || !icon) return;
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(icon);
    if (!box) return;
    box->addChild(highlight_);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(highlight_)) clip->gotoAndPlay(1);
    EventManager::addEventListener(TipsManager::TIPS_HIDE,
                                   rt::listener(this, &PartnerTraitEquipFrame::removeHighlight));
}

// Drops its own listener first, so each highlight is answered by one removal and later tooltips do
// not call it needlessly.
void PartnerTraitEquipFrame::removeHighlight(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE,
                                      rt::listener(this, &PartnerTraitEquipFrame::removeHighlight));
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(highlight_)) clip->stop();
    detach(highlight_);
}

// The cell's state is read again from pages_, so a tap on a cell that is no longer locked asks
// nothing. The confirmation is skipped at price 0 or once the player has ticked no-prompt.
void PartnerTraitEquipFrame::tapBagLock(const Hit& hit) {
    const int p = pageOf(hit.pageTile);
    if (p < 0) return;
    const rt::Value cell = cellAt(p, hit.index);
    if (cell[0].toInt() != TraitData::LOCKED) return;
    const int price = TraitData::OPEN_BAG_COST;
    if (price == 0 || isNotPromptCell) return openBagCell(p, hit.index);
    const std::string text = msg(MSG_SPEND) + std::to_string(price) + msg(MSG_OPEN_CELL);
    // The question may stay open longer than the tab exists, so its answer holds the frame weakly
    // and sends nothing once the frame is gone.
    std::weak_ptr<PartnerTraitEquipFrame> weak =
        std::static_pointer_cast<PartnerTraitEquipFrame>(shared_from_this());
    NormalWarn::show(
        text,
        [weak, p, index = hit.index](bool ok, std::optional<bool> box) {
            // Ticking the box counts only together with a yes; a refusal or a missing box value
            // sets the flag back to false.
            isNotPromptCell = ok && box.value_or(false);
            auto self = weak.lock();
            if (ok && self) self->openBagCell(p, index);
        },
        true, true, true);
}

void PartnerTraitEquipFrame::openBagCell(int p, int index) {
    // The balance is checked here, after the question, because it may have changed meanwhile. It
    // also has to precede callBack, which starts the busy indicator as soon as it is called.
    if (PlayerData::rmb() < TraitData::OPEN_BAG_COST) return Message::show(msg(MSG_NO_RMB));
    TraitData::openBagCell(p, index, callBack());
}

// Transparent locks of empty grooves arrive here too and are dropped by the LOCKED test. The level
// is checked for the tapped groove, and a missing table row counts as level 0.
void PartnerTraitEquipFrame::tapGrooveLock(int groove) {
    if (!grooveSet_.isArray() || grooveSet_[static_cast<size_t>(groove + 2)].toInt() != TraitData::LOCKED)
        return;
    auto row = TraitGrooveTable::data.find(groove + 1);
    const int needLv = row != TraitGrooveTable::data.end() && row->second ? row->second->needLv : 0;
    const int lv = currentMateData_ ? currentMateData_->fightPlayerVO->lv() : 0;
    if (lv < needLv)
        return Message::show(StringUtil::compose(LanguageConfig::markup(MSG_NEED_LV), needLv,
                                                 LanguageConfig::markup(MSG_NEED_LV_END)));
    // The server opens the first locked groove, so that one's price is asked.
    int first = -1;
    // The tapped groove is itself locked, so the search stops there at the latest. If grooves 0 to
    // 2 are open and 5 is tapped, the price is OPEN_GROOVE_COST[3].
    for (int i = 0; i < GROOVEMAXNUM && first < 0; ++i)
        if (grooveSet_[static_cast<size_t>(i + 2)].toInt() == TraitData::LOCKED) first = i;
    const int price = first >= 0 ? TraitData::OPEN_GROOVE_COST[first] : 0;
    if (price == 0 || isNotPromptGroove) return openGroove();
    const std::string text = msg(MSG_SPEND) + std::to_string(price) + msg(MSG_OPEN_GROOVE);
    std::weak_ptr<PartnerTraitEquipFrame> weak =
        std::static_pointer_cast<PartnerTraitEquipFrame>(shared_from_this());
    NormalWarn::show(
        text,
        [weak](bool ok, std::optional<bool> box) {
            isNotPromptGroove = ok && box.value_or(false);
            auto self = weak.lock();
            if (ok && self) self->openGroove();
        },
        true, true, true);
}

// Searches for the first locked groove again, because the set may have changed while the question
// was open. With no set or no locked groove left, nothing is sent.
void PartnerTraitEquipFrame::openGroove() {
    int first = -1;
    for (int i = 0; grooveSet_.isArray() && i < GROOVEMAXNUM && first < 0; ++i)
        if (grooveSet_[static_cast<size_t>(i + 2)].toInt() == TraitData::LOCKED) first = i;
    if (first < 0) return;
    if (PlayerData::rmb() < TraitData::OPEN_GROOVE_COST[first]) return Message::show(msg(MSG_NO_RMB));
    refreshSet();
    // Only element 0 of the set is passed and no groove index, in keeping with the server choosing
    // the groove itself.
    TraitData::unlockEquipGroove(grooveSet_[0].toInt(), callBack());
}

// Every call starts a busy wait at once, so call it only when the request is really being sent.
// The reply's text is shown even if the frame is gone by then.
std::function<void(const std::string&, bool, bool, bool)> PartnerTraitEquipFrame::callBack() {
    auto end = BusyReply::begin(0);
    std::weak_ptr<PartnerTraitEquipFrame> weak =
        std::static_pointer_cast<PartnerTraitEquipFrame>(shared_from_this());
    return [end, weak](const std::string& text, bool isF5All, bool isF5Equip, bool isF5Bag) {
        // A reply after the time-out has been given up on: the player was told.
        if (!end()) return;
        if (!text.empty()) Message::show(text);
        auto self = weak.lock();
        // isF5All is the master switch: (true, true, false) redraws the grooves alone, while
        // (false, true, true) redraws nothing.
        if (!self || !isF5All) return;
        if (isF5Equip) {
            // Uses the partner chosen at the time of the reply, so switching partners during the
            // wait does not bring back the old one's grooves.
            self->refreshSet();
            self->drawGrooves();
        }
        if (isF5Bag) self->drawBag();
    };
}

// Looks the set up afresh so the trait goes into the current one; without a partner or a set the
// player is told to choose and no request starts.
void PartnerTraitEquipFrame::fixTrait(int traitId) {
    refreshSet();
    if (!currentMateData_ || !grooveSet_.isArray()) return Message::show(msg(MSG_CHOOSE_MATE));
    TraitData::fixTrait(grooveSet_, traitId, callBack());
}

std::shared_ptr<rt::DisplayObjectContainer> PartnerTraitEquipFrame::grooveIcon(int i) const {
    // An index outside 0 to 7 gives null. A valid one needs the icons made by buildGrooves,
    // whereas lock and flag slots are simply null before that.
    return i >= 0 && i < GROOVEMAXNUM ? grooveIcons_[i]->skin : nullptr;
}

std::shared_ptr<rt::DisplayObject> PartnerTraitEquipFrame::grooveLock(int i) const {
    return i >= 0 && i < GROOVEMAXNUM ? grooveLocks_[i] : nullptr;
}

std::shared_ptr<rt::DisplayObject> PartnerTraitEquipFrame::grooveFlag(int i) const {
    return i >= 0 && i < GROOVEMAXNUM ? grooveFlags_[i] : nullptr;
}

std::shared_ptr<TraitBagFrameTile> PartnerTraitEquipFrame::bagTile() const {
    return bagList_ ? std::dynamic_pointer_cast<TraitBagFrameTile>(bagList_->getTile()) : nullptr;
}

std::shared_ptr<TraitPartnerFrameTile> PartnerTraitEquipFrame::partnerTileOf(int serverId) const {
    if (!partnerList_) return nullptr;
    for (const auto& tile : partnerList_->tileList) {
        auto partner = std::dynamic_pointer_cast<TraitPartnerFrameTile>(tile);
        // Hidden tiles are passed over even when they carry the right partner, so a partner
        // scrolled out of view gives null.
        if (partner && partner->vo() && partner->vo()->serverId == serverId && partner->skin->visible())
            return partner;
    }
    return nullptr;
}
