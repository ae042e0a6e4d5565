/*
 * Writes one war of the guild log into a row: winner, loser and date. The list gives update() a
 * position in leagueFightLogList, and clear() takes the row off the screen until a later update()
 * puts it back.
 */
#include "game/view/league/war/LeagueWarLogTile.h"

#include "game/data/player/LeagueData.h"
#include "game/data/vo/LeagueFightLogVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/loop/Clock.h"
#include "runtime/text/TextField.h"

std::string LeagueWarLogTile::dateText(double serverSeconds) {
    // Seconds become milliseconds for the clock. The date is in local time and has no leading
    // zeros, so a fifth day ends in -5.
    const rt::Calendar day = rt::Clock::local(serverSeconds * 1000);
    return std::to_string(day.year) + "-" + std::to_string(day.month) + "-" + std::to_string(day.day);
}

void LeagueWarLogTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                             const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    row_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!row_) return;
    row_->setMouseEnabled(false);
    row_->setMouseChildren(false);
    row_->setCacheAsBitmap(true);
}

// The item is the entry's place in the war log, and the tile's data while
// the entry is there.
void LeagueWarLogTile::update(const rt::Value& item) {
    const auto& log = LeagueData::leagueFightLogList;
    const double at = item.toNumber();
    // Written as a negated range so that NaN fails too; with three entries, 0 to 2 pass. The cast
    // to an index below relies on this check.
    if (!row_ || !(at >= 0 && at < static_cast<double>(log.size()))) return;
    vo = log[static_cast<size_t>(at)];
    item_ = vo ? rt::Value(static_cast<int>(at)) : rt::Value::null();
    if (!vo) return;
    if (parent && !row_->parent()) parent->addChild(row_);
    row_->setVisible(true);
    write("winTxt", vo->winName);
    write("loseTxt", vo->loseName);
    write("timeTxt", dateText(vo->time));
}

void LeagueWarLogTile::write(const char* part, const std::string& text) {
    auto field = row_->getChild<rt::TextField>(part);
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

void LeagueWarLogTile::clear() {
    vo.reset();
    item_ = rt::Value::null();
    if (row_ && row_->parent()) row_->parent()->removeChild(row_.get());
}
