/*
 * Runs the actions on one guild member from a popup and a second skin for choosing a position.
 * show stores the member and greys what the player's rank forbids; clicks on either skin come to
 * onClick, which sends them to appoint, choose or kickOut. Requests to the server go out after the
 * popup has closed in these flows, so their callbacks hold their own copy of the member. A greyed
 * button still takes clicks and answers with a message.
 */
#include "game/view/league/house/LeagueMemPopup.h"

#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/league/LeagueHouseFrame.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

void toast(int id) {
    Message::show(msg(id));
}

// Empty when the job table has no entry for the position.
std::string positionName(int position) {
    const auto job = LeagueJobTable::data.find(position);
    return job != LeagueJobTable::data.end() && job->second ? job->second->name : std::string();
}

// Position 0 stands in while the own member record is not there, which ranks below the positions 1
// to 5 and so greys the rank-bound buttons.
int ownPosition() {
    return LeagueData::selfMemberVO ? LeagueData::selfMemberVO->positionLv : 0;
}

// Climbs from the touched object through its parents until it meets the skin. A null target or a
// null skin gives false, so the position skin may be passed before it has been made.
bool inside(const rt::DisplayObject* at, const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    for (; at; at = at->parent())
        if (at == skin.get()) return true;
    return false;
}

}  // namespace

int LeagueMemPopup::memLvOf(int position) {
    switch (position) {
        case 2:
        case 3:
            return 3;
        case 4:
            return 4;
        default:
            return 0;
    }
}

// The position skin is not made here but on the first showPos. If this skin cannot be made, touch_
// stays null, and show returns before using it.
LeagueMemPopup::LeagueMemPopup() {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("memPopupMc");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueMemPopup::onClick));
}

LeagueMemPopup::~LeagueMemPopup() {
    // The stage listener sits in the static EventManager, outside this object, so it has to be
    // withdrawn before the popup goes.
    listen(false);
    if (touch_) touch_->stop();
    if (posTouch_) posTouch_->stop();
}

bool LeagueMemPopup::isShowing() const {
    return skin_ && skin_->parent();
}

bool LeagueMemPopup::isPosShowing() const {
    return posSkin_ && posSkin_->parent();
}

void LeagueMemPopup::listen(bool on) {
    // show may run again while the popup is open and hide while it is closed; the flag keeps the
    // listener from being added or removed twice.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                       rt::listener(this, &LeagueMemPopup::onStageTouch));
    else
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                          rt::listener(this, &LeagueMemPopup::onStageTouch));
}

// The filter is also the record of the state: isGreyed reads it back, and there is no separate
// flag. Any other filter put on such a button would therefore count as greyed.
void LeagueMemPopup::grey(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const char* button,
                          bool greyed) {
    auto btn = skin ? skin->getChildByName(button) : nullptr;
    if (!btn) return;
    btn->setFilters(greyed ? std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF}
                           : std::vector<rt::BitmapFilter>{});
}

bool LeagueMemPopup::isGreyed(const char* button) const {
    // The first skin that holds a child of this name decides; a button found in neither counts as
    // not greyed.
    for (const auto* skin : {&skin_, &posSkin_}) {
        auto btn = *skin ? (*skin)->getChildByName(button) : nullptr;
        if (btn) return !btn->filters().empty();
    }
    return false;
}

void LeagueMemPopup::show(const std::shared_ptr<LeagueMemberVO>& vo, double x, double y) {
    if (!skin_ || !vo || !vo->baseRoleVO || !TipsManager::tipsLayer) return;
    vo_ = vo;
    touch_->start();
    TipsManager::tipsLayer->addChild(skin_);
    const double w = skin_->width(), h = skin_->height();
    // Keeps the right and bottom edges on the stage: with a stage 960 wide and a skin of 200, a
    // tap at 850 puts the popup at 760.
    skin_->setX(std::min(x, StageManager::width - w));
    skin_->setY(std::min(y, StageManager::height - h));
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText("Lv." + std::to_string(vo_->baseRoleVO->lv) + " " + vo_->baseRoleVO->name);
        UiConfig::setTextFont(*name);
    }
    // The comparison is strict: position 4 may act on 3 but not on another 4.
    const bool above = ownPosition() > vo_->positionLv;
    grey(skin_, "kickOutBtn", !above);
    grey(skin_, "appointBtn", !above);
    listen(true);
}

