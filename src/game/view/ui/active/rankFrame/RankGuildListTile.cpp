/*
 * Fills one row of the guild list from its record, or hides the row when the row clip, the record
 * or its league is missing. Place and text drawing are borrowed from RankListTile, so both rank
 * lists share their look.
 */
#include "game/view/ui/active/rankFrame/RankGuildListTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/LeagueData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/rankFrame/RankListTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void RankGuildListTile::update(const rt::Value& item) {
    vo_ = item.native<RankGuildVO>();
    if (!row_ || !vo_ || !vo_->leagueVO) return clear();
    showRow();
    if (auto place = row_->getChild<rt::MovieClip>("rankMc")) RankListTile::drawPlace(*place, vo_->rank);
    const LeagueVO& league = *vo_->leagueVO;
    const auto& self = LeagueData::selfLeagueVO;
    // The own guild is recognised by league id, not by name; without an own guild the row gets the
    // plain colour.
    const std::string_view colour =
        self && self->leagueId == league.leagueId ? RankListTile::OWN_COLOR : RankListTile::COLOR;
    // The leader and the founder may be absent: the name is then empty and the camp id 0. A camp
    // id without a text leaves its field blank.
    const std::string boss = league.bossBaseRole ? league.bossBaseRole->name : "";
    const int camp = league.createBaseRole ? league.createBaseRole->camp : 0;
    RankListTile::drawText(*row_, "guildNameTxt", league.leagueName, colour);
    RankListTile::drawText(*row_, "guildUserTxt", boss, colour);
    RankListTile::drawText(*row_, "lvTxt", std::to_string(league.leagueLv), colour);
    RankListTile::drawText(*row_, "NumTxt", std::to_string(league.leagueNum), colour);
    RankListTile::drawText(*row_, "campTxt", DataIdTo::campToString(camp).value_or(""), colour);
    RankListTile::drawText(*row_, "strengthTxt", std::to_string(league.leagueStrength), colour);
    RankListTile::drawText(*row_, "abilityTxt", std::to_string(league.leagueWealth), colour);
}

// Dropping the record along with hiding the row keeps a reused tile from holding an old guild.
void RankGuildListTile::clear() {
    vo_.reset();
    hideRow();
}
