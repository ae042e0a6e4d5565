/*
 * Shows the passive or inner-power records as a paged list and moves a highlight over the cell
 * tapped. gotoClassData() cuts the chosen records into pages and gives them to the TouchList,
 * whose tiles draw them. One Touch on the list serves both gestures: onMove() feeds drags to the
 * list, and onEnd() either finishes a drag or works out the tapped cell from the point. Touches
 * run only between show() and hide().
 */
#include "game/view/ui/active/skill/SkillListFrame.h"

#include <cstdlib>
#include <string>

#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/SkillByData.h"
#include "game/data/player/SkillMagicData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/skill/BaseSkillIcon.h"
#include "game/view/ui/active/skill/SkillFrameTile.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"

namespace {

// Splits the records in order into arrays of at most 15, one for each tile: 32 records give pages
// of 15, 15 and 2. No records give no pages.
template <typename Records>
rt::Value pagesOf(const Records& records) {
    rt::Value pages = rt::Value::array();
    for (size_t i = 0; i < records.size(); i += SkillFrameTile::TILE_ALL_NUM) {
        rt::Value page = rt::Value::array();
        for (size_t k = i; k < records.size() && k < i + SkillFrameTile::TILE_ALL_NUM; ++k)
            page.push(records[k]);
        pages.push(page);
    }
    return pages;
}

}  // namespace

SkillListFrame::SkillListFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                               const std::shared_ptr<rt::DisplayObjectContainer>& frameSkin)
    : skin_(skin), frameSkin_(frameSkin) {
    init();
}

SkillListFrame::~SkillListFrame() {
    if (touch_) touch_->stop();
    if (explainTouch_) explainTouch_->stop();
}

void SkillListFrame::init() {
    if (!skin_) return;
    // Depth of the grid in the window, kept so that show() can put it back between the same
    // neighbours after hide() has detached it.
    if (auto frame = frameSkin_.lock()) index_ = frame->getChildIndex(skin_.get());
    listMc_ = skin_->getChild<rt::DisplayObjectContainer>("listMc");
    if (listMc_) {
        // The first tile's resting place is read before the list is set up and can move it;
        // onEnd() adds it to turn a point on a page into a place in the list.
        if (auto first = listMc_->getChildByName("tile_0")) {
            tile_x = first->x();
            tile_y = first->y();
        }
        list_ = std::make_shared<TouchList>();
        list_->setup(listMc_, TouchList::tileClass<SkillFrameTile>(), "tile_", std::string("page_"));
        list_->update(rt::Value::array());
        touch_ = std::make_shared<Touch>(listMc_);
        touch_->addEventListener(Touch::END, rt::listener(this, &SkillListFrame::onEnd));
        touch_->addEventListener(Touch::MOVE_BEGIN, rt::listener(this, &SkillListFrame::onMoveBegin));
        touch_->addEventListener(Touch::MOVE, rt::listener(this, &SkillListFrame::onMove));
    }
    selected_ = PublicAsset::iconSelected();
    // The highlight lies over an icon, so it must not take the next tap meant for the tile below.
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        interactive->setMouseEnabled(false);
    if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(selected_))
        holder->setMouseChildren(false);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    // The description panel answers taps with nothing; it only keeps them
    // from reaching the window below.
    if (auto explain = skin_->getChild<rt::DisplayObjectContainer>("explainMc")) {
        explainTouch_ = std::make_shared<Touch>(explain);
        explainTouch_->addEventListener(Touch::CLICK, rt::listener([](const rt::Value&) {}));
    }
}

void SkillListFrame::show() {
    auto frame = frameSkin_.lock();
    if (!skin_ || !frame) return;
    if (!skin_->parent()) {
        const int at = index_ >= 0 && index_ <= frame->numChildren() ? index_ : frame->numChildren();
        frame->addChildAt(skin_, at);
    }
    if (touch_) touch_->start();
    if (explainTouch_) explainTouch_->start();
}

void SkillListFrame::hide() {
    SkillText::detach(skin_);
    if (touch_) touch_->stop();
    if (explainTouch_) explainTouch_->stop();
}

void SkillListFrame::gotoClassData(int kind) {
    if (kind == BY_SKILL || kind == MAGIC_SKILL) {
        // Both tabs share this grid, so the kind is compared before the pages are rebuilt. The
        // highlight is dropped on every call, even when the pages stay.
        if (kind != currentDataClass_ && list_) {
            currentDataClass_ = kind;
            list_->update(kind == BY_SKILL ? pagesOf(SkillByData::data) : pagesOf(SkillMagicData::data));
        }
    }
    removeSelected();
}

void SkillListFrame::removeSelected() {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    SkillText::detach(selected_);
}

void SkillListFrame::onMoveBegin(const rt::Value&) {
    removeSelected();
}

void SkillListFrame::onMove(const rt::Value&) {
    if (!list_ || !touch_) return;
    const bool horizontal = list_->dir == TouchList::DIR_X;
    // The distance is start minus current, so a finger going from x 300 to 250 gives 50.
    const int d = horizontal ? touch_->startX - touch_->stageX : touch_->startY - touch_->stageY;
    // The threshold matters only for starting a drag. Once the list is moving, shorter distances
    // are passed on too, so the finger can go back to where it began.
    if (list_->isMoveing || std::abs(d) > touch_->moveStart) list_->move(d);
}

void SkillListFrame::onEnd(const rt::Value& target) {
    if (!list_) return;
    // A release that ends a drag must not also count as a tap.
    if (list_->isMoveing) {
        list_->moveEnd();
        return;
    }
    auto object = target.native<rt::DisplayObject>();
    // Accepts only a target whose name begins with "tile_", that is, a page; the cell is then
    // found by arithmetic.
    if (!object || object->name().rfind("tile_", 0) != 0) return;
    const int lx = touch_->localX;
    const int ly = touch_->localY;
    const int w = SkillFrameTile::TILE_WIDTH;
    const int h = SkillFrameTile::TILE_HEIGHT;
    // The bounds are the whole page: 5 × 114 = 570 across and 3 × 153 = 459 down.
    if (lx <= 0 || lx >= RECT_WIDTH || ly <= 0 || ly >= RECT_HEIGHT) return;
    // The remainder is the point's place within its cell. At x 225 it is 225 % 114 = 111, past the
    // 110 that count, so the tap fell in the gap between icons.
    if (lx % w >= BaseSkillIcon::SKILL_ICON_SIZE_WIDTH || ly % h >= BaseSkillIcon::SKILL_ICON_SIZE_HEIGHT)
        return;
    if (!selected_ || !listMc_) return;
    // The list holds the pages, so the highlight goes in it, over the cell
    // of the page at rest.
    selected_->setX(lx - lx % w + BaseSkillIcon::SKILL_ICON_X + tile_x);
    // Subtracting the remainder gives the cell's corner. A tap at (250, 200) has remainders 22 and
    // 47, so the corner is (228, 153) and the highlight goes to (238, 186) plus the tile's resting
    // place.
    selected_->setY(ly - ly % h + BaseSkillIcon::SKILL_ICON_Y + tile_y);
    listMc_->addChild(selected_);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->gotoAndPlay(1);
}
