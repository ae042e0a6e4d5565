/*
 * Draws one formation of the list as a name and an icon, looked up in LineupTable by the
 * formation's tableId. setup() adds the icon once and update() refills the tile for whichever
 * formation it is given.
 */
#include "game/view/ui/active/lineupFrame/lineup/LineupFrameTile.h"

#include "game/data/table/LineupTable.h"
#include "game/data/vo/LineupVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double ICON_X = 8, ICON_Y = 8;

}  // namespace

void LineupFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                            const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    RecordTile::setup(tileSkin, list);
    // Without a row there is nothing to hold the icon, and update() then clears the tile.
    if (!row_) return;
    auto iconSkin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    icon = std::make_shared<BaseIcon>(iconSkin);
    if (iconSkin) {
        iconSkin->setX(ICON_X);
        iconSkin->setY(ICON_Y);
        row_->addChild(iconSkin);
    }
}

void LineupFrameTile::update(const rt::Value& item) {
    vo_ = item.native<LineupVO>();
    // Clearing also drops vo_, and a tile without a formation is passed over by the list's tap
    // handling and by its in-use sign.
    if (!row_ || !vo_) return clear();
    showRow();
    const LineupTableVo* kind = LineupTable::getTableVo(vo_->tableId);
    if (auto name = row_->getChild<rt::TextField>("nameTxt")) name->setText(kind ? kind->name : "");
    if (icon && kind) icon->setIcon(1, kind->iconId);
}

void LineupFrameTile::clear() {
    vo_.reset();
    hideRow();
}
