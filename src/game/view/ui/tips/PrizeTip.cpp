/*
 * Opens the tip that suits a prize and keeps a selection light on its icon until a tip closes.
 * show() starts the item tip or the small tip, then listens for the hide events of both kinds;
 * whichever arrives first ends the listening and removes the light.
 */
#include "game/view/ui/tips/PrizeTip.h"

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/SmallTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"

PrizeTip::PrizeTip() {
    light_ = PublicAsset::iconSelected();
    // The light lies over the icon and must not catch the touches meant for it.
    if (auto marker = std::dynamic_pointer_cast<rt::InteractiveObject>(light_))
        marker->setMouseEnabled(false);
}

PrizeTip::~PrizeTip() {
    // The listeners point at this object, so they have to go before it does.
    listen(false);
}

void PrizeTip::listen(bool on) {
    // The flag keeps adding and removing paired, so repeated calls with the same value change
    // nothing.
    if (on == listening_) return;
    listening_ = on;
    EventManager::listen(TipsManager::TIPS_HIDE, rt::listener(this, &PrizeTip::onHide), on);
    EventManager::listen(SmallTips::SMALL_TIPS_HIDE, rt::listener(this, &PrizeTip::onHide), on);
}

void PrizeTip::show(const std::shared_ptr<PrizeVO>& prize,
                    const std::shared_ptr<rt::DisplayObjectContainer>& at) {
    if (!prize || !at) return;
    // The tips lay themselves out on the logical stage, not on the scaled one.
    const rt::Point p = at->localToGlobal({0, 0});
    // A missing layer or a zero scale counts as 1, which avoids dividing by zero. At scale 2 the
    // global point (300, 200) becomes (150, 100).
    const double scale =
        ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX() ? ViewManager::ALL_LAYER->scaleX() : 1;
    const int x = static_cast<int>(p.x / scale), y = static_cast<int>(p.y / scale);
    // The tip goes up first: a tip it replaces announces its end, which must
    // not take this light off.
    listen(false);
    if (prize->tableVO)
        ItemTips::getInstance()->show(prize, x, y, ItemTips::OTHER, true);
    else
        SmallTips::show(StringUtil::compose(StringUtil::Markup{"<FONT SIZE=\"18\" COLOR=\"#ffc600\">"},
                                            prize->desc, StringUtil::Markup{"</FONT>"}),
                        x, y);
    listen(true);
    if (!light_) return;
    // Adding the light here also takes it off the icon it was on before.
    at->addChild(light_);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(light_)) clip->play();
}

void PrizeTip::onHide(const rt::Value&) {
    listen(false);
    clear();
}

void PrizeTip::clear() {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(light_)) clip->stop();
    if (light_ && light_->parent()) light_->parent()->removeChild(light_.get());
}
