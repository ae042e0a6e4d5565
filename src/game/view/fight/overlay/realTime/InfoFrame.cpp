#include "game/view/fight/overlay/realTime/InfoFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/data/fight/FightData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// The guild-war map, on which a duel's reports stop at the war's end.
constexpr int GUILD_WAR_STATE = 2;

}  // namespace

std::string InfoFrame::ICON_URL() {
    return Config::ASSET_URL + "roleImage/" + "chatRoleSwf/";
}

InfoFrame::InfoFrame(const std::shared_ptr<rt::Sprite>& skin_, int number_) : number(number_), skin(skin_) {
    avatar_ = std::make_shared<rt::Bitmap>();
    avatar_->setSmoothing(true);
    if (!skin) return;
    skin->setMouseEnabled(false);
    skin->setMouseChildren(false);
    campMc_ = skin->getChild<rt::MovieClip>("campMc");
    if (campMc_) nameTxt_ = campMc_->getChild<rt::TextField>("nameTxt");
    numTxt_ = skin->getChild<rt::TextField>("numTxt");
    if (auto roleMc = skin->getChild<rt::Sprite>("roleMc")) roleMc->addChild(avatar_);
    if (auto fill = skin->getChildByName("bar")) bar_.setup(fill);
}

InfoFrame::~InfoFrame() {
    stopAvatar();
}

void InfoFrame::update(const FightRoleBaseVO& role, int campFrame) {
    updateBar(0);
    if (campMc_) campMc_->gotoAndStop(campFrame);
    if (nameTxt_) {
        nameTxt_->setText("Lv." + std::to_string(role.lv()) + " " + role.name());
        UiConfig::setTextFont(*nameTxt_);
    }
    stopAvatar();
    avatar_->setBitmapData(nullptr);
    const std::string url = ICON_URL() + std::to_string(role.styleId()) + Config::ICON_TYPE;
    avatarEvent_ = IconLoad::eventOf(url);
    // Listening before asking: a cached picture answers inside loadData.
    EventManager::addEventListener(avatarEvent_, rt::listener(this, &InfoFrame::onAvatar));
    IconLoad::loadData(url);
}

void InfoFrame::onAvatar(const rt::Value& bitmap) {
    stopAvatar();
    avatar_->setBitmapData(bitmap.native<rt::BitmapData>());
    avatar_->setSmoothing(true);
}

void InfoFrame::stopAvatar() {
    if (avatarEvent_.empty()) return;
    EventManager::removeEventListener(avatarEvent_, rt::listener(this, &InfoFrame::onAvatar));
    avatarEvent_.clear();
}

// The rival's relay is the server's word: anything outside 0 .. 100 (or no
// number at all) is brought inside, so a stray value can neither overflow
// the bar nor count as a completion it is not.
void InfoFrame::updateBar(double v) {
    if (number == 1) {
        bar_.setProgress(v);
        percent = static_cast<int>(std::trunc(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0) * 100));
        if (mayReport()) FightData::sendRealProgress(percent);
    } else {
        percent = static_cast<int>(std::trunc(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 100.0)));
        bar_.setProgress(percent / 100.0);
    }
    if (numTxt_) {
        numTxt_->setText(std::to_string(percent) + "%");
        UiConfig::setTextFont(*numTxt_);
    }
    if (percent == 100) EventManager::dispatchEvent(REAL_TIME_LOAD_COMPLETE, true);
}

// Once the guild war is over the server takes no more progress from its map.
bool InfoFrame::mayReport() {
    if (MapData::state != GUILD_WAR_STATE) return true;
    const auto now = static_cast<int64_t>(std::trunc(TimeUtils::getTime() / 1000));
    return now < LeagueFightData::fightEndTime;
}
