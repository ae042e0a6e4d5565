/*
 * Draws one partner record on a list row: coloured name, level, portrait, aid mark, and the
 * selection frame when the partner is the chosen one. setup makes the portrait, update fills the
 * row or falls through to clear, and setSelect hands the tile the shared frame together with the
 * server id it belongs to. The tile remembers both, so a later update can decide by itself whether
 * the frame goes back on.
 */
#include "game/view/ui/active/partnerFrame/traitFrame/TraitPartnerFrameTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/base/TilePortrait.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PORTRAIT_BOX = 72;

}  // namespace

void TraitPartnerFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                                  const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    RecordTile::setup(tileSkin, listSkin);
    if (!row_) return;
    // Made only when there is a row, which is why update tests row_ before it touches portrait_.
    portrait_ = tilePortrait(*row_, "iconMc", PORTRAIT_BOX);
}

void TraitPartnerFrameTile::update(const rt::Value& item) {
    vo_ = item.native<PartnerVO>();
    if (!row_ || !vo_) return clear();
    recruit_ = MateRecruitTable::getTableVO(vo_->tableId);
    const std::string name = recruit_ ? recruit_->name : std::string();
    if (auto field = row_->getChild<rt::TextField>("nameTxt")) {
        // A partner with no catalogue row gets an empty name and the colour of quality 1.
        const uint32_t color = UiConfig::qualityToColor(recruit_ ? recruit_->quality : 1);
        field->setHtmlText("<FONT COLOR='" + StringUtil::colorHex(color) + "'>" +
                           StringUtil::escapeHtml(name) + "</FONT>");
        UiConfig::setTextFont(*field);
    }
    if (auto field = row_->getChild<rt::TextField>("lvTxt")) {
        field->setText("Lv." + std::to_string(vo_->fightPlayerVO->lv()));
        UiConfig::setTextFont(*field);
    }
    // Emptied first, so a slow picture never shows the tile's previous partner.
    portrait_->update(0);
    // A record without its fight icon falls back to the catalogue's portrait.
    const int icon = vo_->fightPlayerVO->icon ? vo_->fightPlayerVO->icon : (recruit_ ? recruit_->icon : 0);
    portrait_->update(icon, {}, true);
    if (auto aid = row_->getChildByName("aidServerMc")) aid->setVisible(vo_->aidServerId != 0);
    // The frame comes off first and returns only for its own partner. With frameServerId_ 7, a
    // redraw for partner 9 leaves it off, and the next one for 7 adds it through the branch below,
    // provided no other tile holds it by then.
    if (frame_ && frame_->parent() == row_.get()) {
        row_->removeChild(frame_.get());
        if (vo_->serverId == frameServerId_) row_->addChild(frame_);
    } else if (frame_ && vo_->serverId == frameServerId_ && !frame_->parent()) {
        row_->addChild(frame_);
    }
    showRow();
}

void TraitPartnerFrameTile::clear() {
    vo_.reset();
    recruit_ = nullptr;
    // The parent test keeps this tile from pulling the frame off another one that has since taken
    // it.
    if (frame_ && row_ && frame_->parent() == row_.get()) row_->removeChild(frame_.get());
    hideRow();
}

bool TraitPartnerFrameTile::setSelect(const std::shared_ptr<rt::DisplayObject>& frame, int serverId) {
    if (!vo_ || !row_ || vo_->serverId != serverId) return true;
    if (frame) {
        if (frame->parent() != row_.get()) {
            if (frame->parent()) frame->parent()->removeChild(frame.get());
            row_->addChild(frame);
        }
        frame_ = frame;
        frameServerId_ = serverId;
    } else if (frame_ && frame_->parent()) {
        frame_->parent()->removeChild(frame_.get());
    }
    return false;
}
