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

void LeagueWarTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(skin);
    if (!clip_) return;
    // The row is tapped as a whole: the window reads the row from its name.
    clip_->setMouseChildren(false);
    clip_->setCacheAsBitmap(true);
}

void LeagueWarTile::update(const rt::Value& item) {
    auto next = item.native<LeagueVO>();
    if (!next || !clip_) return;
    vo = next;
    if (parent && !clip_->parent()) parent->addChild(clip_);
    clip_->setVisible(true);
    draw();
}

void LeagueWarTile::draw() {
    clip_->gotoAndStop(vo->leagueId == selectId ? 2 : 1);
    write("txt_leagueName", vo->leagueName);
    write("txt_leaguelv", std::to_string(vo->leagueLv));
    write("txt_leagueStrenght", std::to_string(vo->leagueStrength));
    write("txt_leaguePeopleNumber", std::to_string(vo->leagueNum));
    write("txt_leagueGold", std::to_string(vo->leagueWealth));
    // A mark the row's skin does not draw is left out; marks past the
    // guild's plots stay hidden.
    for (int k = 1;; ++k) {
        auto mark = clip_->getChild<rt::MovieClip>("lode_" + std::to_string(k));
        if (!mark) break;
        const bool has = k <= static_cast<int>(vo->mineList.size());
        mark->setVisible(has);
        if (has) mark->gotoAndStop(lodeFrame(vo->mineList[static_cast<size_t>(k - 1)]));
    }
    const double now = std::floor(TimeUtils::getTime() / 1000);
    isLoseProTime = vo->loseProTime > now;
    if (!ticking_)
        EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &LeagueWarTile::onTick));
    ticking_ = true;
    onTick();
}

void LeagueWarTile::onTick(const rt::Value&) {
    if (!vo || !clip_) return stopTick();
    const double now = std::floor(TimeUtils::getTime() / 1000);
    const double remaining = (isLoseProTime ? vo->loseProTime : vo->avoidWarTime) - now;
    if (remaining > 0) return write("txt_leagueProtecedTime", TimeUtils::getTimeFormat(remaining));
    write("txt_leagueProtecedTime", "");
    stopTick();
}

void LeagueWarTile::stopTick() {
    if (ticking_)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &LeagueWarTile::onTick));
    ticking_ = false;
}

void LeagueWarTile::write(const char* part, const std::string& text) {
    auto field = clip_->getChild<rt::TextField>(part);
    if (!field) return;
    // Plain text: a guild's name never becomes markup here.
    field->setText(text);
    UiConfig::setTextFont(*field);
}

void LeagueWarTile::clear() {
    stopTick();
    vo.reset();
    if (clip_ && clip_->parent()) clip_->parent()->removeChild(clip_.get());
}

rt::Value LeagueWarTile::data() const {
    return vo ? rt::Value(vo) : rt::Value::null();
}

void LeagueWarTile::selected() {
    if (!vo) return;
    selectId = vo->leagueId;
    draw();
}

void LeagueWarTile::unSelected() {
    if (vo) draw();
}
