/*
 * Shows the member's salary panel and sends the request to take the salary. The skin is created in
 * the constructor, and show puts it over a backdrop, starts the touch and the two data listeners,
 * and fills the fields. While the panel is shown, a guild or member update runs fill again from
 * LeagueData. A tap on the button leads to getLearn, whose reply may come after the panel is gone.
 * showing_ also records whether the listeners are registered.
 */
#include "game/view/league/house/LeagueHouseGetPaid.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/table/league/LeagueMemberTable.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// A gold label and its value; the value may be a player's text, so it is
// escaped for the markup.
std::string labelled(const std::string& label, const std::string& value) {
    return "<FONT COLOR='#FFC600'>" + StringUtil::escapeHtml(label + " ") + "</FONT>" +
           StringUtil::escapeHtml(value);
}

// Takes markup, so the caller must have escaped whatever text is not its own.
void html(rt::DisplayObjectContainer& skin, const char* part, const std::string& text) {
    auto field = skin.getChild<rt::TextField>(part);
    if (!field) return;
    field->setHtmlText(text);
    UiConfig::setTextFont(*field);
}

void plain(rt::DisplayObjectContainer& skin, const char* part, const std::string& text) {
    auto field = skin.getChild<rt::TextField>(part);
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

}  // namespace

LeagueHouseGetPaid::LeagueHouseGetPaid(std::shared_ptr<rt::DisplayObjectContainer> host) : host_(host) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Made before the skin is checked, because align and hide use the backdrop even when there is
    // no skin.
    backdrop_ = std::make_shared<rt::Sprite>();
    if (!skin_) return;
    skin_->setName("getPaidMc");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueHouseGetPaid::onClick));
    align();
}

LeagueHouseGetPaid::~LeagueHouseGetPaid() {
    if (showing_) listen(false);
    if (touch_) touch_->stop();
}

// Adds or removes both listeners together, so that showing_ alone can tell whether they are
// registered.
void LeagueHouseGetPaid::listen(bool on) {
    EventManager::listen(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueHouseGetPaid::fill), on);
    EventManager::listen(LeagueData::LEAGUE_MEMBER_UPDATE, rt::listener(this, &LeagueHouseGetPaid::fill), on);
}

void LeagueHouseGetPaid::show() {
    auto host = host_.lock();
    if (!skin_ || !host) return;
    // A second show while the panel is open must not register the listeners again.
    if (!showing_) listen(true);
    showing_ = true;
    // The backdrop is added first so that it lies beneath the skin.
    host->addChild(backdrop_);
    host->addChild(skin_);
    touch_->start();
    // Updates are not heard while the panel is hidden, so the fields are brought up to date on
    // each show.
    fill();
}

void LeagueHouseGetPaid::hide() {
    if (showing_) listen(false);
    showing_ = false;
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
}

void LeagueHouseGetPaid::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*backdrop_, 0.4);
}

void LeagueHouseGetPaid::fill(const rt::Value&) {
    const auto& league = LeagueData::selfLeagueVO;
    const auto& member = LeagueData::selfMemberVO;
    // Without a guild or member record the fields keep what they showed last.
    if (!skin_ || !league || !member) return;
    html(*skin_, "leagueLvTxt",
         labelled(msg(LEAGUE_MSG) + msg(LV_MSG), std::to_string(league->leagueLv) + msg(LEVEL_MSG)));
    html(*skin_, "wealthTxt",
         labelled(msg(LEAGUE_MSG) + msg(WEALTH_MSG), UiConfig::setMoney(league->leagueWealth)));
    // A position without a table row leaves the value after the label blank.
    const auto job = LeagueJobTable::data.find(member->positionLv);
    html(*skin_, "positionTxt",
         labelled(msg(LEAGUE_MSG) + msg(POSITION_MSG),
                  job != LeagueJobTable::data.end() && job->second ? job->second->name : std::string()));
    html(*skin_, "contributeTxt", labelled(msg(CONTRIBUTE_MSG), std::to_string(member->currentContribute)));
    plain(*skin_, "learnTxt", "+" + std::to_string(member->pay) + "/" + msg(DAY_MSG));
    plain(*skin_, "lvTxt", std::to_string(member->memberLv));
    const auto level = LeagueMemberTable::getByLvlData(member->memberLv);
    // A member level without a row counts as 0 points needed: the text then reads, say, "150/0"
    // and the bar stays empty.
    const int point = level ? level->point : 0;
    plain(*skin_, "expTxt", std::to_string(member->memberContribute) + "/" + std::to_string(point));
    if (auto bar = skin_->getChildByName("bar")) {
        // With 150 of 600 the bar shrinks to 0.25 of its width; the clamp keeps 700 of 600 from
        // stretching it beyond its frame.
        const double rate = point > 0 ? std::clamp(double(member->memberContribute) / point, 0.0, 1.0) : 0.0;
        QvTween::to(bar, BAR_MS, {{"scaleX", rate}});
    }
    if (auto get = skin_->getChild<TouchBtn>("getBtn")) get->setDisable(member->isGetPay || member->pay == 0);
}

void LeagueHouseGetPaid::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    if (object->name() == "closeBtn") {
        hide();
    } else if (object->name() == "getBtn") {
        getLearn();
    }
}

// Checks the record itself rather than relying on the greyed button, since it can also be called
// from outside. The record is held by its own pointer, so the reply marks the one the request was
// made for even if LeagueData has a new one by then.
void LeagueHouseGetPaid::getLearn() {
    const auto member = LeagueData::selfMemberVO;
    if (!member) return;
    if (member->isGetPay) return Message::show(msg(TAKEN_MSG));
    if (member->pay == 0) return Message::show(msg(NO_PAY_MSG));
    auto done = BusyReply::begin(0);
    // The reply may outlive the panel: marking the record and the message do not need it, but
    // skin_ may be read only after alive has been tested.
    LeagueData::getPay([this, done, member, alive = lifetimeToken()](const rt::Value& reply) {
        if (!done()) return;
        // Code 0 is success and 13 a missing right; other codes end the wait without a message.
        const int code = reply[0].toInt();
        if (code == 0) {
            member->isGetPay = true;
            if (!alive.expired() && skin_)
                if (auto get = skin_->getChild<TouchBtn>("getBtn")) get->setDisable(true);
            Message::show(StringUtil::compose(LanguageConfig::markup(GOT_MSG), member->pay,
                                              LanguageConfig::markup(LEARN_MSG)));
        } else if (code == 13) {
            Message::show(msg(NO_RIGHT_MSG));
        }
    });
}
