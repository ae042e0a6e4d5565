/*
 * Turns a recycled tile skin into one payment mode's icon. setup makes the tile take taps as a
 * whole. Each update swaps in the icon it is given, reads the mode from that icon's name and
 * lights or dims the skin by comparing it with the shared PaymentModeList::curModeId. clear undoes
 * this and hides the tile.
 */
#include "game/view/ui/active/vip/PaymentModeTile.h"

#include <charconv>

#include "game/view/ui/active/vip/PaymentModeList.h"
#include "runtime/display/DisplayObjectContainer.h"

int PaymentModeTile::modeOf(std::string_view iconName) {
    if (iconName.substr(0, ICON_PREFIX.size()) != ICON_PREFIX) return 0;
    const std::string_view digits = iconName.substr(ICON_PREFIX.size());
    int mode = 0;
    // The whole rest of the name must be a number: "OfficialPayMode3" gives 3, while
    // "OfficialPayMode", "OfficialPayMode3x" and a negative number all give 0.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), mode);
    if (error != std::errc() || end != digits.data() + digits.size() || mode < 0) return 0;
    return mode;
}

void PaymentModeTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                            const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    // The tap belongs to the tile, whatever part of the icon was pressed.
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin)) box->setMouseChildren(false);
}

void PaymentModeTile::update(const rt::Value& item) {
    auto icon = item.native<rt::DisplayObject>();
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!icon || !box) return clear();
    // The tile is reused, so its former icon has to go first. An icon that already sits in another
    // parent is left there.
    if (icon_ && icon_ != icon && icon_->parent() == box.get()) box->removeChild(icon_.get());
    icon_ = icon;
    box->addChild(icon_);
    box->setVisible(true);
    modeIdx = modeOf(icon_->name());
    // The choice is compared just here, so a later change of curModeId shows once the tile is
    // updated or selected and unSelect are called.
    if (modeIdx == PaymentModeList::curModeId)
        selected();
    else
        unSelect();
}

void PaymentModeTile::clear() {
    if (icon_ && skin && icon_->parent() == skin.get())
        std::static_pointer_cast<rt::DisplayObjectContainer>(skin)->removeChild(icon_.get());
    icon_.reset();
    modeIdx = 0;
    // A tile the modes do not reach is not shown at all.
    if (skin) skin->setVisible(false);
}

rt::Value PaymentModeTile::data() const {
    return icon_ ? rt::Value(icon_) : rt::Value::null();
}

void PaymentModeTile::selected() {
    if (skin) skin->setFilters({});
}

void PaymentModeTile::unSelect() {
    if (skin) skin->setFilters({DIM});
}
