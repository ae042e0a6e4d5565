/*
 * Runs the lottery window's panel, in a daily form (iType 1) and a weekly one. The phase, points,
 * numbers and times are read afresh from TicketData::openArrData, while the needs and the prize
 * come from TicketTable. show puts the panel for iType into the holder and calls update, which
 * picks the frame from the phase and hands over to drawCollecting or drawNumbers. onTap sends the
 * requests after local checks; their replies arrive in onGetTicket and onOpenTicket, which write
 * the result back into the shared array and patch the panel. A changed iType reaches the panel
 * with the next show.
 */
#include "game/view/ticket/TicketFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/TicketTable.h"
#include "game/data/ticket/TicketData.h"
#include "game/server/pack/TicketPack.h"
#include "game/view/ViewManager.h"
#include "game/view/ticket/TicketWeekItem.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Positions of the lottery state.
constexpr int WEEKDAY = 0, PHASE = 1, WINNING = 2, NUMBER = 3, POINTS = 4, CLAIM = 5, NUMBER_END = 6,
              CLAIM_START = 7, NUMBER_LEN = 10, DRAW_LEN = 11, DAY_START = 12;
constexpr int SUNDAY = 7, DAYS = 7, DIGITS = 6;
// The largest value the three picture digits of drawNeed can show.
constexpr int NEED_MAX = 999;

const rt::Value& state(int position) {
    return TicketData::openArrData[position];
}

double seconds(int position) {
    const rt::Value& v = state(position);
    return v.isNumber() ? v.toNumber() : 0;
}

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

std::string clock(double t) {
    return TimeUtils::getTimeFormats(std::max(0.0, t));
}

std::shared_ptr<rt::MovieClip> makePanel(std::string_view cls) {
    return rt::ClassRegistry::instance().create<rt::MovieClip>(std::string(cls));
}

}  // namespace

TicketFrame::TicketFrame(std::shared_ptr<rt::DisplayObjectContainer> holder) : holder_(std::move(holder)) {
    day_ = makePanel(DAY_CLASS);
    week_ = makePanel(WEEK_CLASS);
    for (const auto& p : {day_, week_})
        if (p) p->setName("ticketPanel");
    if (day_) {
        day_->gotoAndStop(1);
        if (auto sp = day_->getChild<rt::DisplayObjectContainer>("sp")) {
            bar_ = std::make_shared<BaseProgressBar>();
            bar_->setup(sp->getChildByName("bar"));
        }
    }
    // The day marks read the week's needs once: the table is in by the time
    // the server's lottery state opens the window.
    if (week_) {
        week_->gotoAndStop(1);
        // Marks are named from 1, while the days of the need table count from 0.
        for (int i = 1; i <= DAYS; ++i)
            list_.emplace_back(week_->getChild<rt::MovieClip>("week" + std::to_string(i)), i, need(2, i - 1));
    }
}

TicketFrame::~TicketFrame() {
    listen(false);
}

int TicketFrame::phase() {
    return state(PHASE).toInt();
}

// A number counts only when its text has exactly six characters, so null or a plain 0 means none
// has been taken.
bool TicketFrame::hasNumber() {
    const rt::Value& v = state(NUMBER);
    return !v.isNullish() && v.toString().size() == DIGITS;
}

int TicketFrame::points(size_t day) {
    const rt::Value& list = state(POINTS);
    return list.isArray() && day < list.size() ? list[day].toInt() : 0;
}

int TicketFrame::need(int iType, size_t day) {
    // Type 1 has a single need, so its day is fixed at 0. A missing row needs 0 points.
    auto it = TicketTable::data.find(iType);
    if (it == TicketTable::data.end() || !it->second) return 0;
    return it->second->needPoints(iType == 1 ? 0 : day);
}

