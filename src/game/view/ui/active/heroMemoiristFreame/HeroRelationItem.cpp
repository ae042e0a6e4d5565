/*
 * Shows one fate inside a skin it is handed, as either a partner portrait or an attribute picture.
 * The constructor puts both displays into the same holder, and update then switches which of them
 * is visible.
 */
#include "game/view/ui/active/heroMemoiristFreame/HeroRelationItem.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/table/partner/MateRelationTableVO.h"
#include "game/data/vo/HeroMemoiristVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PORTRAIT_BOX = 56;

}  // namespace

HeroRelationItem::HeroRelationItem(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    skin_->setMouseChildren(false);
    portrait_ = std::make_shared<IconBitmap>(PORTRAIT_BOX, PORTRAIT_BOX);
    portrait_->setX(PORTRAIT_BOX / 2);
    portrait_->setY(PORTRAIT_BOX / 2);
    picture_ = std::make_shared<rt::Bitmap>();
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("iconMc")) {
        holder->addChild(portrait_);
        holder->addChild(picture_);
    }
}

// row_ is stored before any check, so row() reports what was last passed in, even with no skin or
// a null row. A null row hides the item. The pointer is not owned, so the row has to outlive its
// use here.
void HeroRelationItem::update(const MateRelationTableVO* row) {
    row_ = row;
    if (!skin_) return;
    if (!row) {
        hide();
        return;
    }
    show();
    auto name = skin_->getChild<rt::TextField>("nameTxt");
    portrait_->update(0);
    if (row->mateId == 0) {
        portrait_->setVisible(false);
        picture_->setVisible(true);
        picture_->setBitmapData(
            rt::ClassRegistry::instance().bitmapData(std::string(AID_ATTR) + std::to_string(row->attr)));
        picture_->setSmoothing(true);
        if (name) name->setText("");
        return;
    }
    picture_->setVisible(false);
    portrait_->setVisible(true);
    // Without an entry for this mate, the portrait stays at the 0 set above and the title is
    // coloured as quality 1.
    const auto entry = HeroMemoiristData::getByIdVo(row->mateId);
    if (entry) portrait_->update(entry->icon, {}, true);
    if (name) name->setHtmlText(UiConfig::qualityText(row->relationName, entry ? entry->quality : 1));
}

void HeroRelationItem::show() {
    if (skin_) skin_->setVisible(true);
}

void HeroRelationItem::hide() {
    if (skin_) skin_->setVisible(false);
}
