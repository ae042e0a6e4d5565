/*
 * Shows one drug on a skin made once in the constructor and turns taps on it into an event. update
 * fills the skin, puts it on the parent and starts the touch; clear undoes the last two, so the
 * skin can be reused for another drug. touch_ exists whenever skin_ does, which is why checking
 * the skin alone guards both.
 */
#include "game/view/fight/overlay/BuffDrugIcon.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconPic.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace fight {

BuffDrugIcon::BuffDrugIcon(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    icon_ = std::make_shared<IconPic>();
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin_) return;
    // Children take no mouse events, so a tap on the picture or the number lands on the skin that
    // touch_ watches.
    skin_->setMouseChildren(false);
    skinWidth = skin_->width();
    numTxt_ = skin_->getChild<rt::TextField>("numTxt");
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("iconMc")) holder->addChild(icon_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BuffDrugIcon::onClick));
}

BuffDrugIcon::~BuffDrugIcon() {
    if (touch_) touch_->stop();
}

std::string BuffDrugIcon::leftText(const BuffDrugVO& vo) {
    if (vo.type == BuffDrugVO::FIGHTS)
        return std::to_string(std::min(static_cast<int>(vo.time), MAX_FIGHTS)) +
               LanguageConfig::getMsg(FIGHTS_MSG);
    // Here time is an end in seconds while the clock counts milliseconds: an end at 5000 with the
    // clock at 4400000 leaves 600, and one already past leaves 0.
    const double left = std::max(0.0, vo.time - TimeUtils::getTime() / 1000);
    return TimeUtils::getTimeStr(left, 1);
}

void BuffDrugIcon::update(const std::shared_ptr<BuffDrugVO>& vo) {
    auto host = parent_.lock();
    vo_ = vo;
    if (!skin_ || !vo || !host) return;
    if (numTxt_ && (vo->type == BuffDrugVO::FIGHTS || vo->type == BuffDrugVO::UNTIL)) {
        numTxt_->setText(leftText(*vo));
        UiConfig::setTextFont(*numTxt_);
    }
    if (const ItemTableVO* item = ItemTable::getTableVO(vo->itemId)) icon_->update(item->icon);
    host->addChild(skin_);
    touch_->start();
}

void BuffDrugIcon::setPos(int x, int y) {
    if (!skin_) return;
    skin_->setX(x);
    skin_->setY(y);
}

void BuffDrugIcon::clear() {
    if (!skin_ || !skin_->parent()) return;
    skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

void BuffDrugIcon::onClick(const rt::Value&) {
    auto host = parent_.lock();
    if (!vo_ || !host) return;
    // The skin's x and y are in its parent's coordinates, so the parent converts them.
    rt::Point p = host->localToGlobal({skin_->x(), skin_->y() + skin_->height()});
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    // Undoes the UI root's scale: a stage point of (300, 150) at scale 1.5 becomes (200, 100).
    if (scale != 0) p = {p.x / scale, p.y / scale};
    EventManager::dispatchEvent(
        SHOW_TIPS,
        rt::Value::object({{"vo", rt::Value(vo_)}, {"p", rt::Value::object({{"x", p.x}, {"y", p.y}})}}));
}

}  // namespace fight
