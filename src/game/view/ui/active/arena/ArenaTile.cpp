/*
 * Draws one ranking row from a BaseRoleVO and keeps its selected look through the static
 * selectRank. That value is shared by the tiles, so update() can restore the mark on whichever row
 * now holds the rank.
 */
#include "game/view/ui/active/arena/ArenaTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace arena {

namespace {

constexpr int MEDALS = 3, NUMBER_BADGE = 4;

}  // namespace

void ArenaTile::update(const rt::Value& item) {
    vo_ = item.native<BaseRoleVO>();
    if (!row_ || !vo_) return clear();
    showRow();
    // Frame 2 is the selected look. The match is by rank, not by player, so after a change of
    // places the mark stays on the rank.
    row_->gotoAndStop(vo_->teamRank == selectRank ? 2 : 1);
    const bool own = vo_->uid == PlayerData::uid();
    const char* colour = own ? "#1EFF00" : "#FFF6DE";
    if (auto badge = row_->getChild<rt::MovieClip>("rankMc")) {
        // Rank 2 shows badge frame 2 with no text; rank 7 shows frame 4 with "7" written on it.
        const bool medal = vo_->teamRank >= 1 && vo_->teamRank <= MEDALS;
        badge->gotoAndStop(medal ? vo_->teamRank : NUMBER_BADGE);
        if (auto rank = badge->getChild<rt::TextField>("rankTxt"))
            rank->setHtmlText(medal ? "" : StringUtil::setColor(std::to_string(vo_->teamRank), colour));
    }
    if (auto name = row_->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(vo_->name), colour));
    if (auto ability = row_->getChild<rt::TextField>("abilityTxt"))
        ability->setHtmlText(StringUtil::setColor(std::to_string(vo_->teamStrength), colour));
}

void ArenaTile::clear() {
    vo_.reset();
    hideRow();
}

void ArenaTile::selected() {
    // An empty row can't be selected, so selectRank keeps its last value.
    if (!vo_) return;
    selectRank = vo_->teamRank;
    if (row_) row_->gotoAndStop(2);
}

// Changes the look only; selectRank stays until another row calls selected().
void ArenaTile::unSelected() {
    if (row_) row_->gotoAndStop(1);
}

}  // namespace arena
