/*
 * Offers the payment modes as a row of icons dragged sideways and announces the chosen one. The
 * constructor makes the icons, show() loads them into the list, and a tap is traced to a tile's
 * name and from there through choose() to the PAYMENT_MODE_FRAME_UPDATE event. The choice is held
 * in curModeId, where 0 means none yet, and hide() leaves it alone.
 */
#include "game/view/ui/active/vip/PaymentModeList.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/list/TouchList.h"
#include "game/view/ui/active/vip/PaymentModeTile.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr std::string_view TILE_PREFIX = "choose_";

}  // namespace

PaymentModeList::PaymentModeList(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    for (int mode = 1; mode <= MODES; ++mode) {
        auto icon = rt::ClassRegistry::instance().create(std::string(ICON_CLASS) + std::to_string(mode));
        // A mode without an icon is left out and the later ones move up: without mode 2, mode 3
        // takes the second place. So choose() takes the mode from the tile's modeIdx, not from its
        // place.
        if (!icon) continue;
        icon->setName(std::string(PaymentModeTile::ICON_PREFIX) + std::to_string(mode));
        icons_.push_back(icon);
    }
    curModeId = 0;
    if (!skin_) return;
    drag_ = std::make_shared<DragList>(skin_, TouchList::tileClass<PaymentModeTile>(),
                                       DragList::Options{.dir = TouchList::DIR_X, .tileName = TILE_PREFIX});
    list_ = drag_->list();
    drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &PaymentModeList::onClick));
}

PaymentModeList::~PaymentModeList() = default;

void PaymentModeList::show() {
    if (!list_) return;
    drag_->start();
    rt::Value icons = rt::Value::array();
    for (const auto& icon : icons_) icons.push(rt::Value(icon));
    list_->update(icons);
    // The list has to be filled first, because choose(0) needs its first tile to exist.
    if (curModeId == 0) choose(0);
}

void PaymentModeList::hide() {
    if (drag_) drag_->stop();
}

void PaymentModeList::choose(int tilePart) {
    auto tile = std::dynamic_pointer_cast<PaymentModeTile>(list_->getTile(tilePart));
    if (!tile || tile->modeIdx == 0) return;
    curModeId = tile->modeIdx;
    for (const auto& one : list_->tileList) {
        auto other = std::dynamic_pointer_cast<PaymentModeTile>(one);
        if (other && other != tile) other->unSelect();
    }
    tile->selected();
    // Sent last, so listeners find curModeId and the tiles' looks already settled.
    EventManager::dispatchEvent(PAYMENT_MODE_FRAME_UPDATE, curModeId);
}

void PaymentModeList::onClick(const rt::Value& target) {
    // While the row is being dragged or still gliding, a tap does not change the mode.
    if (list_->isMoveing || list_->isInertiaing) return;
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.rfind(TILE_PREFIX, 0) != 0) continue;
        int part = -1;
        auto [end, error] =
            std::from_chars(name.data() + TILE_PREFIX.size(), name.data() + name.size(), part);
        // The whole rest of the name must be a number of 0 or more: choose_3 gives 3, while
        // choose_ and choose_3a are ignored.
        if (error != std::errc() || end != name.data() + name.size() || part < 0) return;
        return choose(part);
    }
}
