/*
 * Shows the guild ranking with a line for the player's own guild above the mechanics of RankRows.
 * updateFrame writes that line from RankData and LeagueData, then passes the ranked guilds to the
 * rows. While shown, the panel also listens for league updates and rewrites just the wealth text.
 * The listening_ flag keeps adding and removing that listener in step across show, hide and
 * destruction.
 */
#include "game/view/ui/active/rankFrame/RankGuildListFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/RankData.h"
#include "game/view/ui/active/rankFrame/RankGuildListTile.h"
#include "game/view/ui/active/rankFrame/RankRows.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

RankGuildListFrame::RankGuildListFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : parent_(std::move(parent)) {
    // If the skin class cannot be created, rows_ stays null, and show, updateFrame and list check
    // for that.
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("guildRankMc");
    rows_ = std::make_unique<RankRows>(skin_, TouchList::tileClass<RankGuildListTile>());
}

std::shared_ptr<TouchList> RankGuildListFrame::list() const {
    return rows_ ? rows_->list() : nullptr;
}

RankGuildListFrame::~RankGuildListFrame() {
    if (listening_)
        EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE,
                                          rt::listener(this, &RankGuildListFrame::onLeague));
}

void RankGuildListFrame::updateFrame(const std::string& tagBtn) {
    // The button name doubles as the list's key; the player tabs' names are ignored.
    if (tagBtn != "geTagBtn") return;
    drawSelf();
    if (rows_) rows_->update(RankData::geRank);
}

// A guild placed below the first 50 has the own place 0 from the model and
// reads as no guild, but its wealth is still its own.
void RankGuildListFrame::drawSelf() {
    if (!skin_) return;
    const auto& self = LeagueData::selfLeagueVO;
    std::string place = StringUtil::setColor(LanguageConfig::getMsg(MSG_MY_RANK) + ":", "#FFC600");
    // An own place of 7 is written as "7" beside the guild's strength and level. Place 0 writes
    // the no-guild message and blanks both, so values of an earlier draw do not linger.
    if (RankData::myGeRank != 0) {
        place += StringUtil::setColor(std::to_string(RankData::myGeRank), "#FFFFFF");
        RankRows::setText(*skin_, "myStrengthTxt", self ? std::to_string(self->leagueStrength) : "");
        RankRows::setText(*skin_, "myLvTxt", self ? std::to_string(self->leagueLv) : "");
    } else {
        place += StringUtil::setColor(LanguageConfig::getMsg(MSG_NO_GUILD), "#FFFFFF");
        RankRows::setText(*skin_, "myStrengthTxt", "");
        RankRows::setText(*skin_, "myLvTxt", "");
    }
    RankRows::setText(*skin_, "myRankTxt", place);
    // Kept outside the branch, so wealth is written for place 0 too; it is blank only without an
    // own guild.
    drawWealth();
}

void RankGuildListFrame::drawWealth() {
    const auto& self = LeagueData::selfLeagueVO;
    if (skin_) RankRows::setText(*skin_, "myAbilityTxt", self ? std::to_string(self->leagueWealth) : "");
}

void RankGuildListFrame::show() {
    if (!rows_ || !parent_) return;
    rows_->show(*parent_);
    // A second show without a hide between adds no second listener.
    if (!listening_)
        EventManager::addEventListener(LeagueData::LEAGUE_UPDATE,
                                       rt::listener(this, &RankGuildListFrame::onLeague));
    listening_ = true;
}

// Also runs when the panel is not shown, as the window hides it on choosing a player tab; the flag
// then skips the removal.
void RankGuildListFrame::hide() {
    if (listening_)
        EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE,
                                          rt::listener(this, &RankGuildListFrame::onLeague));
    listening_ = false;
    RankGuildListTile::selectRank = 0;
    if (rows_) rows_->hide();
}

void RankGuildListFrame::onLeague(const rt::Value&) {
    drawWealth();
}
