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

void RankGuildListTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                              const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    row_ = std::dynamic_pointer_cast<rt::MovieClip>(skin);
    if (!row_) return;
    row_->setMouseChildren(false);
    row_->setCacheAsBitmap(true);
    row_->stop();
}

void RankGuildListTile::update(const rt::Value& item) {
    vo_ = item.native<RankGuildVO>();
    if (!row_ || !vo_ || !vo_->leagueVO) return clear();
    if (parent && !row_->parent()) parent->addChild(row_);
    row_->setVisible(true);
    if (auto place = row_->getChild<rt::MovieClip>("rankMc")) RankListTile::drawPlace(*place, vo_->rank);
    const LeagueVO& league = *vo_->leagueVO;
    const auto& self = LeagueData::selfLeagueVO;
    const std::string_view colour =
        self && self->leagueId == league.leagueId ? RankListTile::OWN_COLOR : RankListTile::COLOR;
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

void RankGuildListTile::clear() {
    vo_.reset();
    if (row_) row_->setVisible(false);
}

rt::Value RankGuildListTile::data() const {
    return vo_ ? rt::Value(vo_) : rt::Value::null();
}
