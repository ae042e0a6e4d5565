/*
 * Shows running queues as rows and lets the player pay to end them. refresh sets the rows' frames
 * and bars from QueueData and then subscribes tick, which rewrites times and progress until
 * listenData(false) removes it. A tap climbs from the touched object to its row, then either opens
 * a screen or goes through askPay to pay, which checks item and ingots before it sends the
 * request. setup has to run first, since it finds the rows and wires the touch; a drag moves the
 * skin itself and ends in hide or allShow.
 */
#include "game/view/ui/fixed/queue/QueueFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/skillFrame/SkillFrame.h"
#include "game/view/ui/active/skill/SkillMainFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/building/BuildingLevelUpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The first pair are frames of a row, the second pair frames of the bar clip inside it, so the
// equal numbers are not interchangeable.
constexpr int IDLE = 1;
constexpr int COUNTING = 2;
constexpr int USABLE = 1;
constexpr int BLOCKED = 2;

double nowSeconds() {
    return std::floor(TimeUtils::getTime() / 1000);
}

// Seconds until the queue ends, negative once it is over: a needTime of 600 started at 1000 leaves
// 400 at 1200 and -100 at 1700.
template <typename Queue>
double left(const Queue& q) {
    return q.needTime - (nowSeconds() - q.startTime);
}

void goTo(rt::MovieClip& row, int frame) {
    if (row.currentFrame() != frame) row.gotoAndStop(frame);
}

}  // namespace

QueueFrame::QueueFrame() : QueueSlidePanel(std::string(SHOW), std::string(HIDE)) {}

QueueFrame::~QueueFrame() {
    // setup makes this subscription and listenData(false) leaves it alone, so it has to be removed
    // separately.
    EventManager::removeEventListener(UP_BTN_BEGIN, rt::listener(this, &QueueFrame::onUpBtnBegin));
    listenData(false);
}

void QueueFrame::setup(std::shared_ptr<rt::DisplayObjectContainer> skin, rt::DisplayObjectContainer& parent) {
    QueueSlidePanel::setup(std::move(skin), parent);
    skillRow_ = skin_->getChild<rt::MovieClip>(SKILL_ROW);
    if (skillRow_) skillRow_->setMouseChildren(false);
    // Rows are numbered from 0 and the search stops at the first gap, so parts 0, 1 and 3 give two
    // rows. The position in buildingRows_ is the queue's index in buldingList.
    for (size_t i = 0;; ++i) {
        auto row = skin_->getChild<rt::MovieClip>(std::string(BUILDING_ROW) + std::to_string(i));
        if (!row) break;
        row->setMouseChildren(false);
        buildingRows_.push_back(std::move(row));
    }
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &QueueFrame::onClick));
    touch_->addEventListener(Touch::MOVE_BEGIN, rt::listener(this, &QueueFrame::onMoveBegin));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &QueueFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &QueueFrame::onMoveEnd));
    // A press on a home building's level-up button brings the panel in, for
    // the whole process.
    EventManager::addEventListener(UP_BTN_BEGIN, rt::listener(this, &QueueFrame::onUpBtnBegin));
}

std::shared_ptr<rt::MovieClip> QueueFrame::buildingRow(size_t i) const {
    return i < buildingRows_.size() ? buildingRows_[i] : nullptr;
}

void QueueFrame::listenData(bool on) {
    const auto update = rt::listener(this, &QueueFrame::onUpdate);
    const auto onTick = rt::listener(this, &QueueFrame::tick);
    if (on) {
        EventManager::addEventListener(QueueData::UPDATE, update);
    } else {
        EventManager::removeEventListener(QueueData::UPDATE, update);
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, onTick);
    }
}

void QueueFrame::onUpdate(const rt::Value&) {
    refresh();
}

void QueueFrame::onUpBtnBegin(const rt::Value&) {
    allShow(true);
}

// Makes the bar on first use. The vector may grow and move its slots, but each bar is held by its
// own pointer, so a reference handed out earlier stays valid.
BaseProgressBar& QueueFrame::barOf(size_t i) {
    if (bars_.size() <= i) bars_.resize(i + 1);
    if (!bars_[i]) bars_[i] = std::make_unique<BaseProgressBar>();
    return *bars_[i];
}

