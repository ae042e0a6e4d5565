/*
 * Gives the smithy tabs their common behaviour: putting the skin on and off the window, turning
 * taps into named calls, and drawing the work slot's icon, tips, highlight and strengthen effect.
 * A tap travels from the touch recogniser to onClick and on to the derived tab's onTap, which may
 * call back into the tips and highlight helpers. The highlight and the effect end themselves, one
 * at the next lift of the finger and the other when its clip reaches the last frame, and hide ends
 * both early. The remaining helpers look up the skin's text fields by name and write item names
 * and attribute columns into them.
 */
#include "game/view/ui/active/smithy/SmithyTab.h"

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/tableVO/EquAddTableVO.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/ItemIcon.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

// Scale of the layer that holds the views, for turning global positions into the layer's own
// units. A missing layer or a zero scale gives 1, so callers can divide by the result.
double uiScale(bool x) {
    if (!ViewManager::ALL_LAYER) return 1;
    const double s = x ? ViewManager::ALL_LAYER->scaleX() : ViewManager::ALL_LAYER->scaleY();
    return s == 0 ? 1 : s;
}

// Texts take no touches, so a tap reports the control under them.
void textsUntouchable(rt::DisplayObjectContainer& holder) {
    // The walk covers the children present at the call, at any depth. Parts added to the holder
    // afterwards keep their touch setting.
    for (int i = 0; i < holder.numChildren(); ++i) {
        auto child = holder.getChildAt(i);
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(child))
            field->setMouseEnabled(false);
        else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
            textsUntouchable(*inner);
    }
}

// Two switches are needed: mouseEnabled covers the object itself and mouseChildren everything
// inside it. Without both, an overlay such as the highlight would take the taps meant for the icon
// beneath it.
void untouchable(const std::shared_ptr<rt::DisplayObject>& object) {
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(object))
        interactive->setMouseEnabled(false);
    if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object))
        container->setMouseChildren(false);
}

}  // namespace

SmithyTab::SmithyTab(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string_view skinClass,
                     std::string_view effectClass)
    : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::MovieClip>(skinClass);
    // An empty clip stands in when the class can't be created, so skin_ is non-null for the
    // methods that use it unchecked. Lookups by name in it then find nothing, which callers have
    // to test for.
    if (!skin_) skin_ = std::make_shared<rt::MovieClip>();
    // The picker takes a drop on any tab's skin for one on the work area.
    skin_->setName(std::string(TAB_SKIN_NAME));
    textsUntouchable(*skin_);
    // The cast may give null; the icon is still created, and its users test its skin before
    // drawing or placing anything.
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    itemIcon = std::make_shared<ItemIcon>(cell);
    if (cell) {
        cell->setName(std::string(ITEM_SKIN_NAME));
        cell->setX(UiConfig::ITEM_ICON_X);
        cell->setY(UiConfig::ITEM_ICON_Y);
    }
    selected_ = PublicAsset::iconSelected();
    untouchable(selected_);
    // The highlight's clip rests while it is off the display; highlight starts it and
    // removeHighlight stops it again.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    effect_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(effectClass);
    untouchable(effect_);
    if (effect_ && effect_->numChildren() > 0)
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(effect_->getChildAt(0)))
            clip->gotoAndStop(1);
    // The recogniser is created here but first started in show, so a tab that was built and not
    // yet shown gets no taps.
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SmithyTab::onClick));
}

SmithyTab::~SmithyTab() {
    if (touch_) touch_->stop();
}

void SmithyTab::show() {
    shown_ = true;
    if (auto parent = parent_.lock()) {
        // Under the window's help and close buttons, which stay on top.
        auto help = parent->getChildByName("helpBtn");
        // The index is only meaningful for a direct child, hence the parent test. Inserting at the
        // button's own index pushes the button, and whatever lies above it, one place up.
        if (help && help->parent() == parent.get())
            parent->addChildAt(skin_, parent->getChildIndex(help.get()));
        else
            parent->addChild(skin_);
    }
    touch_->start();
}

