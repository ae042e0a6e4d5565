/*
 * Draws one workshop slot from a WorkshopVO and turns its taps into requests. draw picks the
 * clip's frame from the state, lets drawTexts fill the fields found there, and listens to
 * TIME_UPDATE only for tribute and occupied plots, whose time bar onTime keeps moving. show and
 * hide switch the touch on and off; hide also ends the countdown, and it takes another draw to
 * make the slot visible and counting again. Taps go through onClick to giveUp or challenge, which
 * check the player's position before going further.
 */
#include "game/view/league/workshop/WorkshopFrame.h"

#include <cmath>
#include <cstdio>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/league/WorkshopTable.h"
#include "game/data/league/WorkshopVO.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/league/LeagueManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int OWN_VALUE_MSG = 542, TRIBUTE_MSG = 543, FROM_MSG = 544, LOCKED_MSG = 545, TAKEN_BY_MSG = 546,
              TAKEN_MSG = 547, PAID_MSG = 548, DAY_MSG = 99987;
constexpr const char* WHITE = "#FFFFFF";
constexpr const char* GREEN = "#1EFF2E";
constexpr const char* GOLD = "#FFC600";
constexpr const char* RED = "#FF0000";
constexpr const char* COLON = "：";

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

std::string paint(const std::string& text, const char* colour) {
    return StringUtil::setColor(text, colour);
}

std::shared_ptr<LeagueVO> guildOf(int id) {
    for (const auto& league : LeagueData::leagueListData)
        if (league && league->leagueId == id) return league;
    return nullptr;
}

}  // namespace

WorkshopFrame::WorkshopFrame(std::shared_ptr<rt::MovieClip> skin, int i) : index(i), skin_(std::move(skin)) {
    if (!skin_) return;
    skin_->stop();
    skin_->setVisible(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &WorkshopFrame::onClick));
}

WorkshopFrame::~WorkshopFrame() {
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &WorkshopFrame::onTime));
}

std::string WorkshopFrame::shareText(int value, int rate) {
    // The cast comes before the product, which could overflow an int. The divisor of 10000 gives
    // at most four decimals: 500 at rate 250 is 12.5, printed as 12.5000 and cut back to 12.5.
    // Whole shares return first because the cut would leave them a bare point: 400 at 250 would
    // end as "10." instead of 10.
    const double share = static_cast<double>(value) * rate / 10000;
    if (share == std::trunc(share)) return std::to_string(static_cast<long long>(share));
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", share);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

void WorkshopFrame::show() {
    if (touch_) touch_->start();
}

void WorkshopFrame::hide() {
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &WorkshopFrame::onTime));
    if (touch_) touch_->stop();
    if (skin_) skin_->setVisible(false);
}

void WorkshopFrame::draw(std::shared_ptr<WorkshopVO> vo) {
    if (!skin_ || !vo) return;
    vo_ = std::move(vo);
    skin_->setVisible(true);
    // State numbers double as frame numbers; a state outside the known range shows frame 3.
    skin_->gotoAndStop(vo_->state >= WorkshopVO::OWN && vo_->state <= WorkshopVO::OCCUPIED ? vo_->state : 3);
    if (auto icon = skin_->getChild<rt::MovieClip>("iconMc")) {
        icon->gotoAndStop(index + 1);
        // drawTexts greys the icon of a locked plot, so the grey is lifted here before each
        // redraw.
        icon->setFilters({});
    }
    drawTexts();
    // Removing first keeps a redraw from registering twice and ends the countdown when the new
    // state has none.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &WorkshopFrame::onTime));
    if (vo_->state == WorkshopVO::TRIBUTE || vo_->state == WorkshopVO::OCCUPIED) {
        EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &WorkshopFrame::onTime));
        onTime();
    }
}

