#include "game/view/ui/active/rankFrame/RankGuildListFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/RankData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/rankFrame/RankGuildListTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

void setText(rt::DisplayObjectContainer& skin, std::string_view name, const std::string& html) {
    auto txt = skin.getChild<rt::TextField>(name);
    if (!txt) return;
    txt->setHtmlText(html);
    UiConfig::setTextFont(*txt);
}

}  // namespace

RankGuildListFrame::RankGuildListFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : parent_(std::move(parent)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("guildRankMc");
    if (auto frame = skin_->getChild<rt::DisplayObjectContainer>("rankFrame")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(frame, TouchList::tileClass<RankGuildListTile>());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &RankGuildListFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &RankGuildListFrame::onMoveEnd));
}

RankGuildListFrame::~RankGuildListFrame() {
    if (listening_)
        EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE,
                                          rt::listener(this, &RankGuildListFrame::onLeague));
    if (touch_) touch_->stop();
}

void RankGuildListFrame::updateFrame(const std::string& tagBtn) {
    if (tagBtn != "geTagBtn") return;
    drawSelf();
    rt::Value rows = rt::Value::array();
    if (RankData::geRank)
        for (const auto& vo : *RankData::geRank)
            if (vo) rows.push(rt::Value(vo));
    if (list_) list_->update(rows);
}

// A guild placed below the first 50 has the own place 0 from the model and
// reads as no guild, but its wealth is still its own.
void RankGuildListFrame::drawSelf() {
    if (!skin_) return;
    const auto& self = LeagueData::selfLeagueVO;
    std::string place = StringUtil::setColor(LanguageConfig::getMsg(MSG_MY_RANK) + ":", "#FFC600");
    if (RankData::myGeRank != 0) {
        place += StringUtil::setColor(std::to_string(RankData::myGeRank), "#FFFFFF");
        setText(*skin_, "myStrengthTxt", self ? std::to_string(self->leagueStrength) : "");
        setText(*skin_, "myLvTxt", self ? std::to_string(self->leagueLv) : "");
    } else {
        place += StringUtil::setColor(LanguageConfig::getMsg(MSG_NO_GUILD), "#FFFFFF");
        setText(*skin_, "myStrengthTxt", "");
        setText(*skin_, "myLvTxt", "");
    }
    setText(*skin_, "myRankTxt", place);
    drawWealth();
}

void RankGuildListFrame::drawWealth() {
    const auto& self = LeagueData::selfLeagueVO;
    if (skin_) setText(*skin_, "myAbilityTxt", self ? std::to_string(self->leagueWealth) : "");
}

void RankGuildListFrame::show() {
    if (!skin_ || !parent_) return;
    auto help = parent_->getChildByName("helpBtn");
    const int at = help ? parent_->getChildIndex(help.get()) : -1;
    parent_->addChildAt(skin_, at < 0 ? parent_->numChildren() : at);
    if (!listening_)
        EventManager::addEventListener(LeagueData::LEAGUE_UPDATE,
                                       rt::listener(this, &RankGuildListFrame::onLeague));
    listening_ = true;
    touch_->start();
}

void RankGuildListFrame::hide() {
    if (listening_)
        EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE,
                                          rt::listener(this, &RankGuildListFrame::onLeague));
    listening_ = false;
    RankGuildListTile::selectRank = 0;
    if (!skin_) return;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

void RankGuildListFrame::onLeague(const rt::Value&) {
    drawWealth();
}

void RankGuildListFrame::onMove(const rt::Value&) {
    if (!list_ || !touch_) return;
    list_->move(list_->dir == TouchList::DIR_Y ? touch_->startY - touch_->stageY
                                               : touch_->startX - touch_->stageX);
}

void RankGuildListFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}
