#include "game/view/ui/active/smithy/gemfusionFrame/GemIcon.h"

#include <string>

#include "game/data/player/ItemData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace smithy {

GemIcon::GemIcon(std::shared_ptr<rt::DisplayObjectContainer> p_skin) : skin(std::move(p_skin)) {
    if (!skin) return;
    // A tap anywhere on the entry names the entry.
    skin->setMouseChildren(false);
    icon_ = std::make_unique<BaseIcon>(skin->getChild<rt::DisplayObjectContainer>("iconMc"));
    numMc_ = skin->getChild<rt::DisplayObjectContainer>("numMc");
}

GemIcon::~GemIcon() = default;

void GemIcon::update(int gemTableId) {
    gemlvUpTableVO = GemLvUpTable::getTableVO(gemTableId);
    const ItemTableVO* row = ItemTable::getTableVO(gemTableId);
    if (!skin || !gemlvUpTableVO) return clear();
    if (icon_) icon_->setIcon(row ? row->quality : 0, row ? row->icon : 0);
    const int held = ItemData::getGemLvUpNum(*gemlvUpTableVO);
    const int fusions = gemlvUpTableVO->needGemNum > 0 ? held / gemlvUpTableVO->needGemNum : 0;
    if (numMc_) {
        numMc_->setVisible(fusions > 0);
        if (auto num = numMc_->getChild<rt::TextField>("numTxt")) num->setText(std::to_string(fusions));
    }
    skin->setVisible(true);
}

void GemIcon::clear() {
    gemlvUpTableVO = nullptr;
    if (skin) skin->setVisible(false);
}

void GemIcon::addSelect(const std::shared_ptr<rt::DisplayObject>& selectMc) {
    auto iconMc = skin ? skin->getChildByName("iconMc") : nullptr;
    if (!selectMc || !iconMc) return;
    selectMc->setX(iconMc->x());
    selectMc->setY(iconMc->y());
    skin->addChild(selectMc);
}

}  // namespace smithy
