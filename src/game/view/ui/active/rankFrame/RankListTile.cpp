/*
 * Draws one player row and supplies the place and text helpers that the guild rows use too.
 * Selection is a shared place number, not a flag in the tile: selected stores the place and
 * redraws, and update compares against it.
 */
#include "game/view/ui/active/rankFrame/RankListTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void RankListTile::drawText(rt::DisplayObjectContainer& row, std::string_view name, std::string_view text,
                            std::string_view colour) {
    auto txt = row.getChild<rt::TextField>(name);
    if (!txt) return;
    // Escaping must come before setColor, whose own markup has to survive.
    txt->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(text), colour));
    UiConfig::setTextFont(*txt);
}

// Place 2 goes to frame 2; place 12 goes to frame 4 and writes "12" there.
void RankListTile::drawPlace(rt::MovieClip& rankMc, int rank) {
    if (rank >= 1 && rank <= 3) {
        rankMc.gotoAndStop(rank);
        return;
    }
    rankMc.gotoAndStop(4);
    if (auto txt = rankMc.getChild<rt::TextField>("rankTxt")) {
        txt->setText(std::to_string(rank));
        UiConfig::setTextFont(*txt);
    }
}

void RankListTile::update(const rt::Value& item) {
    vo_ = item.native<RankVO>();
    if (!row_ || !vo_ || !vo_->baseRoleVO) return clear();
    showRow();
    // Comparing places lets the highlight follow the record when a tile is given another one.
    row_->gotoAndStop(selectRank == vo_->rank ? 2 : 1);
    if (auto place = row_->getChild<rt::MovieClip>("rankMc")) drawPlace(*place, vo_->rank);
    const BaseRoleVO& role = *vo_->baseRoleVO;
    const std::string_view colour = vo_->uid == PlayerData::uid() ? OWN_COLOR : COLOR;
    drawText(*row_, "nameTxt", role.name, colour);
    drawText(*row_, "lvTxt", std::to_string(role.lv), colour);
    drawText(*row_, "gangTxt", DataIdTo::gangIdToString(role.gangId).value_or(""), colour);
    drawText(*row_, "abilityTxt", std::to_string(vo_->value), colour);
}

void RankListTile::clear() {
    vo_.reset();
    hideRow();
}

void RankListTile::selected() {
    if (!vo_) return;
    selectRank = vo_->rank;
    update(rt::Value(vo_));
}

// Does not reset selectRank; the row loses its highlight only if another place has been stored
// before this call.
void RankListTile::unSelected() {
    if (vo_) update(rt::Value(vo_));
}
