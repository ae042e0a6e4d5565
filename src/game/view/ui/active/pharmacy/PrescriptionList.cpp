/*
 * Sorts the recipes of one kind into pages for the touch list and keeps track of which icon was
 * chosen. A tap finds its icon from the names of the touched object and its parent, moves the
 * highlight there and dispatches the recipe for the detail panel. The choice is remembered as page
 * and icon indices, which bring the highlight back after a swipe and tell the refine effect where
 * to play. Each refill resets those indices. The effect's callback waits until the clip reaches
 * its last frame.
 */
#include "game/view/ui/active/pharmacy/PrescriptionList.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/data/table/tableVO/MakeDrugTableVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/pharmacy/AttrFrame.h"
#include "game/view/ui/active/pharmacy/PrescriptionTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr const char* EFFECT_SOUND = "sound/strengthen.mp3";

}  // namespace

PrescriptionList::PrescriptionList(std::shared_ptr<rt::DisplayObjectContainer> listSkin)
    : skin_(std::move(listSkin)) {
    select_ = PublicAsset::iconSelected();
    // The highlight lies on top of an icon, so it must not take the touches meant for the icon.
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(select_)) area->setMouseEnabled(false);
    if (!skin_) return;
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PrescriptionList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &PrescriptionList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PrescriptionList::onMoveEnd));
}

PrescriptionList::~PrescriptionList() {
    if (touch_) touch_->stop();
    // hide() removes these too, but the list may be destroyed while still shown.
    EventManager::removeEventListener(pharmacy::AttrFrame::ATTR_SHOW_SUCCESS_EFFECT,
                                      rt::listener(this, &PrescriptionList::onEffect));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &PrescriptionList::onEnterFrame));
}

// Learned first; inside each group by grade, then by item id.
std::vector<int> PrescriptionList::ordered(int type) {
    std::vector<std::shared_ptr<MakeDrugTableVO>> learned, other;
    // The type number completes the key, so type 1 looks up "drug1". An unknown kind gives an
    // empty result.
    const auto kind = ItemTable::drugData.find("drug" + std::to_string(type));
    if (kind != ItemTable::drugData.end()) {
        for (const auto& [id, item] : kind->second) {
            const auto row = MakeDrugTable::data.find(id);
            if (row == MakeDrugTable::data.end() || !row->second) continue;
            const bool known = PharmacyData::makeDrug.count(row->second->itemId) > 0;
            // This writes into the shared table row, and Icon and AttrFrame read isShow from
            // there. Learned marks are therefore only as fresh as the last call for that kind.
            row->second->isShow = known;
            (known ? learned : other).push_back(row->second);
        }
    }
    // Grade decides and the item id breaks ties. With learned (grade 2, id 5) and (grade 1, id 9)
    // and unlearned (grade 1, id 3), the result is 9, 5, 3.
    const auto byGrade = [](const auto& a, const auto& b) {
        return a->lv != b->lv ? a->lv < b->lv : a->itemId < b->itemId;
    };
    std::sort(learned.begin(), learned.end(), byGrade);
    std::sort(other.begin(), other.end(), byGrade);
    std::vector<int> ids;
    for (const auto* group : {&learned, &other})
        for (const auto& row : *group) ids.push_back(row->itemId);
    return ids;
}

void PrescriptionList::updateFrame(int type) {
    const std::vector<int> ids = ordered(type);
    rt::Value pages = rt::Value::array();
    // Cuts the ids into pages, the last one possibly short: with 12 to a page, 30 ids make pages
    // of 12, 12 and 6.
    for (size_t at = 0; at < ids.size(); at += PrescriptionTile::ICON_ALL_NUM) {
        rt::Value page = rt::Value::array();
        for (size_t i = at; i < std::min(ids.size(), at + PrescriptionTile::ICON_ALL_NUM); ++i)
            page.push(ids[i]);
        pages.push(page);
    }
    // The remembered indices would point at a different recipe once the tiles are refilled, so the
    // choice goes first.
    setCurClickObj();
    clearSelect();
    update(pages, 0);
    // Only the pages there are have a dot; no recipes, no dot.
    for (size_t i = 0; i < pageList.size(); ++i)
        if (pageList[i]) pageList[i]->setVisible(i < pages.size());
}

void PrescriptionList::show() {
    if (touch_) touch_->start();
    EventManager::addEventListener(pharmacy::AttrFrame::ATTR_SHOW_SUCCESS_EFFECT,
                                   rt::listener(this, &PrescriptionList::onEffect));
    setCurClickObj();
}

void PrescriptionList::hide() {
    if (touch_) touch_->stop();
    clearSelect();
    EventManager::removeEventListener(pharmacy::AttrFrame::ATTR_SHOW_SUCCESS_EFFECT,
                                      rt::listener(this, &PrescriptionList::onEffect));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &PrescriptionList::onEnterFrame));
    if (effect_ && effect_->parent()) effect_->parent()->removeChild(effect_.get());
    // The callback is dropped, not run: once the list is hidden, the effect no longer reports its
    // end.
    effectDone_ = nullptr;
    setCurClickObj();
}

