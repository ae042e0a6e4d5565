/*
 * Shows the formations as a scrolling list and turns a tap on a tile into a change of the
 * formation on view. A tap sends the old formation, stores the new one and raises UPDATE_FRAME;
 * the window answers by calling updateFrame(), which refills the tiles. The in-use sign is a
 * single clip shared by the whole program, and the selection mark a single clip per list, so both
 * are moved between tiles and not copied.
 */
#include "game/view/ui/active/lineupFrame/lineup/LineupFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/LineupData.h"
#include "game/data/vo/LineupVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/lineupFrame/lineup/LineupFrameTile.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/value/ValueArray.h"

namespace {

// When the asset is not a movie clip an empty one stands in, which spares the callers null tests.
// The clip takes no touches because it lies over a tile and would otherwise catch the tap meant
// for it.
std::shared_ptr<rt::MovieClip> sharedClip(const rt::Value& made) {
    auto clip = made.native<rt::MovieClip>();
    if (!clip) clip = std::make_shared<rt::MovieClip>();
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    return clip;
}

}  // namespace

const std::shared_ptr<rt::MovieClip>& LineupFrame::signMc() {
    static std::shared_ptr<rt::MovieClip> sign;
    // The sign is made at the first call, not at program start, and then kept for good. Having one
    // parent at a time, it can mark one tile.
    if (!sign) sign = sharedClip(PublicAsset::xzg());
    return sign;
}

LineupFrame::LineupFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    // The prefix given here is the one onClick() looks for in the names above the touched part.
    setup(skin, tileClass<LineupFrameTile>(), TILE_NANE);
    dir = std::string(DIR_Y);
    isAuto = false;
    isInertia = true;
    selected_ = sharedClip(PublicAsset::iconSelected());
    selected_->stop();
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LineupFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &LineupFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &LineupFrame::onMoveEnd));
}

LineupFrame::~LineupFrame() {
    if (touch_) touch_->stop();
}

void LineupFrame::updateFrame(const std::shared_ptr<LineupVO>& lineupVo) {
    lineupVo_ = lineupVo;
    auto list = rt::ValueArray::make();
    for (const auto& vo : LineupData::data) list->push(rt::Value(vo));
    // The tiles are filled before the sign is placed, since the search below reads the formation
    // each tile now holds.
    update(rt::Value(list));
    // The sign follows the formation in use, whichever is shown.
    const auto& sign = signMc();
    // The sign is taken off first, so it does not stay on its old tile when no tile holds the
    // formation in use.
    if (sign->parent()) sign->parent()->removeChild(sign.get());
    for (const auto& tile : tileList) {
        auto lineup = std::dynamic_pointer_cast<LineupFrameTile>(tile);
        auto box = lineup ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lineup->skin) : nullptr;
        if (box && lineup->lineupVO() && lineup->lineupVO()->serverId == LineupData::usingServerId)
            box->addChild(sign);
    }
}

void LineupFrame::show() {
    touch_->start();
}

void LineupFrame::hide() {
    touch_->stop();
    removeSelected();
    // The sign outlives this list, so it has to be detached by hand.
    const auto& sign = signMc();
    if (sign->parent()) sign->parent()->removeChild(sign.get());
}

void LineupFrame::removeSelected() {
    selected_->stop();
    if (selected_->parent()) selected_->parent()->removeChild(selected_.get());
}

void LineupFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != listSkin.get(); at = at->parent()) {
        // A name that does not start with the prefix sends the walk on to the parent; the first
        // one that does ends it, whether or not a filled tile is found for it.
        if (at->name().rfind(TILE_NANE, 0) != 0) continue;
        for (const auto& tile : tileList) {
            auto lineup = std::dynamic_pointer_cast<LineupFrameTile>(tile);
            if (!lineup || lineup->skin.get() != at || !lineup->lineupVO()) continue;
            if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lineup->skin)) {
                box->addChild(selected_);
                selected_->gotoAndPlay(1);
            }
            // What was edited on the formation shown so far goes before
            // another one is shown.
            auto done = BusyReply::begin();
            if (lineupVo_)
                LineupData::sendChangeLineup(lineupVo_, [done] { done(); });
            else
                done();
            // The swap waits until the send above has been given the old formation. The tile
            // already on view takes the same path, so tapping it sends and redraws as well.
            lineupVo_ = lineup->lineupVO();
            EventManager::dispatchEvent(LineupMainFrame::UPDATE_FRAME, rt::Value(lineupVo_));
            return;
        }
        return;
    }
}

void LineupFrame::onMove(const rt::Value&) {
    removeSelected();
    // The distance is counted from where the touch began and grows as the finger goes up: from 300
    // to 260 it is 40. The cast drops the fraction.
    move(static_cast<int32_t>(touch_->startY - touch_->stageY));
}

void LineupFrame::onMoveEnd(const rt::Value&) {
    moveEnd();
}