void SmithyTab::hide() {
    shown_ = false;
    // The effect hangs on the parent and not on the skin, so taking the skin off would leave it
    // playing over the next tab; it has to be stopped separately.
    touch_->stop();
    stopEffect();
    removeHighlight();
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
}

// Taps arrive here with the touched object wrapped in a value. The derived tab gets both its name
// and the object, since some parts are told apart by name and others by identity.
void SmithyTab::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    onTap(object->name(), object);
}

void SmithyTab::drawIcon() {
    if (!itemIcon || !itemIcon->skin) return;
    if (data) {
        itemIcon->update(data);
        // The name is set again after each update because tabs recognise a tap on the work slot by
        // it.
        itemIcon->skin->setName(std::string(ITEM_SKIN_NAME));
        if (!itemIcon->skin->parent()) skin_->addChild(itemIcon->skin);
    } else {
        itemIcon->clear();
        if (auto* owner = itemIcon->skin->parent()) owner->removeChild(itemIcon->skin.get());
    }
}

void SmithyTab::showTips() {
    if (!data || !itemIcon || !itemIcon->skin) return;
    tipsFor(data, itemIcon->skin, ItemTips::SMITHY_TAKE_OUT);
}

// Shows tips for a record at the top left corner of the given object. Global coordinates are
// divided by the layer scale and cut to whole numbers: with a scale of 2, a corner at 300 gives
// 150. Passing mark as false leaves the highlight alone, for callers that keep a mark of their
// own.
void SmithyTab::tipsFor(const std::shared_ptr<rt::Object>& record,
                        const std::shared_ptr<rt::DisplayObject>& at, int context, bool mark) {
    if (!record || !at) return;
    if (mark) highlight(at);
    const rt::Point corner = at->localToGlobal({0, 0});
    if (const auto& tips = ItemTips::getInstance())
        tips->show(record, static_cast<int>(corner.x / uiScale(true)),
                   static_cast<int>(corner.y / uiScale(false)), context, true);
}

void SmithyTab::addSelect() {
    if (itemIcon && itemIcon->skin) highlight(itemIcon->skin);
}

void SmithyTab::highlight(const std::shared_ptr<rt::DisplayObject>& at) {
    if (!selected_ || !at || !at->parent()) return;
    // An object's x and y are in its parent's space, so the parent converts them. With no scaling,
    // an icon at (10, 20) in a group placed at (100, 50) on the skin puts the highlight at (110,
    // 70).
    const rt::Point corner = at->parent()->localToGlobal({at->x(), at->y()});
    const rt::Point local = skin_->globalToLocal(corner);
    selected_->setX(local.x);
    selected_->setY(local.y);
    // Adding it again also lifts it above parts that joined the skin later, such as the item icon.
    skin_->addChild(selected_);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                   rt::listener(this, &SmithyTab::onStageTouchEnd));
}

void SmithyTab::onStageTouchEnd(const rt::Value&) {
    removeHighlight();
}

// Can be called with no highlight up: the parent test then skips the removal. Tabs use this to
// drop a highlight before they redraw.
void SmithyTab::removeHighlight() {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                      rt::listener(this, &SmithyTab::onStageTouchEnd));
    if (!selected_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (auto* owner = selected_->parent()) owner->removeChild(selected_.get());
}

// Starts the effect from its first frame with its sound and watches it frame by frame until the
// end. With no effect object nothing happens: no sound, and effectPlaying stays false.
void SmithyTab::playItemEffect() {
    if (!effect_) return;
    // On top of the whole window, so the flash covers the tab's parts.
    if (auto parent = parent_.lock()) parent->addChild(effect_);
    if (effect_->numChildren() > 0)
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(effect_->getChildAt(0)))
            clip->gotoAndPlay(1);
    SoundManager::play(EFFECT_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    effectPlaying_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SmithyTab::onEffectFrame));
}

