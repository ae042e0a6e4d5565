/*
 * Runs the choice of one skill for one seat. show() stores the seat and its skill, cuts the
 * learned records into pages and hands them to a TouchList of SetTile; a tap on an icon is traced
 * back to its record and sent through SkillStyleData::setSkill. The popup does not hide itself: it
 * dispatches CLOSE, and the listener is expected to call hide(). The highlight and the seat's
 * current skill are static, because the tiles read them while they fill their icons.
 */
#include "game/view/ui/active/skill/setFrame/SetPopFrame.h"

#include <string>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/skill/BaseSkillIcon.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/active/skill/setFrame/SetTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/skin/ClassRegistry.h"

SetPopFrame::SetPopFrame() {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SET_POP_FRAME_NAME);
    // The highlight is static, so the first popup makes it and later ones reuse it. Its mouse
    // input is off, on itself and on its children, so a tap on the highlighted icon reaches the
    // icon and not the mark lying over it.
    if (!selected) {
        selected = PublicAsset::iconSelected();
        if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected))
            interactive->setMouseEnabled(false);
        if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(selected))
            holder->setMouseChildren(false);
    }
    // Without a skin, list_ and touch_ stay null, which is why the other methods test them before
    // use.
    if (!skin_) return;
    if (auto listMc = skin_->getChild<rt::DisplayObjectContainer>("listMc")) {
        list_ = std::make_shared<TouchList>();
        list_->setup(listMc, TouchList::tileClass<SetTile>(), TILE_NAME, std::string("page_"));
        list_->isAuto = true;
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SetPopFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &SetPopFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &SetPopFrame::onMoveEnd));
    align();
}

SetPopFrame::~SetPopFrame() {
    if (touch_) touch_->stop();
}

void SetPopFrame::align() {
    if (!skin_) return;
    // The skin's origin goes to the middle of the stage, so show() has to draw the backdrop from
    // minus half the stage size.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

bool SetPopFrame::isShowing() const {
    return skin_ && skin_->parent();
}

void SetPopFrame::show(int kind, int seat, const std::shared_ptr<SkillVO>& skill) {
    // An out-of-range seat is turned away here, because seat_ later indexes styleSet with no
    // further check.
    if (!skin_ || seat < 0 || seat >= SkillStyleData::STYLE_MAX_NUM) return;
    // A dim backdrop, a pixel larger than the stage, behind the popup's parts.
    bg_ = std::make_shared<rt::Shape>();
    bg_->graphics().beginFill(0x000000, 0.1);
    // On a stage 960 wide this runs from -481 to 481 around the centred origin, one pixel past
    // each edge.
    bg_->graphics().drawRect(-(StageManager::width >> 1) - 1, -(StageManager::height >> 1) - 1,
                             StageManager::width + 2, StageManager::height + 2);
    bg_->graphics().endFill();
    // hide() has to run between two showings: bg_ is replaced on each one, and an old shape not
    // yet detached would stay in the skin.
    skin_->addChildAt(bg_, 0);
    kind_ = kind;
    seat_ = seat;
    // This must be set before updateList() below, since SetTile::update compares each record with
    // it to place the highlight.
    lostSkillStyleVO = skill;
    if (auto remove = skin_->getChildByName("removeBtn")) remove->setVisible(skill != nullptr);
    if (ActiveLayer::instance) ActiveLayer::instance->addChild(skin_);
    if (touch_) touch_->start();
    // For the other kinds the pages stay as they were until someone calls updateList().
    if (kind_ == STYLE) {
        rt::Value records = rt::Value::array();
        for (const auto& vo : SkillStyleData::data) records.push(vo);
        updateList(records);
    }
}

void SetPopFrame::updateList(const rt::Value& list) {
    if (!list_) return;
    rt::Value pages = rt::Value::array();
    // With pages of twelve, 30 records give pages of 12, 12 and 6; an empty list gives no pages at
    // all.
    for (size_t i = 0; i < list.size(); i += SetTile::TILE_ALL_NUM) {
        rt::Value page = rt::Value::array();
        for (size_t k = i; k < list.size() && k < i + SetTile::TILE_ALL_NUM; ++k) page.push(list[k]);
        pages.push(page);
    }
    list_->update(pages);
}

void SetPopFrame::hide() {
    SkillText::detach(bg_);
    bg_.reset();
    SkillText::detach(skin_);
    // The highlight outlives this showing, so it is stopped and taken out of its icon, not
    // destroyed.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected)) clip->stop();
    SkillText::detach(selected);
    if (touch_) touch_->stop();
}

void SetPopFrame::onMove(const rt::Value&) {
    // The distance is start minus current: a finger that goes from 300 to 220 gives 80, so a drag
    // to the left is positive.
    if (list_ && touch_) list_->move(touch_->startX - touch_->stageX);
}

void SetPopFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}

void SetPopFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name.rfind(ICON_NAME, 0) == 0) {
        pick(object);
    } else if (name == "closeBtn") {
        dispatchEvent(CLOSE, true);
    } else if (name == "removeBtn") {
        // Closing first is fine for the line below, because hide() leaves kind_ and seat_
        // untouched. A seat that already holds 0 sends nothing.
        dispatchEvent(CLOSE, true);
        if (kind_ == STYLE && SkillStyleData::skillSetVO->styleSet[seat_] != 0)
            SkillStyleData::setSkill(seat_, 0);
    }
}

// The icon's own page tells the skill: only the page in view can be tapped.
void SetPopFrame::pick(const std::shared_ptr<rt::DisplayObject>& iconSkin) {
    if (!list_) return;
    for (const auto& tile : list_->tileList) {
        auto page = std::dynamic_pointer_cast<SetTile>(tile);
        if (!page) continue;
        for (int n = 0; n < SetTile::TILE_ALL_NUM; ++n) {
            // Icon names repeat on every page, so the match is on the skin object itself and not
            // on its name.
            if (!page->icon(n) || page->icon(n)->skin != iconSkin) continue;
            auto vo = page->icon(n)->data().native<SkillVO>();
            // An icon without a skill record ends the search with no CLOSE, so the popup stays
            // open.
            if (!vo) return;
            // The seat's own skill again changes nothing, so nothing is sent.
            if (SkillStyleData::skillSetVO->styleSet[seat_] != vo->tableId)
                SkillStyleData::setSkill(seat_, vo->tableId);
            dispatchEvent(CLOSE, true);
            return;
        }
    }
}
