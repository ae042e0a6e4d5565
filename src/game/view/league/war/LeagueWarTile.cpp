/*
 * Fills one row of the challenge list from a LeagueVO and runs the countdown shown in it. update
 * stores the guild and calls draw, which writes the texts, sets the plot marks, picks one of two
 * protection ends and listens to TIME_UPDATE. From then on onTick rewrites the remaining time
 * until none is left and then stops itself. ticking_ tells whether the listener is registered, so
 * a redraw on selection does not register it twice.
 */
#include "game/view/league/war/LeagueWarTile.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

LeagueWarTile::~LeagueWarTile() {
    stopTick();
}

int LeagueWarTile::lodeFrame(int entry) {
    if (entry > 0) return 1;
    if (entry < 0) return 3;
    return 2;
}

void LeagueWarTile::update(const rt::Value& item) {
    auto next = item.native<LeagueVO>();
    if (!next || !row_) return;
    vo_ = next;
    showRow();
    draw();
}

void LeagueWarTile::draw() {
    row_->gotoAndStop(vo_->leagueId == selectId ? 2 : 1);
    write("txt_leagueName", vo_->leagueName);
    write("txt_leaguelv", std::to_string(vo_->leagueLv));
    write("txt_leagueStrenght", std::to_string(vo_->leagueStrength));
    write("txt_leaguePeopleNumber", std::to_string(vo_->leagueNum));
    write("txt_leagueGold", std::to_string(vo_->leagueWealth));
    // A mark the row's skin does not draw is left out; marks past the
    // guild's plots stay hidden.
    for (int k = 1;; ++k) {
        auto mark = row_->getChild<rt::MovieClip>("lode_" + std::to_string(k));
        if (!mark) break;
        const bool has = k <= static_cast<int>(vo_->mineList.size());
        mark->setVisible(has);
        if (has) mark->gotoAndStop(lodeFrame(vo_->mineList[static_cast<size_t>(k - 1)]));
    }
    // getTime gives milliseconds while the protection ends are in seconds.
    const double now = std::floor(TimeUtils::getTime() / 1000);
    // The defeat protection goes first while it lasts; otherwise onTick counts to avoidWarTime.
    isLoseProTime = vo_->loseProTime > now;
    if (!ticking_)
        EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &LeagueWarTile::onTick));
    ticking_ = true;
    // Ticking once now fills the text without waiting for the next event, and takes the listener
    // off again when nothing is left to count.
    onTick();
}

void LeagueWarTile::onTick(const rt::Value&) {
    if (!vo_ || !row_) return stopTick();
    const double now = std::floor(TimeUtils::getTime() / 1000);
    const double remaining = (isLoseProTime ? vo_->loseProTime : vo_->avoidWarTime) - now;
    if (remaining > 0) {
        write("txt_leagueProtecedTime", TimeUtils::getTimeFormat(remaining));
        return;
    }
    write("txt_leagueProtecedTime", "");
    stopTick();
}

void LeagueWarTile::stopTick() {
    if (ticking_)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &LeagueWarTile::onTick));
    ticking_ = false;
}

void LeagueWarTile::clear() {
    stopTick();
    vo_.reset();
    removeRow();
}

void LeagueWarTile::selected() {
    if (!vo_) return;
    selectId = vo_->leagueId;
    draw();
}

// selectId is left as it is, so the row returns to frame 1 only if another id has been put there
// first.
void LeagueWarTile::unSelected() {
    if (vo_) draw();
}