// A level without a table row, or a guild missing from the guild list,
// leaves its part of the text out.
void WorkshopFrame::drawTexts() {
    auto field = [this](const char* name) { return skin_->getChild<rt::TextField>(name); };
    std::string name, lv, num, guild;
    const auto other = guildOf(vo_->guildId);
    const std::string otherName = other ? StringUtil::escapeHtml(other->leagueName) : std::string();
    const auto row = WorkshopTable::getVO(vo_->lv);
    const int state = vo_->state;
    if (state >= WorkshopVO::OWN && state <= WorkshopVO::LOCKED)
        name = paint(StringUtil::escapeHtml(WorkshopData::nameArr(index)), WHITE);
    if (state == WorkshopVO::OWN || state == WorkshopVO::TRIBUTE) lv = "Lv." + std::to_string(vo_->lv);
    if (state == WorkshopVO::OWN) {
        // The yield of an own plot is read from the level of the first log entry, not from
        // vo_->lv; an empty log leaves the number out.
        const auto own = WorkshopData::workshopLogData.empty()
                             ? nullptr
                             : WorkshopTable::getVO(WorkshopData::workshopLogData[0]->lv);
        if (own)
            num = paint(msg(OWN_VALUE_MSG) + COLON + "+" + std::to_string(own->value) + "/" + msg(DAY_MSG),
                        WHITE);
    } else if (state == WorkshopVO::TRIBUTE) {
        if (row)
            num = paint(msg(TRIBUTE_MSG) + COLON, WHITE) +
                  paint("+" + shareText(row->value, row->rate) + "/" + msg(DAY_MSG), GREEN);
        if (other) guild = paint(msg(FROM_MSG) + COLON, WHITE) + paint(otherName, GOLD);
    } else if (state == WorkshopVO::LOCKED) {
        num = paint(msg(LOCKED_MSG), WHITE);
        if (auto icon = skin_->getChild<rt::MovieClip>("iconMc")) icon->setFilters({UiConfig::DISABLE_CMF});
    } else if (state == WorkshopVO::OCCUPIED) {
        if (other)
            name = paint(msg(TAKEN_BY_MSG), WHITE) + paint(otherName, RED) + paint(msg(TAKEN_MSG), WHITE);
        if (row)
            num = paint(msg(PAID_MSG) + COLON, WHITE) +
                  paint("-" + shareText(row->value, row->rate) + "/" + msg(DAY_MSG), GOLD);
    }
    const std::pair<const char*, std::string*> parts[] = {
        {"nameTxt", &name}, {"lvTxt", &lv}, {"numTxt", &num}, {"guildTxt", &guild}};
    // Empty strings are written too, which clears what an earlier state left in a field.
    for (const auto& [part, text] : parts)
        if (auto txt = field(part)) txt->setHtmlText(*text);
}

void WorkshopFrame::onTime(const rt::Value&) {
    // draw sets vo_ only when there is a clip, so skin_ needs no check after this.
    if (!vo_) return;
    const double left = vo_->time - std::trunc(TimeUtils::getTime() / 1000);
    if (left <= 0) {
        // The holding is over: the plot is given up without a question,
        // whatever the player's position; the server answers with the list.
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &WorkshopFrame::onTime));
        // The listener is already off, so the request is not repeated on the next tick.
        WorkshopData::seedGiveUpMine(index);
        return;
    }
    auto bar = skin_->getChild<rt::DisplayObjectContainer>("leaveTimeBar");
    if (!bar) return;
    if (auto txt = bar->getChild<rt::TextField>("txt")) txt->setText(TimeUtils::getTimeFormat(left));
    const auto row = WorkshopTable::getVO(vo_->lv);
    // With 1800 seconds left of a row time of 7200 the bar stands at 0.25; a missing row or a zero
    // time empties it.
    if (auto fill = bar->getChildByName("bar"))
        fill->setScaleX(row && row->time > 0 ? std::min(1.0, left / row->time) : 0);
}

void WorkshopFrame::onClick(const rt::Value& target) {
    // giveUp and challenge read selfMemberVO without a check of their own.
    if (!LeagueData::selfMemberVO || !vo_) return;
    // The tap may land on a part inside a button, so the parents are searched up to the slot's own
    // clip.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn1") return giveUp();
        if (at->name() == "getBtn") return challenge();
    }
}

void WorkshopFrame::giveUp() {
    // Giving up takes position level 2 or higher; challenge asks for 3 or higher.
    if (LeagueData::selfMemberVO->positionLv <= 1) {
        NormalWarn::show(msg(NO_POWER_MSG));
        return;
    }
    // The index is captured by value, so the answer does not need this slot to be alive still.
    NormalWarn::show(msg(GIVE_UP_MSG), [i = index](bool ok, std::optional<bool>) {
        if (ok) WorkshopData::seedGiveUpMine(i);
    });
}

void WorkshopFrame::challenge() {
    if (LeagueData::selfMemberVO->positionLv <= 2) {
        NormalWarn::show(msg(NO_POWER_MSG));
        return;
    }
    EventManager::dispatchEvent(LeagueManager::CHALLENGE, vo_->guildId);
}
