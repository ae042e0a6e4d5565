/*
 * Draws one calendar day by turning its date, signed state and item into a background frame, a
 * stamp and an icon.
 */
#include "game/view/ui/active/signInFrame/Grid.h"

#include <string>

#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ui/base/IconPic.h"
#include "runtime/text/TextField.h"

// With today the 10th, an unsigned 9th is missed and a signed one stamped; the 10th is stamped
// signed or open, the 11th later. Days outside the month are settled first, as their numbers
// cannot be compared with today.
Grid::Look Grid::lookOf(int day, bool inMonth, bool isSigned, int today) {
    if (!inMonth) return {FRAME_OTHER_MONTH, 0};
    if (day < today) return isSigned ? Look{FRAME_DAY, STAMP_SIGNED} : Look{FRAME_MISSED, 0};
    if (day == today) return {FRAME_DAY, isSigned ? STAMP_SIGNED : STAMP_OPEN};
    return {FRAME_DAY, STAMP_LATER};
}

Grid::Grid(std::shared_ptr<rt::MovieClip> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    icon_ = std::make_shared<IconPic>();
}

Grid::~Grid() = default;

void Grid::update(int day, bool inMonth, bool isSigned, int itemId, int today) {
    if (!skin_) return;
    const Look look = lookOf(day, inMonth, isSigned, today);
    skin_->gotoAndStop(look.frame);
    if (auto stamp = skin_->getChild<rt::MovieClip>("signInMc")) {
        // Stamp 0 means no stamp, so it must not be used as a frame number.
        stamp->setVisible(look.stamp != 0);
        if (look.stamp != 0) stamp->gotoAndStop(look.stamp);
        if (auto circle = stamp->getChild<rt::MovieClip>("circle"))
            circle->gotoAndStop(circle->totalFrames());
    }
    if (auto txt = skin_->getChild<rt::TextField>("txt")) txt->setText(std::to_string(day));
    itemId_ = itemId;
    drawIcon();
}

void Grid::drawIcon() {
    auto holder = skin_->getChild<rt::DisplayObjectContainer>("iconMc");
    // Item id 0 stands for no item and skips the table.
    const ItemTableVO* row = itemId_ ? ItemTable::getTableVO(itemId_) : nullptr;
    if (!holder || !row) {
        // Cells are reused, so an icon from an earlier update has to be taken off.
        if (icon_->parent()) icon_->parent()->removeChild(icon_.get());
        return;
    }
    holder->addChild(icon_);
    icon_->update(row->icon);
}
