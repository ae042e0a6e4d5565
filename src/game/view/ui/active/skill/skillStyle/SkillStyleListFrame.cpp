/*
 * Runs a fixed row of style tiles for one skill, which it keeps so that data changes can redraw it
 * without being handed it again. Touches are turned into tile indexes by the name of the touched
 * object, and the index is what a listener receives. The pressed tile and the selected tile are
 * tracked apart, because a press ends with the finger while a selection lasts until another tap or
 * clear. init has to come first, as it creates the tiles and the touch.
 */
#include "game/view/ui/active/skill/skillStyle/SkillStyleListFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/active/skill/skillStyle/SkillStyleTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"

namespace {
constexpr std::string_view EFFECT_SOUND = "sound/strengthen.mp3";
}

SkillStyleListFrame::SkillStyleListFrame() = default;

SkillStyleListFrame::~SkillStyleListFrame() {
    // Covers a list that is destroyed while still shown, without hide having stopped the touch.
    if (touch_) touch_->stop();
}

void SkillStyleListFrame::init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                               const std::shared_ptr<rt::DisplayObjectContainer>&) {
    skin_ = skin;
    if (!skin_) return;
    for (int i = 0; i < MAX; ++i) {
        tiles_[i] = std::make_shared<SkillStyleTile>();
        // Tile skins are found by name, "tile_0" to "tile_5". A tile whose skin is missing is
        // still created, so tiles_ has no gaps.
        tiles_[i]->init(
            skin_->getChild<rt::DisplayObjectContainer>(std::string(TILE_NAME) + std::to_string(i)), skin_,
            i);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SkillStyleListFrame::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &SkillStyleListFrame::onBegin));
    touch_->addEventListener(Touch::END, rt::listener(this, &SkillStyleListFrame::onEnd));
}

void SkillStyleListFrame::update(const std::shared_ptr<SkillVO>& skill) {
    // A null argument keeps the earlier skill, which is how skillUpdate redraws. After clear there
    // is none, and the next line returns.
    if (skill) styleVO = skill;
    if (!styleVO) return;
    auto row = SkillTable::getStyleMainTableVO(styleVO->tableId);
    for (int i = 0; i < MAX; ++i) {
        if (!tiles_[i]) continue;
        // Without a table row each tile gets style 0, which SkillStyleTile::update treats as empty
        // and takes off the panel.
        tiles_[i]->update(row ? row->styleList[i] : 0, styleVO->styleLvList[i]);
    }
}

void SkillStyleListFrame::show() {
    EventManager::addEventListener(SkillStyleData::UPDATE,
                                   rt::listener(this, &SkillStyleListFrame::skillUpdate));
    if (touch_) touch_->start();
}

void SkillStyleListFrame::hide() {
    EventManager::removeEventListener(SkillStyleData::UPDATE,
                                      rt::listener(this, &SkillStyleListFrame::skillUpdate));
    if (touch_) touch_->stop();
}

void SkillStyleListFrame::clear() {
    for (auto& tile : tiles_)
        if (tile) tile->clear();
    // The tile's own clear resets its flag but not its background, so this call is what puts the
    // background back on the unselected frame.
    if (currentSelectedTile_) currentSelectedTile_->setSelected(false);
    currentSelectedTile_ = nullptr;
    styleVO = nullptr;
}

int SkillStyleListFrame::indexOf(const rt::Value& target) const {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return -1;
    const std::string& name = object->name();
    if (name.rfind(TILE_NAME, 0) != 0) return -1;
    const std::string digits = name.substr(TILE_NAME.size());
    // Accepts one digit below MAX: "tile_3" gives 3, while "tile_", "tile_6" and "tile_12" give
    // -1. The one-digit form holds only while MAX is at most 10.
    if (digits.size() != 1 || digits[0] < '0' || digits[0] >= '0' + MAX) return -1;
    return digits[0] - '0';
}

void SkillStyleListFrame::onBegin(const rt::Value& target) {
    // Lifts the darkening from a tile whose press never got its end event, which would otherwise
    // stay dark.
    if (currentMouseDownTile_ && currentMouseDownTile_->skin) currentMouseDownTile_->skin->setFilters({});
    const int i = indexOf(target);
    currentMouseDownTile_ = i >= 0 ? tiles_[i] : nullptr;
    // The dark filter goes on the whole skin, while a tile's grey filters sit on its inner clips.
    // Lifting the press therefore leaves an unlearnt tile grey.
    if (currentMouseDownTile_ && currentMouseDownTile_->skin)
        currentMouseDownTile_->skin->setFilters({UiConfig::DARK_CMF});
}

// Uses the remembered tile and not the event's target, because the finger may have moved off the
// tile before lifting.
void SkillStyleListFrame::onEnd(const rt::Value&) {
    if (currentMouseDownTile_ && currentMouseDownTile_->skin) currentMouseDownTile_->skin->setFilters({});
    currentMouseDownTile_ = nullptr;
}

void SkillStyleListFrame::onClick(const rt::Value& target) {
    const int i = indexOf(target);
    if (i < 0 || !tiles_[i]) return;
    // The old mark is removed before the new one is set. In the other order, a second tap on the
    // same tile would leave it unmarked.
    if (currentSelectedTile_) currentSelectedTile_->setSelected(false);
    currentSelectedTile_ = tiles_[i];
    currentSelectedTile_->setSelected(true);
    dispatchEvent(SELECTED_CHANGE, i);
}

void SkillStyleListFrame::playEffect() {
    // The effect becomes a child of the selected tile, so with no tile selected there is nothing
    // to attach it to.
    if (!currentSelectedTile_ || !currentSelectedTile_->skin) return;
    // Created at the first use and kept, so later raises replay the same clip from frame 1.
    if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
    if (!effect_) return;
    effect_->setX(0);
    effect_->setY(50);
    currentSelectedTile_->skin->addChild(effect_);
    effect_->gotoAndPlay(1);
    SoundManager::play(EFFECT_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &SkillStyleListFrame::onEffectFrame));
}

void SkillStyleListFrame::onEffectFrame(const rt::Value&) {
    if (effect_ && effect_->currentFrame() < effect_->totalFrames()) return;
    // Reached at the last frame, or when there is no effect, so the per-frame listener does not
    // outlive the animation.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &SkillStyleListFrame::onEffectFrame));
    if (!effect_) return;
    effect_->stop();
    SkillText::detach(effect_);
}