void PrescriptionList::clearSelect() {
    if (select_ && select_->parent()) select_->parent()->removeChild(select_.get());
}

// Stores the choice as plain indices, so it must be reset whenever the pages change. selectAgain()
// also needs isClick to be true before it restores a highlight.
void PrescriptionList::setCurClickObj(int tileId, int iconId, bool isClick) {
    curTile_ = tileId;
    curIcon_ = iconId;
    clicked_ = isClick;
}

void PrescriptionList::onClick(const rt::Value& target) {
    // Done before any check, so a tap that hits no icon still removes the highlight, while the
    // remembered choice stays.
    clearSelect();
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || at->name().find(PrescriptionTile::ICON_NAME) == std::string::npos || !at->parent()) return;
    // The icon's own name gives its place on the page, and its parent's name gives the page.
    const int icon = indexAfter(at->name(), PrescriptionTile::ICON_NAME);
    const int tile = tileIndex(at->parent()->name());
    if (tile < 0 || tile >= static_cast<int>(tileList.size())) return;
    auto page = std::dynamic_pointer_cast<PrescriptionTile>(tileList[tile]);
    pharmacy::Icon* chosen = page ? page->getItemIcon(icon) : nullptr;
    // An icon hidden for lack of a recipe has no row and cannot be chosen.
    if (!chosen || !chosen->makeDrugTableVO) return;
    setCurClickObj(tile, icon, true);
    chosen->addSelect(select_);
    EventManager::dispatchEvent(ATTR_UPDATE,
                                rt::Value(std::static_pointer_cast<rt::Object>(
                                    std::make_shared<pharmacy::AttrFrame::Row>(chosen->makeDrugTableVO))));
}

void PrescriptionList::onMove(const rt::Value&) {
    clearSelect();
    // The distance is positive when the finger has moved left: from 300 to 220 gives 80.
    move(touch_->startX - touch_->stageX);
}

void PrescriptionList::onMoveEnd(const rt::Value&) {
    // Must come before selectAgain(), which asks getTile() for the current page.
    moveEnd();
    selectAgain();
}

// Back on the page of the remembered choice, its highlight returns.
void PrescriptionList::selectAgain() {
    if (!clicked_ || curTile_ < 0 || curTile_ >= static_cast<int>(tileList.size())) return;
    auto page = std::dynamic_pointer_cast<PrescriptionTile>(tileList[curTile_]);
    // The highlight returns only if the current tile is the one the choice was made on.
    if (!page || getTile() != tileList[curTile_]) return;
    if (pharmacy::Icon* icon = page->getItemIcon(curIcon_)) icon->addSelect(select_);
}

void PrescriptionList::onEffect(const rt::Value& done) {
    auto step = done.native<pharmacy::AttrFrame::Done>();
    // A payload of another type still plays the effect, with an empty callback.
    showMakeEffect(step ? step->run : std::function<void()>{});
}

void PrescriptionList::showMakeEffect(std::function<void()> callBackFun) {
    // A list rebuilt while the refine was out forgot the choice: nothing to
    // play on, the refine still ends.
    pharmacy::Icon* icon = nullptr;
    if (curTile_ >= 0 && curTile_ < static_cast<int>(tileList.size()))
        if (auto page = std::dynamic_pointer_cast<PrescriptionTile>(tileList[curTile_]))
            icon = page->getItemIcon(curIcon_);
    // The clip is fetched at the first refine and reused afterwards.
    if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
    if (!icon || !icon->skin() || !icon->skin()->parent() || !effect_) {
        // With nowhere to play, the callback runs at once, so the caller is not left waiting.
        if (callBackFun) callBackFun();
        return;
    }
    effect_->setMouseEnabled(false);
    effect_->setX(icon->skin()->x());
    effect_->setY(icon->skin()->y());
    icon->skin()->parent()->addChild(effect_);
    effect_->gotoAndPlay(1);
    SoundManager::play(EFFECT_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    effectDone_ = std::move(callBackFun);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &PrescriptionList::onEnterFrame));
}

void PrescriptionList::onEnterFrame(const rt::Value&) {
    // Polled each frame, since the end is recognised by the clip's position: frame 20 of 20 ends
    // it, frame 19 does not.
    if (!effect_ || effect_->currentFrame() < effect_->totalFrames()) return;
    // Removed before the callback runs, so that a callback starting a new effect keeps the
    // listener it adds.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &PrescriptionList::onEnterFrame));
    effect_->stop();
    if (effect_->parent()) effect_->parent()->removeChild(effect_.get());
    // Moved out first, because the callback may set effectDone_ again. The explicit null is needed
    // as a moved-from std::function has no specified content.
    auto done = std::move(effectDone_);
    effectDone_ = nullptr;
    if (done) done();
}