std::string TicketFrame::timeText(int ph) {
    // The starts and ends are server seconds; taking DAY_START off turns them into times of day.
    // With DAY_START 0, NUMBER_END and NUMBER_LEN 75600 and DRAW_LEN 600, numbers are given from 0
    // to 75600, the draw runs to 76200 and the claim starts there.
    const double p6 = seconds(NUMBER_END), p7 = seconds(CLAIM_START), p10 = seconds(NUMBER_LEN),
                 p11 = seconds(DRAW_LEN), p12 = seconds(DAY_START);
    if (ph < 2) return msg(NUMBER_TIME_MSG) + " " + clock(p6 - p12 - p10) + "-" + clock(p6 - p12);
    if (ph == 2) return msg(DRAW_TIME_MSG) + " " + clock(p6 - p12) + "-" + clock(p6 + p11 - p12);
    // A number phase of 21 hours leaves the claim to the day's end.
    const std::string end = p10 == 75600 ? "24:00" : clock(p7 + p10 - p12);
    return msg(CLAIM_TIME_MSG) + " " + clock(p6 + p11 - p12) + "-" + end;
}

std::string TicketFrame::getRefusal(int result) {
    static const std::pair<int, int> table[] = {
        {0, NOT_STARTED_MSG}, {1, NUMBER_OVER_MSG}, {2, NO_POINTS_MSG}, {3, HAS_NUMBER_MSG}};
    for (const auto& [code, id] : table)
        if (code == result) return msg(id);
    return {};
}

std::string TicketFrame::openResult(int result) {
    // Codes 4 and 5 are the outcome of a claim; the others are refusals.
    static const std::pair<int, int> table[] = {{0, NOT_STARTED_MSG}, {1, NOT_DRAWN_MSG}, {2, NO_NUMBER_MSG},
                                                {3, CLAIMED_MSG},     {4, WON_MSG},       {5, NO_WIN_MSG}};
    for (const auto& [code, id] : table)
        if (code == result) return msg(id);
    return {};
}

const TicketVO* TicketFrame::row() const {
    auto it = TicketTable::data.find(iType);
    return it != TicketTable::data.end() ? it->second.get() : nullptr;
}

void TicketFrame::listen(bool on) {
    // listening_ keeps a second show from registering the handlers twice, and lets hide and the
    // destructor both ask for removal.
    if (on == listening_) return;
    listening_ = on;
    const auto get = rt::listener(this, &TicketFrame::onGetTicket);
    const auto open = rt::listener(this, &TicketFrame::onOpenTicket);
    if (on) {
        EventManager::addEventListener(TicketData::GET_TICKET_MAKE, get);
        EventManager::addEventListener(TicketData::OPEN_TICKET_MAKE, open);
    } else {
        EventManager::removeEventListener(TicketData::GET_TICKET_MAKE, get);
        EventManager::removeEventListener(TicketData::OPEN_TICKET_MAKE, open);
    }
}

void TicketFrame::show() {
    listen(true);
    auto next = iType == 1 ? day_ : week_;
    auto other = iType == 1 ? week_ : day_;
    if (other && other->parent()) other->parent()->removeChild(other.get());
    // current_ is set before the check, so a panel that could not be made leaves it null and
    // update then does nothing.
    current_ = next;
    if (!current_ || !holder_) return;
    holder_->addChild(current_);
    current_->gotoAndStop(1);
    update();
}

void TicketFrame::hide() {
    listen(false);
    if (current_ && current_->parent()) current_->parent()->removeChild(current_.get());
}

void TicketFrame::grey(const std::string& name, bool on) {
    if (!current_) return;
    // Only the look changes: a grey button still reaches onTap, and getNumber and getReward do the
    // refusing.
    if (auto part = current_->getChildByName(name))
        part->setFilters(on ? std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF}
                            : std::vector<rt::BitmapFilter>{});
}

void TicketFrame::update() {
    if (!current_) return;
    const int ph = phase();
    const bool number = hasNumber();
    // Once a number is held, the waiting frame is shown even though the number phase still runs.
    if (number && ph == 1) {
        current_->gotoAndStop(2);
        grey("getReward", true);
    } else if (ph <= 1) {
        current_->gotoAndStop(1);
    } else {
        current_->gotoAndStop(std::min(ph, 3));
        if (ph == 2) grey("getReward", true);
    }
    if (auto time = current_->getChild<rt::TextField>("time")) {
        // A number held in phase 1 also moves the time text on to the draw, phase 2.
        time->setHtmlText(StringUtil::escapeHtml(timeText(number && ph == 1 ? 2 : ph)));
        UiConfig::setTextFont(*time);
    }
    if (ph <= 1 && !number)
        drawCollecting();
    else
        drawNumbers();
}

