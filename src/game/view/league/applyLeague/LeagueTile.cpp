/*
 * Fills one recycled row from a guild: update() stores the guild, picks the highlight frame from
 * the shared selectId, then writes the texts, the rank and the membership mark. selected() only
 * records the id, so the caller has to redraw the rows to move the highlight.
 */
#include "game/view/league/applyLeague/LeagueTile.h"

#include <string>

#include "game/data/player/LeagueData.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void LeagueTile::update(const rt::Value& item) {
    auto vo = item.native<LeagueVO>();
    if (!vo || !row_) return;
    vo_ = vo;
    row_->gotoAndStop(vo_->leagueId == selectId ? 2 : 1);
    showRow();
    write("leagueNameTxt", vo_->leagueName);
    // A guild without leader data writes an empty string, so the recycled row does not keep the
    // previous leader's name.
    write("presidentTxt", vo_->bossBaseRole ? vo_->bossBaseRole->name : std::string());
    write("lvTxt", std::to_string(vo_->leagueLv));
    write("strengthTxt", std::to_string(vo_->leagueStrength));
    write("numTxt", std::to_string(vo_->leagueNum));
    drawRank();
    drawApply();
}

void LeagueTile::drawRank() {
    auto rank = row_->getChild<rt::MovieClip>("rankMc");
    if (!rank) return;
    const int place = vo_->leagueRank;
    // A rank the server has not given yet (0 or below) shows as a plain
    // number too, rather than borrowing a medal.
    if (place >= 1 && place <= MEDALS) {
        rank->gotoAndStop(place);
        return;
    }
    rank->gotoAndStop(PLAIN_RANK_FRAME);
    if (auto txt = rank->getChild<rt::TextField>("rankTxt")) {
        // Rank 2 stops on medal frame 2 above; rank 7 reaches this line and shows "7", rank 0
        // shows "-".
        txt->setText(place >= 1 ? std::to_string(place) : "-");
        UiConfig::setTextFont(*txt);
    }
}

void LeagueTile::drawApply() {
    auto mark = row_->getChild<rt::MovieClip>("applyMc");
    if (!mark) return;
    const bool own = vo_->leagueId == LeagueData::leagueId && LeagueData::memberState != 0;
    mark->setVisible(own);
    // State 2 shows frame 1, and the other non-zero states show frame 2.
    if (own) mark->gotoAndStop(LeagueData::memberState == 2 ? 1 : 2);
}

void LeagueTile::clear() {
    vo_.reset();
    removeRow();
}

void LeagueTile::selected() {
    if (vo_) selectId = vo_->leagueId;
}
