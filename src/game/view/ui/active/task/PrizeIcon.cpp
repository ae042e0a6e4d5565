/*
 * Shows one prize as an icon cell and opens its tip when asked. The constructor puts the shared
 * cell art into the skin, update() fills it and adds the skin to the panel, and showTips() marks
 * the icon and picks the kind of tip. The mark lasts until the next press on the stage, which
 * onPress() catches through a listener set only for that time.
 */
#include "game/view/ui/active/task/PrizeIcon.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/util/StringUtil.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/SmallTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace {

// The moduleId of prizes whose tip is just their description; others get the item tip.
constexpr int PROPERTY = 1;

}  // namespace

PrizeIcon::PrizeIcon(std::shared_ptr<rt::DisplayObjectContainer> skin,
                     std::shared_ptr<rt::DisplayObjectContainer> panel)
    : skin_(std::move(skin)), panel_(std::move(panel)) {
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    if (cell && skin_) skin_->addChild(cell);
    icon_ = std::make_shared<BaseIcon>(cell);
    selected_ = PublicAsset::iconSelected();
    // The marker's animation runs only while it is on display: addSelect() plays it and onPress()
    // stops it.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    // The marker is added on top of the icon and would otherwise take its taps.
    if (auto marker = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        marker->setMouseEnabled(false);
}

// An icon can be destroyed while its mark is showing, so the stage listener is taken off here too.
PrizeIcon::~PrizeIcon() {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &PrizeIcon::onPress));
}

void PrizeIcon::update(const std::shared_ptr<PrizeVO>& value) {
    prize = value;
    // A null prize is stored as well, which turns showTips() off, while the picture stays as it
    // was.
    if (!prize) return;
    std::optional<std::string> count;
    // A single item carries no number: 1 leaves the count empty, 5 gives "5".
    if (prize->num > 1) count = std::to_string(prize->num);
    // The fragment mark comes with the item table's chips.
    icon_->setIcon(prize->quality, prize->icon, count);
    if (panel_ && skin_) panel_->addChild(skin_);
}

// Only the skin is taken off. The prize stays, and a later update() adds the skin again.
void PrizeIcon::hide() {
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void PrizeIcon::showTips() {
    if (!prize || !skin_) return;
    addSelect();
    const rt::Point at = skin_->localToGlobal({0, 0});
    // Global coordinates include the scale of the whole layer, while the tips take unscaled ones,
    // so it is divided out: 300 at scale 1.5 becomes 200. A missing layer or a scale of 0 counts
    // as 1, which avoids a division by zero.
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    const int x = static_cast<int>(at.x / (scale ? scale : 1)),
              y = static_cast<int>(at.y / (scale ? scale : 1));
    if (prize->moduleId == PROPERTY) {
        SmallTips::show(StringUtil::compose(StringUtil::Markup{"<FONT SIZE=\"18\" COLOR=\"#ffc600\">"},
                                            prize->desc, StringUtil::Markup{"</FONT>"}),
                        x, y);
        return;
    }
    ItemTips::getInstance()->show(prize, x, y, ItemTips::OTHER, true);
}

void PrizeIcon::addSelect() {
    if (!selected_ || !skin_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
    // Added last, so the marker lies above the icon cell.
    skin_->addChild(selected_);
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                   rt::listener(this, &PrizeIcon::onPress));
}

// Serves one press and then removes itself. The press may be anywhere on the stage, not only on
// this icon.
void PrizeIcon::onPress(const rt::Value&) {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &PrizeIcon::onPress));
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (selected_ && selected_->parent()) selected_->parent()->removeChild(selected_.get());
}