// vo_ is kept, and each removal checks the parent first, so hiding twice does no harm.
void LeagueMemPopup::hide() {
    listen(false);
    if (touch_) touch_->stop();
    if (posTouch_) posTouch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (posSkin_ && posSkin_->parent()) posSkin_->parent()->removeChild(posSkin_.get());
}

void LeagueMemPopup::onStageTouch(const rt::Value& event) {
    auto pressed = event.native<StagePointerEvent>();
    const rt::DisplayObject* target = pressed ? pressed->target.get() : nullptr;
    // Touches on either skin are left to onClick. Without the check the popup would close as soon
    // as one of its own buttons is pressed.
    if (inside(target, skin_) || inside(target, posSkin_)) return;
    hide();
}

void LeagueMemPopup::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !vo_) return;
    const std::string& name = object->name();
    const auto vo = vo_;
    if (name == "lookBtn") {
        hide();
        Social::look(vo->uid());
    } else if (name == "chatBtn") {
        // The callback can come after the popup was destroyed, so it tests the lifetime token
        // before it touches this.
        Social::chat(vo->baseRoleVO, [this, alive = lifetimeToken()] {
            if (!alive.expired()) hide();
        });
    } else if (name == "appointBtn") {
        appoint();
    } else if (name == "kickOutBtn") {
        kickOut();
    } else if (name == "appointBtn5") {
        choose(5, "appointBtn5");
    } else if (name == "appointBtn4") {
        choose(4, "appointBtn4");
    } else if (name == "appointBtn1") {
        choose(1, "appointBtn1");
    }
}

void LeagueMemPopup::appoint() {
    // The war check comes first, so during a war its message is given whatever the rank.
    if (LeagueFightData::isFighting()) return toast(AT_WAR_APPOINT_MSG);
    if (isGreyed("appointBtn")) return toast(NO_APPOINT_RIGHT_MSG);
    // Slides the popup until its right edge meets the middle of the stage, leaving the right half
    // for the position skin: width 960 and a skin of 200 give x 280, and showPos then starts at
    // 480.
    const double x = (StageManager::width >> 1) - skin_->width();
    const double y = (StageManager::height - skin_->height()) / 2;
    QvTween::to(skin_, MOVE_MS, {{"x", x}, {"y", y}},
                rt::listener([this, alive = lifetimeToken()](const rt::Value&) {
                    // A touch elsewhere can hide the popup during the slide; the position choice
                    // must not then appear by itself.
                    if (!alive.expired() && isShowing()) showPos();
                }));
}

void LeagueMemPopup::showPos() {
    if (!posSkin_) {
        posSkin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(POS_SKIN_CLASS);
        if (!posSkin_) return;
        posSkin_->setName("posPopupMc");
        posTouch_ = std::make_shared<Touch>(posSkin_);
        // Both skins share onClick, so the button names must differ between them.
        posTouch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueMemPopup::onClick));
    }
    posSkin_->setX(skin_->x() + skin_->width());
    posSkin_->setY(skin_->y());
    TipsManager::tipsLayer->addChild(posSkin_);
    posTouch_->start();
    const int own = ownPosition();
    // Positions 5 and 4 can be given by a 5 alone, position 1 by a 4 or higher. With own position
    // 4 and a member at 2, just appointBtn1 is lit.
    grey(posSkin_, "appointBtn5", own < 5);
    grey(posSkin_, "appointBtn4", own < 5);
    grey(posSkin_, "appointBtn1", own < 4 || vo_->positionLv == 1);
}

