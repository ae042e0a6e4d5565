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
    BaseUiTile::setup(tileSkin, list);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!box) return;
    box->setMouseChildren(false);
    auto iconSkin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    icon = std::make_shared<BaseIcon>(iconSkin);
    if (iconSkin) {
        iconSkin->setX(ICON_X);
        iconSkin->setY(ICON_Y);
        box->addChild(iconSkin);
    }
}

void LineupFrameTile::update(const rt::Value& item) {
    lineupVO = item.native<LineupVO>();
    if (!lineupVO) return clear();
    skin->setVisible(true);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    const LineupTableVo* kind = LineupTable::getTableVo(lineupVO->tableId);
    if (auto name = box ? box->getChild<rt::TextField>("nameTxt") : nullptr)
        name->setText(kind ? kind->name : "");
    if (icon && kind) icon->setIcon(1, kind->iconId);
}

void LineupFrameTile::clear() {
    lineupVO.reset();
    if (skin) skin->setVisible(false);
}

rt::Value LineupFrameTile::data() const {
    return lineupVO ? rt::Value(lineupVO) : rt::Value::null();
}