void SmithyTab::onEffectFrame(const rt::Value&) {
    auto clip = effect_ && effect_->numChildren() > 0
                    ? std::dynamic_pointer_cast<rt::MovieClip>(effect_->getChildAt(0))
                    : nullptr;
    // A clip of 12 frames returns here on frames 1 to 11 and is stopped on 12. When there is no
    // inner clip to wait for, the effect ends at the first frame event.
    if (clip && clip->currentFrame() < clip->totalFrames()) return;
    stopEffect();
}

void SmithyTab::stopEffect() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SmithyTab::onEffectFrame));
    effectPlaying_ = false;
    if (!effect_) return;
    // The clip is rewound, so the next showing doesn't begin on the last frame.
    if (effect_->numChildren() > 0)
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(effect_->getChildAt(0)))
            clip->gotoAndStop(1);
    if (auto* owner = effect_->parent()) owner->removeChild(effect_.get());
}

// Searches depth first: a direct child with the name wins at each level, then the groups are tried
// in child order and the first match is returned. Children that aren't containers become a null
// holder, which the first test turns away.
std::shared_ptr<rt::TextField> SmithyTab::textIn(const rt::DisplayObjectContainer* holder,
                                                 std::string_view name) {
    if (!holder) return nullptr;
    if (auto field = holder->getChild<rt::TextField>(name)) return field;
    // The skin may group its texts (a bottom strip, a panel): only the
    // names are fixed.
    for (int i = 0; i < holder->numChildren(); ++i) {
        auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(holder->getChildAt(i));
        if (auto field = textIn(inner.get(), name)) return field;
    }
    return nullptr;
}

std::shared_ptr<rt::TextField> SmithyTab::text(std::string_view name) const {
    return textIn(skin_.get(), name);
}

// The name is escaped before the colour is wrapped round it, so that characters like "<" in a name
// can't be read as markup. A level of 3 turns "Sword" into "Sword+3"; level 0 adds nothing.
std::string SmithyTab::pieceName(const std::string& name, int addNum, int quality) {
    std::string shown = StringUtil::escapeHtml(name);
    if (addNum > 0) shown += "+" + std::to_string(addNum);
    return StringUtil::setColor(shown, UiConfig::qualityHex(quality));
}

// The label follows the value's position in the array and the field follows the count of values
// written. For {120, 0, 35, 0, 0}, field 1 gets message 278 with +120, field 2 gets message 281
// with +35, and fields 3 to 5 are emptied. Null values empty all five.
void SmithyTab::fillColumn(std::string_view prefix, const std::array<int, 5>* values) {
    int next = 1;
    if (values) {
        for (size_t i = 0; i < values->size(); ++i) {
            if ((*values)[i] == 0) continue;
            if (auto field = text(std::string(prefix) + std::to_string(next)))
                field->setText(LanguageConfig::getMsg(ATTR_MSG[i]) + " +" + std::to_string((*values)[i]));
            ++next;
        }
    }
    for (; next <= 5; ++next)
        if (auto field = text(std::string(prefix) + std::to_string(next))) field->setText("");
}

// The order of the five sums must match ATTR_MSG, as fillColumn pairs them by index. A base life
// of 100 with 20 washed and 30 from the row gives 150.
std::array<int, 5> SmithyTab::equSum(const EquTableVO& kind, const EquVO& equ, const EquAddTableVO* row) {
    std::array<int, 5> sum{kind.maxHp + equ.succinctMaxHp, kind.normalAtt + equ.succinctNormalAtt,
                           kind.magicAtt + equ.succinctMagicAtt, kind.normalDef + equ.succinctNormalDef,
                           kind.magicDef + equ.succinctMagicDef};
    if (row) {
        sum[0] += row->maxHp;
        sum[1] += row->normalAtt;
        sum[2] += row->magicAtt;
        sum[3] += row->normalDef;
        sum[4] += row->magicDef;
    }
    return sum;
}

void SmithyTab::askRecharge() {
    RechargePrompt::show();
}

}  // namespace smithy
