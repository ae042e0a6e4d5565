/*
 * Shows a letter's attachments in a horizontal drag list and answers a tap with a selection mark
 * and a tip. A tap goes from onClick through the tile's index to addSelect, which places the mark,
 * starts listening for the close of a tip and opens the tip. onTipsHide then stops listening and
 * takes the mark away. Without a skin no list is made, and show, hide and addSelect do nothing.
 */
#include "game/view/ui/active/mailFrame/PrizeFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "engine/util/StringUtil.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/mailFrame/PrizeTile.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/SmallTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace mail {

namespace {

// The text is markup already.
std::string tipText(const std::string& text) {
    return "<FONT SIZE=\"18\" COLOR=\"#ffc600\">" + text + "</FONT>";
}

}  // namespace

PrizeFrame::PrizeFrame(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    drag_ = std::make_shared<DragList>(skin_, TouchList::tileClass<PrizeTile>(),
                                       DragList::Options{.dir = TouchList::DIR_X});
    list_ = drag_->list();
    drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &PrizeFrame::onClick));
    selected_ = PublicAsset::iconSelected();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    // The mark lies over the tile, so it must not take taps itself; otherwise a second tap would
    // hit the mark instead of the tile.
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_)) area->setMouseEnabled(false);
}

PrizeFrame::~PrizeFrame() {
    // The listeners are bound to this object, so they have to go before it does. When no tip is
    // awaited this returns at once.
    waitTips(false);
}

void PrizeFrame::show(const std::vector<std::shared_ptr<PrizeVO>>& prizes) {
    if (!list_) return;
    if (drag_) drag_->start();
    rt::Value list = rt::Value::array();
    // Null entries are dropped, so the tiles stay without gaps: three prizes with a null in the
    // middle fill two tiles.
    for (const auto& prize : prizes)
        if (prize) list.push(rt::Value(prize));
    list_->update(list);
}

void PrizeFrame::hide() {
    if (drag_) drag_->stop();
}

bool PrizeFrame::isSelectShown() const {
    return selected_ && selected_->parent();
}

void PrizeFrame::waitTips(bool on) {
    // This guard keeps adding and removing paired. Two taps in a row register the listeners once,
    // so one removal is enough.
    if (on == waiting_) return;
    waiting_ = on;
    for (EventName event : {TipsManager::TIPS_HIDE, SmallTips::SMALL_TIPS_HIDE}) {
        if (on) {
            EventManager::addEventListener(event, rt::listener(this, &PrizeFrame::onTipsHide));
        } else {
            EventManager::removeEventListener(event, rt::listener(this, &PrizeFrame::onTipsHide));
        }
    }
}

void PrizeFrame::addSelect(int tileId) {
    if (!list_ || tileId < 0 || tileId >= static_cast<int>(list_->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<PrizeTile>(list_->tileList[static_cast<size_t>(tileId)]);
    if (!tile || !tile->prize() || !tile->skin) return;
    if (selected_) {
        // The tile's position is used unchanged for the mark and below for the tip, which holds as
        // long as the tiles lie in the coordinate space of skin_.
        selected_->setX(tile->skin->x());
        selected_->setY(tile->skin->y());
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
        skin_->addChild(selected_);
    }
    // Either close event ends the mark: a tip of the other kind may be the
    // one that closes after a quick second tap.
    waitTips(true);
    const rt::Point at = skin_->localToGlobal({tile->skin->x() + tile->skin->width(), tile->skin->y()});
    const auto& all = ViewManager::ALL_LAYER;
    // The tip is placed in the layer's unscaled units, so the global point is divided by the
    // layer's scale: x 300 at scale 1.5 becomes 200. A missing layer or a zero scale counts as 1,
    // which avoids a division by zero.
    const double sx = all && all->scaleX() ? all->scaleX() : 1;
    const double sy = all && all->scaleY() ? all->scaleY() : 1;
    showTips(tile->prize(), at.x / sx, at.y / sy);
}

void PrizeFrame::showTips(const std::shared_ptr<PrizeVO>& prize, double x, double y) {
    if (prize->moduleId == EQUIPMENT || prize->moduleId == ITEM) {
        // The casts cut off the fraction, so 199.7 becomes 199.
        ItemTips::getInstance()->show(prize, static_cast<int>(x), static_cast<int>(y), ItemTips::OTHER, true);
        return;
    }
    // A partner's tip leads with its name, as in name:desc; the other kinds show the description
    // alone.
    if (prize->moduleId == PARTNER) {
        SmallTips::show(tipText(StringUtil::compose(prize->name, ":", prize->desc)), x, y);
    } else {
        SmallTips::show(tipText(StringUtil::compose(prize->desc)), x, y);
    }
}

void PrizeFrame::onTipsHide(const rt::Value&) {
    waitTips(false);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (selected_ && selected_->parent()) selected_->parent()->removeChild(selected_.get());
}

void PrizeFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    addSelect(tileIndex(object->name()));
}

}  // namespace mail