bool QueueFrame::setupBar(rt::MovieClip& row, BaseProgressBar& bar, int barFrame) {
    auto holder = row.getChild<rt::DisplayObjectContainer>("bar");
    auto inner = holder ? holder->getChild<rt::MovieClip>("bar") : nullptr;
    if (!inner) return false;
    inner->gotoAndStop(barFrame);
    if (bar.barDisplayObject != inner) bar.setup(inner, SLIDE_TIME);
    return true;
}

void QueueFrame::refresh() {
    if (!skin_) return;
    const auto& skill = *QueueData::skillQueueVO;
    if (skill.isCan && skillRow_) goTo(*skillRow_, IDLE);
    for (size_t i = 0; i < QueueData::buldingList.size(); ++i) {
        const auto& q = QueueData::buldingList[i];
        auto row = buildingRow(i);
        if (!q || !row) continue;
        // The row's frame follows the time left, not isCan: a queue can still be counting and yet
        // be usable, and isCan then picks the bar's frame.
        if (left(*q) > 0) {
            goTo(*row, COUNTING);
            setupBar(*row, barOf(i), q->isCan ? USABLE : BLOCKED);
        } else {
            goTo(*row, IDLE);
        }
    }
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &QueueFrame::tick));
    tick();
}

void QueueFrame::tick(const rt::Value&) {
    if (!skin_) return;
    tickSkill();
    for (size_t i = 0; i < QueueData::buldingList.size(); ++i) tickBuilding(i);
}

void QueueFrame::setTime(rt::MovieClip& row, double r, std::string_view color) {
    auto txt = row.getChild<rt::TextField>("txt");
    if (!txt) return;
    txt->setHtmlText("<FONT COLOR=\"" + std::string(color) + "\">" + TimeUtils::getTimeFormat(r) + "</FONT>");
    UiConfig::setTextFont(*txt);
}

void QueueFrame::tickSkill() {
    const auto& skill = *QueueData::skillQueueVO;
    if (skill.isCan || !skillRow_) return;
    const double r = left(skill);
    if (r <= 0) {
        goTo(*skillRow_, IDLE);
        return;
    }
    if (skillRow_->currentFrame() != COUNTING) {
        skillRow_->gotoAndStop(COUNTING);
        setupBar(*skillRow_, skillBar_, BLOCKED);
    }
    // The share of the queue's own length still left: 150 of 600 seconds gives 0.25. The needTime
    // check avoids a division by zero.
    if (skillBar_.barDisplayObject && skill.needTime > 0) skillBar_.setProgress(r / skill.needTime);
    setTime(*skillRow_, r, "#FF0000");
}

void QueueFrame::tickBuilding(size_t i) {
    const auto& q = QueueData::buldingList[i];
    auto row = buildingRow(i);
    if (!q || !row) return;
    if (!q->isOpen) {
        // A closed queue's row leaves the screen but stays in buildingRows_, so the end of this
        // method can put it back when the queue opens.
        if (row->parent()) row->parent()->removeChild(row.get());
        return;
    }
    const double r = left(*q);
    if (r > 0) {
        setTime(*row, r, q->isCan ? "#FFFFFF" : "#FF0000");
        BaseProgressBar& bar = barOf(i);
        // Measured against the fixed BAR_SCALE, not the queue's own needTime: 7200 seconds left
        // gives 0.25 for a short and a long queue alike.
        if (bar.barDisplayObject) bar.setProgress(r / BAR_SCALE);
    }
    if (row->parent() != skin_.get()) skin_->addChild(row);
}

int QueueFrame::buildingPrice(size_t i) {
    if (i >= QueueData::buldingList.size() || !QueueData::buldingList[i]) return 0;
    // GOLD is the price of a minute and the result is rounded up: at 1 a minute, 61 seconds cost
    // 2.
    return static_cast<int>(std::ceil(left(*QueueData::buldingList[i]) / 60 * QueueData::GOLD));
}

