/*
 * Loads the panel's skin, shows it over a backdrop and fills its tiles from
 * RightFrameManager::dataList. The tile index is the list index, and both drawing and tapping rest
 * on that match. show registers draw for list updates and hide takes it off again, so a hidden
 * panel does not redraw. The skin arrives through a callback, and until then show, hide and align
 * return without effect.
 */
#include "game/view/ui/fixed/rightFrame/RightFrame.h"

#include <charconv>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"

std::string RightFrame::skinUrl() {
    return Config::ASSET_UI_URL + "rightFrame.skn";
}

RightFrame::RightFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(CLASS_NAME),
                                                [this](auto loaded) { onSkin(loaded); });
}

RightFrame::~RightFrame() {
    skinLoad_.reset();
    // The panel may be destroyed while showing, without hide having run, so the tap watch and the
    // update listener are ended here as well.
    if (touch_) touch_->stop();
    EventManager::removeEventListener(RightFrameManager::INFO_BTN_UPDATE,
                                      rt::listener(this, &RightFrame::draw));
}

void RightFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the notice panel's skin did not load; the panel stays closed");
        return;
    }
    skin_ = std::move(loaded);
    // A tile missing from the skin leaves a null entry instead of being skipped, which keeps the
    // tile numbers equal to the list indices; draw and emptyTiles test for it.
    for (size_t i = 0; i < BTN_NUM; ++i)
        tiles_.push_back(
            skin_->getChild<rt::DisplayObjectContainer>(std::string(TILE_NAME) + std::to_string(i)));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RightFrame::onClick));
    bg_ = std::make_shared<rt::Sprite>();
    // align draws into bg_ and show adds it to the parent, so the backdrop has to exist before
    // either runs.
    align();
    show();
}

void RightFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    showing_ = true;
    EventManager::addEventListener(RightFrameManager::INFO_BTN_UPDATE, rt::listener(this, &RightFrame::draw));
    // The backdrop lies under the panel and takes every tap beside it.
    parent->addChild(bg_);
    parent->addChild(skin_);
    touch_->start();
    draw();
}

void RightFrame::hide() {
    // showing_ makes a second hide harmless.
    if (!skin_ || !showing_) return;
    showing_ = false;
    EventManager::removeEventListener(RightFrameManager::INFO_BTN_UPDATE,
                                      rt::listener(this, &RightFrame::draw));
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bg_->parent()) bg_->parent()->removeChild(bg_.get());
    emptyTiles();
}

void RightFrame::align() {
    if (!skin_) return;
    // The skin is placed at the middle of the stage by halving whole numbers: a width of 801 gives
    // 400.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
    StageCover::draw(*bg_);
}

void RightFrame::emptyTiles() {
    for (const auto& tile : tiles_)
        while (tile && tile->numChildren() > 0) tile->removeChildAt(0);
}

void RightFrame::draw(const rt::Value&) {
    const auto& list = RightFrameManager::dataList;
    // The tiles are emptied before they are refilled, since after a removal the later buttons move
    // to other tiles.
    emptyTiles();
    // With 11 raised buttons the first 8 are drawn; the other 3 move into view as earlier ones
    // leave the list.
    const size_t n = std::min(list.size(), BTN_NUM);
    for (size_t i = 0; i < n; ++i)
        if (tiles_[i] && list[i]->skin) tiles_[i]->addChild(list[i]->skin);
}

void RightFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    // Closing goes through the popup host rather than straight to hide().
    if (object->name() == CLOSE_BTN) {
        PopupLayer::hide(FrameClass::of<RightFrame>());
        return;
    }
    // A button's face is a direct child of its tile, so the tile is the parent of the tapped
    // object.
    const rt::DisplayObjectContainer* tile = object->parent();
    if (!tile) return;
    const std::string& name = tile->name();
    if (name.rfind(TILE_NAME, 0) != 0) return;
    size_t i = 0;
    const char* digits = name.data() + TILE_NAME.size();
    // The whole rest of the name must be a number: "tile_3" gives 3, while "tile_" fails to parse
    // and "tile_3x" stops before the end, and both are ignored.
    auto [end, error] = std::from_chars(digits, name.data() + name.size(), i);
    if (error != std::errc() || end != name.data() + name.size()) return;
    // The panel's list is the manager's, read now: an earlier click may
    // have changed it.
    if (i < RightFrameManager::dataList.size() && i < BTN_NUM) {
        // The copied pointer keeps the button alive through click(), whose listeners may take it
        // out of the list.
        auto btn = RightFrameManager::dataList[i];
        btn->click();
    }
}
