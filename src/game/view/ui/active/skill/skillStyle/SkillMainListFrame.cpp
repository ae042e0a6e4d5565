/*
 * Fills a touch-scrolled list with icons for the learned skills and turns touches on it into
 * choices. A tap moves one shared highlight and a marker to the tapped tile and sends the tile's
 * data to listeners. The start of a drag takes both away and sends null instead. Data changes
 * arrive through the global EventManager between show and hide, and each one redraws the list
 * before listeners are told. init has to run before show, since it builds the list and the touch
 * that the other methods test for.
 */
#include "game/view/ui/active/skill/skillStyle/SkillMainListFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/SkillStyleData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/skill/BaseSkillIcon.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"

namespace {
constexpr std::string_view EFFECT_SOUND = "sound/strengthen.mp3";
}

SkillMainListFrame::SkillMainListFrame() = default;

// The touch may still be running here if the list is destroyed without hide having been called.
SkillMainListFrame::~SkillMainListFrame() {
    if (touch_) touch_->stop();
}

void SkillMainListFrame::init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                              const std::shared_ptr<rt::DisplayObjectContainer>&) {
    skin_ = skin;
    // Without a skin, list_ and touch_ stay null, so later calls to redraw, show and hide skip
    // them.
    if (!skin_) return;
    list_ = std::make_shared<TouchList>();
    // TILE_NAME is handed to the list here and tested again in onClick, so both places must keep
    // using the same prefix.
    list_->setup(skin_, TouchList::tileClass<BaseSkillIcon>(), TILE_NAME);
    list_->isInertia = true;
    list_->isAuto = false;
    list_->inertiaMinusSpeed = 2;
    list_->inertiaMax = 40;
    moveMc_ = skin_->getChildByName("moveMc");
    // The marker lies over a tile. If it took touches, it could become the tap's target, and
    // onClick would reject its name.
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(moveMc_))
        interactive->setMouseEnabled(false);
    if (moveMc_) moveMc_->setVisible(false);
    selected_ = PublicAsset::iconSelected();
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        interactive->setMouseEnabled(false);
    // The highlight stays still until a tap puts it in a tile, where onClick starts it.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SkillMainListFrame::onClick));
    touch_->addEventListener(Touch::MOVE_BEGIN, rt::listener(this, &SkillMainListFrame::onMoveBegin));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &SkillMainListFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &SkillMainListFrame::onMoveEnd));
}

void SkillMainListFrame::redraw() {
    if (!list_) return;
    rt::Value records = rt::Value::array();
    for (const auto& vo : SkillStyleData::data) records.push(vo);
    list_->update(records);
}

void SkillMainListFrame::show() {
    // Drawing first picks up changes made while the list was hidden, when no update listener was
    // registered.
    redraw();
    EventManager::addEventListener(SkillStyleData::UPDATE,
                                   rt::listener(this, &SkillMainListFrame::onSkillUpdate));
    if (touch_) touch_->start();
    // hide stopped the highlight but left it in its tile, so a kept choice resumes its animation
    // here. With no choice the highlight has no parent and stays stopped.
    if (selected_ && selected_->parent())
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
}

void SkillMainListFrame::hide() {
    EventManager::removeEventListener(SkillStyleData::UPDATE,
                                      rt::listener(this, &SkillMainListFrame::onSkillUpdate));
    if (touch_) touch_->stop();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
}

void SkillMainListFrame::onSkillUpdate(const rt::Value&) {
    // The icons are redrawn before the event goes out, so a listener that looks at the list finds
    // it current.
    redraw();
    dispatchEvent(UPDATE, true);
}

void SkillMainListFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // rfind from position 0 is a prefix test: "tile_3" passes, while "my_tile_3" and "moveMc" do
    // not.
    if (!object || object->name().rfind(TILE_NAME, 0) != 0) return;
    std::shared_ptr<BaseUiTile> tile;
    for (const auto& each : list_->tileList)
        if (each->skin == object) tile = each;
    // A tile without data has no skill to choose, so a tap on it leaves the current choice alone.
    if (!tile || tile->data().isNullish()) return;
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object);
    if (moveMc_) {
        // The tile's own position plus the icon's offset inside it puts the marker over the icon.
        moveMc_->setX(object->x() + BaseSkillIcon::SKILL_ICON_X);
        moveMc_->setY(object->y() + BaseSkillIcon::SKILL_ICON_Y);
        moveMc_->setVisible(true);
    }
    auto slot = holder ? holder->getChild<rt::DisplayObjectContainer>("selectedMc") : nullptr;
    if (selected_ && slot) {
        // There is one highlight for the whole list, so adding it to this slot also takes it out
        // of the tile chosen before.
        slot->addChild(selected_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->gotoAndPlay(1);
    }
    dispatchEvent(SELECTED_CHANGE, tile->data());
    list_->moveStop();
}

// A drag drops the choice: the highlight leaves its tile, the marker hides, and the null tells
// SkillStyleFrame to clear the style tiles.
void SkillMainListFrame::onMoveBegin(const rt::Value&) {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    SkillText::detach(selected_);
    if (moveMc_) moveMc_->setVisible(false);
    dispatchEvent(SELECTED_CHANGE, rt::Value::null());
}

void SkillMainListFrame::onMove(const rt::Value&) {
    // Start minus current makes an upward drag positive: from 300 to 260 the list gets 40.
    if (list_ && touch_) list_->move(touch_->startY - touch_->stageY);
}

void SkillMainListFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}

void SkillMainListFrame::playEffect() {
    // The effect is placed relative to the highlight, so without a highlight in a tile there is
    // nowhere to play it.
    if (!selected_ || !selected_->parent()) return;
    if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
    if (!effect_) return;
    // The effect is drawn around its centre; the highlight from its corner.
    effect_->setX(selected_->x() + 44);
    effect_->setY(selected_->y() + 44);
    // Sharing the highlight's parent makes the coordinates above valid, and being added after it
    // draws the effect on top.
    selected_->parent()->addChild(effect_);
    effect_->gotoAndPlay(1);
    SoundManager::play(EFFECT_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &SkillMainListFrame::onEffectFrame));
}

void SkillMainListFrame::onEffectFrame(const rt::Value&) {
    // With 12 frames, frames 1 to 11 return here and frame 12 goes on to the cleanup. A null
    // effect_ also goes on, so the frame listener is still removed.
    if (effect_ && effect_->currentFrame() < effect_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &SkillMainListFrame::onEffectFrame));
    if (!effect_) return;
    effect_->stop();
    SkillText::detach(effect_);
}
