#include "game/view/ui/active/partnerFrame/traitFrame/TraitPartnerFrameTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PORTRAIT_BOX = 72;

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> TraitPartnerFrameTile::tile() const {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
}

void TraitPartnerFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                                  const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    auto clip = tile();
    if (!clip) return;
    clip->setCacheAsBitmap(true);
    // A tap on any part reports the tile, whose name says which one it is.
    clip->setMouseChildren(false);
    portrait_ = std::make_shared<IconBitmap>(PORTRAIT_BOX, PORTRAIT_BOX);
    portrait_->setX(PORTRAIT_BOX / 2);
    portrait_->setY(PORTRAIT_BOX / 2);
    if (auto holder = clip->getChild<rt::DisplayObjectContainer>("iconMc")) holder->addChild(portrait_);
}

void TraitPartnerFrameTile::update(const rt::Value& item) {
    auto clip = tile();
    vo_ = item.native<PartnerVO>();
    if (!clip || !vo_) return clear();
    row_ = MateRecruitTable::getTableVO(vo_->tableId);
    const std::string name = row_ ? row_->name : std::string();
    if (auto field = clip->getChild<rt::TextField>("nameTxt")) {
        const uint32_t color = UiConfig::qualityToColor(row_ ? row_->quality : 1);
        field->setHtmlText("<FONT COLOR='" + StringUtil::colorHex(color) + "'>" +
                           StringUtil::escapeHtml(name) + "</FONT>");
        UiConfig::setTextFont(*field);
    }
    if (auto field = clip->getChild<rt::TextField>("lvTxt")) {
        field->setText("Lv." + std::to_string(vo_->fightPlayerVO->lv()));
        UiConfig::setTextFont(*field);
    }
    // Emptied first, so a slow picture never shows the tile's previous partner.
    portrait_->update(0);
    // A record without its fight icon falls back to the catalogue's portrait.
    const int icon = vo_->fightPlayerVO->icon ? vo_->fightPlayerVO->icon : (row_ ? row_->icon : 0);
    portrait_->update(icon, {}, true);
    if (auto aid = clip->getChildByName("aidServerMc")) aid->setVisible(vo_->aidServerId != 0);
    if (frame_ && frame_->parent() == clip.get()) {
        clip->removeChild(frame_.get());
        if (vo_->serverId == frameServerId_) clip->addChild(frame_);
    } else if (frame_ && vo_->serverId == frameServerId_ && !frame_->parent()) {
        clip->addChild(frame_);
    }
    clip->setVisible(true);
}

void TraitPartnerFrameTile::clear() {
    vo_.reset();
    row_ = nullptr;
    if (auto clip = tile()) {
        if (frame_ && frame_->parent() == clip.get()) clip->removeChild(frame_.get());
        clip->setVisible(false);
    }
}

rt::Value TraitPartnerFrameTile::data() const {
    return vo_ ? rt::Value(std::static_pointer_cast<rt::Object>(vo_)) : rt::Value::null();
}

bool TraitPartnerFrameTile::setSelect(const std::shared_ptr<rt::DisplayObject>& frame, int serverId) {
    auto clip = tile();
    if (!vo_ || !clip || vo_->serverId != serverId) return true;
    if (frame) {
        if (frame->parent() != clip.get()) {
            if (frame->parent()) frame->parent()->removeChild(frame.get());
            clip->addChild(frame);
        }
        frame_ = frame;
        frameServerId_ = serverId;
    } else if (frame_ && frame_->parent()) {
        frame_->parent()->removeChild(frame_.get());
    }
    return false;
}
