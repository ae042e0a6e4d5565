/*
 * Runs the common life of a popup whose skin arrives through a load callback. Once the skin is in,
 * onSkin builds the list, the marker and the touch handling and shows the popup; later show and
 * hide calls put skin and backdrop on the parent or take them off. Taps climb from the touched
 * part to a cell or a button, which the subclass handles through onCell and onButton, while drags
 * go to the list. Before the skin has come, show, hide and align do nothing.
 */
#include "game/view/ui/popup/mateEquip/MateEquPopup.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/mateEquip/MateEquPageTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/value/Conversions.h"

MateEquPopup::MateEquPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string url,
                           std::string skinClass, std::string listName, TouchList::TileClass tileClass)
    : parent_(parent),
      url_(std::move(url)),
      skinClass_(std::move(skinClass)),
      listName_(std::move(listName)),
      tileClass_(std::move(tileClass)) {
    backdrop_ = std::make_shared<rt::Shape>();
}

// The callback may run before this returns and reaches the subclass's fill through show, so
// whatever fill and the tap handlers use must be set up before the call.
void MateEquPopup::load() {
    skinLoad_ =
        std::make_unique<PopupSkinLoad>(url_, skinClass_, [this](auto skin) { onSkin(std::move(skin)); });
}

MateEquPopup::~MateEquPopup() {
    // built_ holds bare pointers, so the entry must go before the object does, or current would
    // cast a dangling one. For a popup whose skin never came this erases nothing.
    std::erase(built_, this);
    if (touch_) touch_->stop();
}

// A movie that cannot be read leaves the popup empty: nothing covers the
// stage, so the player is not trapped behind a backdrop.
void MateEquPopup::onSkin(std::shared_ptr<rt::DisplayObjectContainer> skin) {
    if (!skin) return;
    skin_ = std::move(skin);
    // The movie may be in already, so this can run inside the constructor:
    // no shared_from_this here.
    built_.push_back(this);
    // The skin's own area takes no taps, though its children still do.
    skin_->setMouseEnabled(false);
    list_ = std::make_shared<TouchList>();
    if (auto listMc = skin_->getChild<rt::DisplayObjectContainer>(listName_))
        list_->setup(listMc, tileClass_, "tile_", std::string("page_"));
    list_->isAuto = true;
    list_->isInertia = true;
    marker_ = PublicAsset::iconSelected();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(marker_)) {
        clip->stop();
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    if (auto confirm = skin_->getChild<rt::MovieClip>("confirmBtn")) {
        confirm->gotoAndStop(1);
        confirm->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &MateEquPopup::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &MateEquPopup::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &MateEquPopup::onMoveEnd));
    align();
    // show comes last because it fills the list and starts the touch object, both made above.
    show();
}

bool MateEquPopup::isShowing() const {
    return skin_ && skin_->parent();
}

void MateEquPopup::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    StageCover::draw(*backdrop_, 0.5);
    // The backdrop is added before the skin, so it lies beneath it and dims only what is behind
    // the popup.
    parent->addChild(backdrop_);
    parent->addChild(skin_);
    fill();
    touch_->start();
}

void MateEquPopup::hide() {
    if (!skin_) return;
    // The selection is dropped while the skin is still in place, through the subclass's override
    // where there is one.
    clearSelection();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
    touch_->stop();
}

void MateEquPopup::align() {
    if (!skin_) return;
    // The skin's origin goes to the middle of the stage, with halves rounded down: a width of 641
    // gives x = 320.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

// A new page starts at each index divisible by perPage: 23 entries with perPage 10 open pages at
// 0, 10 and 20, holding 10, 10 and 3. perPage is the divisor and must be above zero.
rt::Value MateEquPopup::pages(const std::vector<rt::Value>& entries, int perPage) {
    rt::Value out = rt::Value::array();
    rt::Value page;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i % perPage == 0) {
            page = rt::Value::array();
            // The page is pushed while still empty and filled afterwards, which relies on out and
            // page sharing the same array.
            out.push(page);
        }
        page.push(entries[i]);
    }
    return out;
}

void MateEquPopup::clearSelection() {
    if (!marker_ || !marker_->parent()) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(marker_)) clip->stop();
    marker_->parent()->removeChild(marker_.get());
}

void MateEquPopup::markCell(const std::shared_ptr<rt::DisplayObjectContainer>& cell) {
    if (!marker_ || !cell) return;
    cell->addChild(marker_);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(marker_)) clip->gotoAndPlay(1);
}

std::pair<int, int> MateEquPopup::designPoint(const rt::DisplayObject& part) {
    const rt::Point at = part.localToGlobal({0, 0});
    // Stage coordinates are divided by the root layer's scale: a part at x = 300 under a scale of
    // 1.5 gives 200. Without a layer, or with a scale not above zero, the scale counts as 1.
    // Fractions are cut off.
    const double scale =
        ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX() > 0 ? ViewManager::ALL_LAYER->scaleX() : 1;
    return {static_cast<int>(at.x / scale), static_cast<int>(at.y / scale)};
}

// Finds the tile by the identity of its skin, not by name; null when the skin belongs to no tile
// of the list or the tile is of another class.
MateEquPageTile* MateEquPopup::tileOf(const rt::DisplayObject& tileSkin) const {
    for (const auto& tile : list_->tileList)
        if (tile && tile->skin.get() == &tileSkin) return dynamic_cast<MateEquPageTile*>(tile.get());
    return nullptr;
}

void MateEquPopup::onClick(const rt::Value& target) {
    const rt::DisplayObject* at = target.native<rt::DisplayObject>().get();
    // The climb ends at the skin, so parts outside the popup are never matched. Each ancestor is
    // tried as a cell first and then as a button.
    for (; at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.starts_with("cell_") && at->parent()) {
            MateEquPageTile* tile = tileOf(*at->parent());
            if (!tile) break;
            // The number after "cell_" is the index into the tile's cells: "cell_7" gives 7.
            const int index = rt::Value(rt::stringToNumber(std::string_view(name).substr(5))).toInt();
            onCell(*tile, index);
            return;
        }
        if (onButton(name)) return;
    }
    // Any other tap inside the skin drops the selection.
    clearSelection();
}

void MateEquPopup::onMove(const rt::Value&) {
    clearSelection();
    // The list gets the distance from the start of the drag, not the step since the last event:
    // from x = 300 to 250 is 50, and dragging the other way is negative.
    list_->move(list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                               : touch_->startY - touch_->stageY);
}

void MateEquPopup::onMoveEnd(const rt::Value&) {
    clearSelection();
    list_->moveEnd();
}
