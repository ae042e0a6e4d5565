/*
 * Cuts the collected books into pages for the touch list and keeps track of the selected icon. A
 * tap goes from onClick() to select(), which marks the icon and sends its book out in an event.
 * updateFrame() rebuilds the pages and compares the number of books with totalNum, the number at
 * the last selection, to decide whether the selection must move. One mark object is shared by all
 * icons.
 */
#include "game/view/ui/active/retreatFrame/SkillFrame.h"

#include <cstdlib>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/retreatFrame/RetreatFrame.h"
#include "game/view/ui/active/retreatFrame/SkillIcon.h"
#include "game/view/ui/active/retreatFrame/SkillTile.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"

namespace retreat {

SkillFrame::SkillFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    // The "tile_" prefix matters elsewhere: SkillIcon reads the page number after the underscore,
    // and SkillTile::clear() treats "tile_0" specially.
    setup(skin, TouchList::tileClass<SkillTile>(), "tile_", std::string("page_"));
    mark_ = PublicAsset::iconSelected();
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(mark_))
        interactive->setMouseEnabled(false);
    // Without a skin there is no recogniser, which is why the other methods check touch_.
    if (!skin) return;
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SkillFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &SkillFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &SkillFrame::onMoveEnd));
}

SkillFrame::~SkillFrame() {
    if (touch_) touch_->stop();
}

void SkillFrame::show() {
    if (touch_) touch_->start();
}

void SkillFrame::hide() {
    if (touch_) touch_->stop();
    // Only the drawing is cleared. The selected icon and totalNum stay for the next opening.
    for (const auto& tile : tileList) tile->clear();
    for (const auto& page : pageList) page->setVisible(false);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(mark_)) clip->stop();
    SkillText::detach(mark_);
}

void SkillFrame::updateFrame() {
    const auto& books = SkillStyleData::noUseData;
    rt::Value pages = rt::Value::array();
    // Each step takes up to ICON_ALL_NUM books: 32 books give pages of 15, 15 and 2, and no books
    // give no pages.
    for (size_t i = 0; i < books.size(); i += SkillTile::ICON_ALL_NUM) {
        rt::Value page = rt::Value::array();
        for (size_t k = i; k < books.size() && k < i + SkillTile::ICON_ALL_NUM; ++k) page.push(books[k]);
        pages.push(page);
    }
    // Undoes the hiding done by hide().
    for (const auto& page : pageList) page->setVisible(true);
    update(pages);
    if (books.empty()) {
        dropSelection();
        return;
    }
    // A totalNum of 0 means nothing has been selected yet, so no book is picked unasked. Otherwise
    // any change in the count moves the selection: with 16 books at the last selection and 15 now,
    // it goes to icon 1 of the current tile. A book gained does the same as a book lost.
    if (totalNum != 0 && static_cast<int>(books.size()) != totalNum) {
        totalNum = static_cast<int>(books.size());
        auto tile = std::dynamic_pointer_cast<SkillTile>(getTile());
        currentSelectSkillIcon = tile ? tile->getItemIcon(1) : nullptr;
    }
    // Repeated on each redraw because hide() takes the mark off.
    if (currentSelectSkillIcon) currentSelectSkillIcon->addSelect(mark_);
}

void SkillFrame::dropSelection() {
    currentSelectSkillIcon = nullptr;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(mark_)) clip->stop();
    SkillText::detach(mark_);
}

void SkillFrame::select(const std::shared_ptr<SkillIcon>& icon) {
    if (!icon || !icon->skillVO) return;
    currentSelectSkillIcon = icon;
    // Remembers the count that belongs to this selection, for the comparison in updateFrame().
    totalNum = static_cast<int>(SkillStyleData::noUseData.size());
    icon->addSelect(mark_);
    EventManager::dispatchEvent(RetreatFrame::DESC_UPDATE, icon->skillVO);
}

void SkillFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    const size_t at = name.find(SkillTile::ICON_NAME);
    if (at == std::string::npos) return;
    // The number follows the prefix, so "icon12" gives 12. A name without digits there gives 0,
    // for which getItemIcon() returns null and select() does nothing.
    const int n = std::atoi(name.c_str() + at + SkillTile::ICON_NAME.size());
    for (const auto& each : tileList) {
        auto tile = std::dynamic_pointer_cast<SkillTile>(each);
        // Icon names repeat on every page, so the tapped part's parent tells which page it belongs
        // to.
        if (!tile || tile->skin.get() != object->parent()) continue;
        select(tile->getItemIcon(n));
        return;
    }
}

void SkillFrame::onMove(const rt::Value&) {
    // Start minus current position: a finger going from x 300 to 260 gives 40, so leftward or
    // upward travel is positive.
    if (touch_)
        move(dir == TouchList::DIR_X ? touch_->startX - touch_->stageX : touch_->startY - touch_->stageY);
}

void SkillFrame::onMoveEnd(const rt::Value&) {
    moveEnd();
}

}  // namespace retreat
