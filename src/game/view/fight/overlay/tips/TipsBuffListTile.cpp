/*
 * Shows one buff record as a list row, joining the report's layer count with the name, icon and
 * kind from BuffTable. The parts are found once in setup, and each may be absent, so update checks
 * them before use.
 */
#include "game/view/fight/overlay/tips/TipsBuffListTile.h"

#include <string>

#include "game/data/table/BuffTable.h"
#include "game/data/vo/fightReport/BuffReportVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconPic.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr uint32_t DEBUFF_COLOR = 0xFF0000;
constexpr uint32_t BUFF_COLOR = 0xFFFFFF;

}  // namespace

void TipsBuffListTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                             const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    // The base has to run first, as the skin read next is its work.
    BaseUiTile::setup(tileSkin, listSkin);
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!container) return;
    container->setMouseEnabled(false);
    container->setMouseChildren(false);
    container->setCacheAsBitmap(true);
    nameTxt_ = container->getChild<rt::TextField>("nameTxt");
    if (auto mc = container->getChild<rt::DisplayObjectContainer>("mc")) {
        numTxt_ = mc->getChild<rt::TextField>("numTxt");
        icon_ = std::make_shared<IconPic>();
        if (auto iconMc = mc->getChild<rt::DisplayObjectContainer>("iconMc")) iconMc->addChild(icon_);
    }
}

void TipsBuffListTile::update(const rt::Value& item) {
    buffReportVO = item.native<BuffReportVO>();
    // A null item empties the tile and takes it off the list.
    if (!buffReportVO) return clear();
    // Puts back a skin that an earlier clear had removed.
    if (skin && parent) parent->addChild(skin);
    auto row = BuffTable::data.find(buffReportVO->buffTableId);
    // An id unknown to the table leaves icon 0, no name and the plain buff colour.
    buffTableVO = row != BuffTable::data.end() ? row->second : nullptr;
    if (icon_) icon_->update(buffTableVO ? buffTableVO->icon : 0);
    if (numTxt_) {
        // A single layer shows no number: 1 gives an empty text, 3 gives "3".
        numTxt_->setText(buffReportVO->layer > 1 ? std::to_string(buffReportVO->layer) : "");
        UiConfig::setTextFont(*numTxt_);
    }
    if (nameTxt_) {
        nameTxt_->setText(buffTableVO ? buffTableVO->name : "");
        nameTxt_->setTextColor(buffTableVO && buffTableVO->isDeBuff ? DEBUFF_COLOR : BUFF_COLOR);
        UiConfig::setTextFont(*nameTxt_);
    }
}

void TipsBuffListTile::clear() {
    // Both records are dropped, so a cleared tile doesn't keep old data alive.
    buffReportVO.reset();
    buffTableVO.reset();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}