void TicketFrame::drawCollecting() {
    const int needed = need(iType, 0);
    drawNeed(needed);
    if (iType == 1) {
        if (auto sp = current_->getChild<rt::DisplayObjectContainer>("sp")) {
            if (auto value = sp->getChild<rt::TextField>("value"))
                value->setText(std::to_string(points(0)) + "/" + std::to_string(needed));
        }
        // 30 points of 120 fill a quarter; a need of 0 counts as full, which also avoids the
        // division.
        if (bar_) bar_->setFastProgress(needed > 0 ? static_cast<double>(points(0)) / needed : 1);
        grey("getNumber", points(0) < needed);
        return;
    }
    bool short_ = false;
    for (auto& item : list_) {
        item.update(points(item.index() - 1), state(WEEKDAY).toInt());
        // One day under its need is enough to grey the button for the whole week.
        short_ = short_ || points(item.index() - 1) < item.value();
    }
    grey("getNumber", short_);
}

// Up to three picture digits, without leading zeros.
void TicketFrame::drawNeed(int value) {
    auto holder = current_->getChild<rt::DisplayObjectContainer>("huoyudu");
    if (!holder) return;
    const int v = std::clamp(value, 0, NEED_MAX);
    // 45 splits into 0, 4 and 5 and goes to frames 1, 5 and 6, with the first clip hidden. 105
    // keeps its middle zero, and 0 still shows its last digit.
    const int digits[] = {v / 100, v / 10 % 10, v % 10};
    for (int i = 0; i < 3; ++i) {
        auto clip = holder->getChild<rt::MovieClip>("value" + std::to_string(i + 1));
        if (!clip) continue;
        clip->gotoAndStop(digits[i] + 1);
        clip->setVisible(!(i == 0 && v < 100) && !(i == 1 && v < 10));
    }
}

void TicketFrame::drawNumbers() {
    setIcon();
    drawDigits("num", hasNumber() ? state(NUMBER).toString() : "");
    if (phase() != 3) return;
    drawDigits("k_num", state(WINNING).isNullish() ? "" : state(WINNING).toString());
    if (auto mark = current_->getChildByName("zhongjiang")) mark->setVisible(state(CLAIM).toInt() == 1);
    // CLAIM is 0 while nothing has been claimed, then 1 for a win or 2 for none, as onOpenTicket
    // writes it.
    grey("getReward", state(CLAIM).toInt() != 0);
}

void TicketFrame::drawDigits(const std::string& prefix, const std::string& digits) {
    for (int i = 0; i < DIGITS; ++i) {
        auto clip = current_->getChild<rt::MovieClip>(prefix + std::to_string(i + 1));
        if (!clip) continue;
        // Frames run from 1, so '7' shows frame 8. Places past the end of the text, and characters
        // that are no digits, get the blank frame; an empty text blanks the whole row.
        const char c = i < static_cast<int>(digits.size()) ? digits[i] : ' ';
        clip->gotoAndStop(c >= '0' && c <= '9' ? c - '0' + 1 : BLANK_DIGIT);
    }
}

void TicketFrame::setIcon() {
    auto holder = current_->getChild<rt::DisplayObjectContainer>("iconMc");
    if (!holder) return;
    // The holder is on every frame of the panel, so one cell lasts.
    if (!icon_ || !icon_->skin || icon_->skin->parent() != holder.get()) {
        auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
        if (!cell) return;
        // The cell ignores the mouse so that a tap lands on iconMc, the name onTap knows.
        cell->setMouseEnabled(false);
        cell->setMouseChildren(false);
        holder->addChild(cell);
        icon_ = std::make_shared<BaseIcon>(cell);
    }
    const TicketVO* r = row();
    const ItemTableVO* item = r ? ItemTable::getTableVO(r->prizeItemId()) : nullptr;
    icon_->setIcon(item ? item->quality : 0, item ? item->icon : 0);
}