void LeagueMemPopup::choose(int n, const char* button) {
    const auto vo = vo_;
    const bool greyed = isGreyed(button);
    hide();
    // Being an ordinary member already also greys appointBtn1, so this test stands before the
    // greyed one to give the more exact message.
    if (n == 1 && vo->positionLv == 1) return toast(ALREADY_MEMBER_MSG);
    if (greyed) return toast(NO_RIGHT_MSG);
    vo_ = vo;
    appointTo(n);
}

void LeagueMemPopup::appointTo(int n) {
    const auto vo = vo_;
    if (!vo) return;
    // Holds the member and position by value and not this, so the answer to a question or the
    // server's reply still concerns the right member if the popup shows another by then.
    const auto send = [vo, n] {
        auto done = BusyReply::begin(0);
        LeagueData::appoint(vo->uid(), n, [done, n](const rt::Value& reply) {
            // A false result from done means this reply is no longer wanted, and it is dropped.
            if (!done()) return;
            const int code = reply[0].toInt();
            if (code == 0) {
                toast(APPOINTED_MSG);
                LeagueHouseFrame::getMember();
            } else if (code == 13) {
                // Code 13 is worded by the position asked for. Code 19 names the level from
                // memLvOf: 3 for positions 2 and 3, 4 for position 4. Codes not handled here show
                // nothing.
                toast(n == 1 ? ALREADY_MEMBER_MSG : NO_RIGHT_MSG);
            } else if (code == 19 && n != 1) {
                Message::show(StringUtil::compose(LanguageConfig::markup(MEMBER_LV_MSG), memLvOf(n),
                                                  LanguageConfig::markup(LEVEL_MSG)));
            }
        });
    };
    const auto ask = [send](const std::string& question) {
        NormalWarn::show(question, [send](bool ok, std::optional<bool>) {
            if (ok) send();
        });
    };
    // Handing over position 5 is confirmed every time, before any look at vacancies.
    if (n == 5) return ask(msg(ASK_LEADER_MSG));
    if (n == 1) {
        if (vo->positionLv == 1) return toast(ALREADY_MEMBER_MSG);
        return ask(msg(ASK_DEMOTE_MSG));
    }
    if (vo->positionLv == n)
        return Message::show(StringUtil::compose(LanguageConfig::markup(ALREADY_MSG), positionName(n),
                                                 LanguageConfig::markup(ALREADY_END_MSG)));
    // A position without a vacancy needs consent to a swap first; a free one is sent at once,
    // without a question.
    if (!LeagueData::posVacancy(n)) return ask(msg(ASK_SWAP_MSG) + positionName(n) + msg(ASK_SWAP_END_MSG));
    send();
}

void LeagueMemPopup::kickOut() {
    if (LeagueFightData::isFighting()) return toast(AT_WAR_KICK_MSG);
    if (isGreyed("kickOutBtn")) return toast(NO_KICK_RIGHT_MSG);
    const auto vo = vo_;
    // An ordinary member gets the short question; for a higher position the question also names
    // the post.
    const std::string question =
        vo->positionLv == 1
            ? msg(ASK_KICK_MSG)
            : msg(ASK_KICK_RANKED_MSG) + "," + positionName(vo->positionLv) + msg(ASK_KICK_RANKED_END_MSG);
    hide();
    NormalWarn::show(question, [vo](bool ok, std::optional<bool>) {
        if (!ok) return;
        auto done = BusyReply::begin(0);
        LeagueData::kickOut(vo->uid(), [done, vo](const rt::Value& reply) {
            if (!done()) return;
            const int code = reply[0].toInt();
            // Codes 0 and 15 both take the member off the local list and differ just in the
            // message; on 13 the list stays as it is.
            if (code == 0 || code == 15) {
                toast(code == 0 ? KICKED_MSG : LEFT_MSG);
                LeagueData::delMembemList(*vo);
            } else if (code == 13) {
                toast(NO_KICK_MSG);
            }
        });
    });
}
