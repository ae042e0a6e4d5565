#include "game/view/ui/active/vip/PaymentModeList.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/view/ui/active/vip/PaymentModeTile.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr std::string_view TILE_PREFIX = "choose_";

}  // namespace

PaymentModeList::PaymentModeList(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    for (int mode = 1; mode <= MODES; ++mode) {
        auto icon = rt::ClassRegistry::instance().create(std::string(ICON_CLASS) + std::to_string(mode));
        if (!icon) continue;
        icon->setName(std::string(PaymentModeTile::ICON_PREFIX) + std::to_string(mode));
        icons_.push_back(icon);
    }
    curModeId = 0;
    if (!skin_) return;
    list_ = std::make_shared<TouchList>();
    list_->dir = std::string(TouchList::DIR_X);
    list_->isAuto = false;
    list_->isInertia = true;
    list_->setup(skin_, TouchList::tileClass<PaymentModeTile>(), TILE_PREFIX);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PaymentModeList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &PaymentModeList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PaymentModeList::onMoveEnd));
}

PaymentModeList::~PaymentModeList() {
    if (touch_) touch_->stop();
}

void PaymentModeList::show() {
    if (!list_) return;
    touch_->start();
    rt::Value icons = rt::Value::array();
    for (const auto& icon : icons_) icons.push(rt::Value(icon));
    list_->update(icons);
    if (curModeId == 0) choose(0);
}

void PaymentModeList::hide() {
    if (touch_) touch_->stop();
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
    EventManager::dispatchEvent(PAYMENT_MODE_FRAME_UPDATE, curModeId);
}

void PaymentModeList::onClick(const rt::Value& target) {
    if (list_->isMoveing || list_->isInertiaing) return;
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.rfind(TILE_PREFIX, 0) != 0) continue;
        int part = -1;
        auto [end, error] =
            std::from_chars(name.data() + TILE_PREFIX.size(), name.data() + name.size(), part);
        if (error != std::errc() || end != name.data() + name.size() || part < 0) return;
        return choose(part);
    }
}

void PaymentModeList::onMove(const rt::Value&) {
    list_->move(touch_->startX - touch_->stageX);
}

void PaymentModeList::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}