// True means the name was handled here, even if the request itself was refused.
bool TicketFrame::onTap(const std::string& name, double stageX, double stageY) {
    if (name == "getNumber") {
        getNumber();
        return true;
    }
    if (name == "getReward") {
        getReward();
        return true;
    }
    if (name == "iconMc") {
        showTips(stageX, stageY);
        return true;
    }
    return false;
}

void TicketFrame::getNumber() {
    // The checks run in the order held number, points, deadline, and only the first failure is
    // shown. getRefusal holds the same messages for the server's own answer.
    if (hasNumber()) return Message::show(msg(HAS_NUMBER_MSG));
    const int days = iType == 1 ? 1 : DAYS;
    for (int i = 0; i < days; ++i)
        if (points(i) < need(iType, i)) return Message::show(msg(NO_POINTS_MSG));
    if (TimeUtils::getTime() >= seconds(NUMBER_END) * 1000) return Message::show(msg(NUMBER_OVER_MSG));
    // The wait is set on the reply's event before the request leaves, so the reply finds it in
    // place.
    BusyReply::wait(TicketPack::eventOf(TicketPack::GET_TICKET), nullptr, 0);
    TicketPack::getTicket(iType);
}

void TicketFrame::getReward() {
    // Any value but 0 means the claim was settled, won or not.
    if (state(CLAIM).toInt() != 0) return Message::show(msg(CLAIMED_ALREADY_MSG));
    if (TimeUtils::getTime() < seconds(CLAIM_START) * 1000) return Message::show(msg(NOT_DRAWN_MSG));
    BusyReply::wait(TicketPack::eventOf(TicketPack::OPEN_TICKET), nullptr, 0);
    TicketPack::openTicket(iType);
}

void TicketFrame::showTips(double x, double y) {
    const TicketVO* r = row();
    if (!r) return;
    auto it = ItemTable::data.find(r->prizeItemId());
    if (it == ItemTable::data.end() || !it->second) return;
    // Stage coordinates are brought into ALL_LAYER's own scale: 300 at scale 1.5 becomes 200. A
    // scale of 0 is taken as 1 to avoid the division.
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    ItemTips::getInstance()->show(it->second, static_cast<int>(x / (scale ? scale : 1)),
                                  static_cast<int>(y / (scale ? scale : 1)), ItemTips::OTHER, true);
}

void TicketFrame::onGetTicket(const rt::Value& reply) {
    if (!reply.isArray() || reply.size() == 0) return;
    // A single element is a refusal code; a longer reply is a success with the number in its
    // second element.
    if (reply.size() == 1) {
        const std::string refusal = getRefusal(reply[0].toInt());
        if (!refusal.empty()) Message::show(refusal);
        return;
    }
    EventManager::dispatchEvent(TicketData::GET_TICKET_RIGHTFRAME, 0);
    // From here on hasNumber reads the new number.
    TicketData::openArrData.set(NUMBER, reply[1]);
    if (!current_) return;
    // The same picture update gives for a number held in phase 1.
    current_->gotoAndStop(2);
    grey("getReward", true);
    drawDigits("num", hasNumber() ? state(NUMBER).toString() : "");
    if (auto time = current_->getChild<rt::TextField>("time"))
        time->setHtmlText(StringUtil::escapeHtml(timeText(2)));
    setIcon();
}

void TicketFrame::onOpenTicket(const rt::Value& reply) {
    if (!reply.isArray() || reply.size() == 0) return;
    const int result = reply[0].toInt();
    const std::string text = openResult(result);
    if (result == 4 || result == 5) {
        EventManager::dispatchEvent(TicketData::OPEN_TICKET_RIGHTFRAME, 0);
        // Both values are non-zero, so getReward turns down a second claim.
        TicketData::openArrData.set(CLAIM, result == 4 ? 1 : 2);
        if (current_) {
            if (auto mark = current_->getChildByName("zhongjiang")) mark->setVisible(result == 4);
            grey("getReward", true);
        }
    }
    if (!text.empty()) Message::show(text);
}