int QueueFrame::skillPrice() {
    return static_cast<int>(std::ceil(left(*QueueData::skillQueueVO) / 60 * SkillFrame::GOLD));
}

void QueueFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    const rt::DisplayObject* at = object.get();
    while (at && at->parent() && at->parent() != skin_.get()) at = at->parent();
    const std::string name = at && at != skin_.get() ? at->name() : std::string();
    if (name == SKILL_ROW) {
        clickSkill();
        return;
    }
    if (name.starts_with(BUILDING_ROW)) {
        const std::string index = name.substr(BUILDING_ROW.size());
        // The suffix is compared as text, so a name without a proper number matches nothing
        // instead of failing in a conversion, and the tap ends in hide.
        for (size_t i = 0; i < buildingRows_.size(); ++i)
            if (std::to_string(i) == index && i < QueueData::buldingList.size()) {
                clickBuilding(i);
                return;
            }
    }
    hide();
}

void QueueFrame::clickBuilding(size_t i) {
    const auto& q = QueueData::buldingList[i];
    if (!q) return;
    if (q->isCan) {
        PopupLayer::show(FrameClass::of<BuildingLevelUpFrame>());
        return;
    }
    askPay(true, i, buildingPrice(i));
}

void QueueFrame::clickSkill() {
    if (left(*QueueData::skillQueueVO) > 0) {
        askPay(false, 0, skillPrice());
    } else {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<SkillMainFrame>());
    }
}

void QueueFrame::askPay(bool building, size_t i, int price) {
    if (building ? isNotPromptBuild : isNotPromptSkill) {
        // Passing true for notPrompt keeps the stored answer; false would turn the question on
        // again.
        pay(building, i, price, true, true);
        return;
    }
    const std::string text = LanguageConfig::getMsg(MSG_SPEND) + std::to_string(price) +
                             LanguageConfig::getMsg(building ? MSG_BUILDING_CD : MSG_SKILL_CD);
    NormalWarn::show(
        text,
        [this, building, i, price](bool ok, std::optional<bool> box) {
            pay(building, i, price, ok, box.value_or(false));
        },
        true, true, true);
}

void QueueFrame::pay(bool building, size_t i, int price, bool ok, bool notPrompt) {
    // A refusal returns before the don't-ask flag is written, so ticking the box and declining
    // changes nothing.
    if (!ok) return;
    (building ? isNotPromptBuild : isNotPromptSkill) = notPrompt;
    const int items = ItemData::getItemNum(building ? BUILDING_ITEM : SKILL_ITEM);
    // One item in stock is enough to skip the ingot check; with no item, a price of 12 and 10
    // ingots, the player is offered a recharge and no request is sent.
    if (items <= 0 && price > PlayerData::rmb()) {
        NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_NO_RMB), "，",
                                             LanguageConfig::markup(MSG_RECHARGE)),
                         [](bool yes, std::optional<bool>) {
                             if (!yes) return;
                             EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                             EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
                         });
        return;
    }
    // The busy indicator ends on the reply or, should none come, after the
    // wait's time-out.
    auto done = BusyReply::begin(0);
    auto onReply = [done](const rt::Value&) { done(); };
    if (building) {
        QueueData::buildingCd(static_cast<int>(i), onReply);
    } else {
        QueueData::skillCD(onReply);
    }
}

void QueueFrame::onMoveBegin(const rt::Value&) {
    startX_ = skin_->x();
}

void QueueFrame::onMove(const rt::Value&) {
    // The skin follows the finger from where it stood but stops at x 0: from 0, a drag of 30 to
    // the left gives -30 and one to the right stays at 0.
    skin_->setX(std::min(0.0, startX_ + (touch_->stageX - touch_->startX)));
}

void QueueFrame::onMoveEnd(const rt::Value&) {
    // Distance counts to the right, so a drag to the left, or one shorter than 50 to the right,
    // sends the panel out; exactly 50 keeps it.
    if (touch_->stageX - touch_->startX < DRAG_IN) {
        hide();
    } else {
        allShow();
    }
}
